// The theft that opens a chase. The robber's grab clip moves it on through the run flags.

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/ai_player_anim_state_ctrl.h"
#include "platform/clock.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "ui/game_view.h"

namespace {

using Driver = ZUQ_AnimStatesCntrler;

const Vec3 kBagTurnInHand{0, 80, 0};

// The robber sidles along a curve towards the start of the street
const Vec3 kApproachBefore{-0.46f, 0.04f, -71.232f};
const Vec3 kApproachStart{0.346f, 0.04f, -71.007f};
const Vec3 kRobberGaze{0.88f, 0.042f, -68.22f};
constexpr float kApproachSpeed = 0.65f;
constexpr float kGrabAtShare = 0.75f;

// The hero swings out from the pavement after him
const Vec3 kEntryStart{1.1f, 0.042f, -69.751f};
const Vec3 kEntryControl{0.583f, 0, -69.652f};
constexpr float kEntryRate = 1.05f;
constexpr float kEntryOverrun = 1.75f;
constexpr float kSidestepStartsBefore = 0.05f;
/// The lead that the robber gains while the hero is swinging out.
constexpr float kLeadGainedDuringEntry = 2;

/// The levels before it are played on the tutorial screen.
constexpr int kFirstLevelOnGameScreen = 3;

// The bag is set afresh on each call, so it keeps up with whichever hand holds it. It takes the
// robber's own rotation, but stands 80 degrees round from the heroine's.
void keepBagInHand(ZUQ_Hero& hero) {
    const SceneObject bag = hero.Endless_Bag;
    if (ZUQ_Hero::bBagInHeroinHand) {
        bag.setPosition(ZUQ_AIPlayer::AI_Wrist.position());
        bag.setRotation(ZUQ_AIPlayer::AI_Player.rotation());
    } else if (hero.Heroine) {
        if (!hero.Heroine_Wrist) hero.Heroine_Wrist = hero.Heroine.findChild(ZUQ_Constants::Path_Hero_Wrist);
        bag.setPosition(hero.Heroine_Wrist.position());
        bag.setEulerAngles(hero.Heroine.eulerAngles() + kBagTurnInHand);
    }
}

// The robber's whole place comes from `walked`, which grows by 0.65 a second: a frame of 0.02 s
// adds 0.013. The count is shared state, so a new theft has to begin with it at zero.
void approachAndGrab(ZUQ_Hero& hero) {
    if (!ZUQ_AIPlayer::AI_Player) ZUQ_AIPlayer::init_AiplayerComponents();
    const SceneObject robber = ZUQ_AIPlayer::AI_Player;
    int& animation = ZUQ_AIPlayer::pAIPlayerAnimController->nHeroAnimState;
    const Vec3 streetStart = hero.PlayerObj->waypoint(kRobbingPath, 0);
    float& walked = ZUQ_Hero::fdist_robbingscene;

    if (walked <= kGrabAtShare * glm::distance(kApproachStart, streetStart)) {
        robber.setPosition(ZUQ_PathInfo::CurvePoints(kApproachBefore, kApproachStart, streetStart,
                                                     hero.PlayerObj->waypoint(kRobbingPath, 1), walked));
        walked += kApproachSpeed * platform::frameTime();
        animation = Human_Anim_Walking;
    } else if (animation != Human_Anim_Grab) {
        animation = Human_Anim_Grab;
        hero.playSound(Sound_Slap, 0.1f, false);
    }
    robber.lookAt(kRobberGaze);
}

void swingOut(ZUQ_Hero& hero) {
    float& progress = ZUQ_Hero::fTime_robbScene;
    // At 60 frames a second progress reads 0, 0.0175 and 0.035 before it passes 0.05, so three
    // frames may start the clip. The state test keeps the second and third from restarting it.
    if (progress < kSidestepStartsBefore && !Driver::HeroAnimator->isInState("LeftLaneShift"))
        Driver::HeroAnimator->play("LeftLaneShift", 0);
    Driver::nHeroAnimState = Human_Anim_Running;
    hero.player.setPosition(ZUQ_Animator::Bezier_3D(
        kEntryStart, kEntryControl, hero.PlayerObj->waypoint(kRobbingPath, 1), progress, kEntryOverrun));
    hero.player.lookAt(hero.PlayerObj->waypoint(kRobbingPath, 2));
    // Counted after the hero is placed, so his first frame is at progress 0. The entry lasts about
    // 0.95 seconds.
    progress += kEntryRate * platform::frameTime();
}

// Setting the finished flag is what makes `playPhase` leave the theft and go on to the run.
void beginChase(ZUQ_Hero& hero) {
    ZUQ_Hero::bRobbingSceneFinished = true;
    Driver::HeroAnimator->speed = ZUQ_Constants::nAnimation_Default_Spd;
    if (hero.nGameMode == GMT_EndlessRun || hero.nMissionID >= kFirstLevelOnGameScreen)
        ZUQ_GameView::setScreenMode(Screen_GameScreen);
    if (!Driver::HeroAnimator->isInState("Running")) Driver::HeroAnimator->play("Running", 0);
    // He is at full speed already, so there is nothing to ramp up.
    ZUQ_GameView::pAnim_MissionCompleted_star1.setAnimFinished(true);
}

}  // namespace

void ZUQ_Hero::playRobbingScene() {
    // This comes before the start flags are tested, because the bag must stay in the hand while
    // the scene is still waiting to begin.
    if (Endless_Bag && !bAIplayerStart) keepBagInHand(*this);
    if (!bMissionIntro || !bStrtButton) return;
    if (!bAIplayerStart) return approachAndGrab(*this);

    const float lead = ZUQ_AIPlayer::AI_PlayerObj->fDistFrmStrtPnt;
    // With a gap of 10, the hero waits until the robber's lead is more than 8.
    if (lead <= ZUQ_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY - kLeadGainedDuringEntry) return;
    bCamStartFollow = true;
    if (fTime_robbScene < 1) swingOut(*this);
    // Progress is read again here instead of in an `else`, so the chase begins in the same frame
    // that completes the entry.
    if (fTime_robbScene >= 1) beginChase(*this);
}
