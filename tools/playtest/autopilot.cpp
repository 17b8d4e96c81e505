/*
 * Plays the game through its touch driver by polling the game's state. The loop in `play` checks
 * for a result or a stall, then calls `step`, and each pass through `step` ends in one call on the
 * driver: a frame, a short wait, a tap or a swipe. Menus are answered in `step` itself, while
 * `run` steers the hero with the plans of the navigation code. The frame of the last gesture is
 * shared state that keeps touches apart, so gestures have to go through the class's own `swipe`
 * and `tap`.
 */
#include "playtest/autopilot.h"

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "playtest/game_state.h"
#include "playtest/navigation.h"
#include "playtest/street_sense.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "track/objects.h"
#include "ui/game_view.h"

namespace playtest {
namespace {

// At sixty frames a second, 12 frames are 0.2 seconds, which gives the limit of five gestures a
// second.
constexpr int kFramesBetweenGestures = 12;
constexpr int kFramesBetweenPlans = 2;
constexpr float kLongestStandstillSeconds = 20;
const Vec2 kMiddle{160, 240};

bool isRunning() {
    return ZUQ_Hero::bStrtButton && ZUQ_Hero::bMissionIntro && ZUQ_Hero::bRobbingSceneFinished &&
           !ZUQ_Hero::bPauseButton && !ZUQ_Hero::bGameOver && !hero().bNextAIPlayerGonnaPickPurse;
}

bool canAffordRevive() {
    return ZUQ_Constants::nTotKeysCount >= ZUQ_Constants::nNoOfKeysToRevive;
}

bool isAtJunction(const ZUQ_Hero& hero) {
    return hero.bTurning || hero.PlayerObj->bMovingFinishdInPath;
}

// Both ends of the range are excluded: an object 0.5 ahead can be kicked, one at exactly 0.3 or
// 1.0 cannot.
bool canKick(const ZUQ_Hero& hero) {
    constexpr float kNearest = 0.3f, kFarthest = 1.0f;
    const float ahead = hero.PlayerObj->pObj->fDistfrmPlyrTo_KickObj;
    return ZUQ_Hero::bKickWithinAnimRange && ZUQ_Hero::bKickobjCanMove && !ZUQ_Hero::bKickAnimCanEnable &&
           ahead > kNearest && ahead < kFarthest;
}

/// The robber is near and will still be on the hero's street when the bottle lands.
bool hasClearThrow(const ZUQ_Hero& hero) {
    constexpr float kLongestThrow = 7, kSecondsToImpact = 1.1f;
    if (!ZUQ_Hero::bThrwObjPicked || ZUQ_AnimStatesCntrler::nHeroAnimState != Human_Anim_Running ||
        isAtJunction(hero))
        return false;
    const ZUQ_PathInfo& walker = *hero.PlayerObj;
    const ZUQ_PathInfo& robber = *ZUQ_AIPlayer::AI_PlayerObj;
    // The robber's place is projected to the moment of impact. On a street 100 long, a robber at
    // 90 with speed 8 gets to 98.8 and is a target, but with speed 10 he gets to 101, past the
    // end.
    return robber.currentPathIndex == walker.currentPathIndex &&
           robber.fDistFrmStrtPnt - walker.fDistFrmStrtPnt < kLongestThrow &&
           robber.fDistFrmStrtPnt + robber.speed * kSecondsToImpact <
               walker.pathLength[walker.currentPathIndex];
}

}  // namespace

const char* Autopilot::nameOf(Outcome outcome) {
    // Indexed by the value of `Outcome`, so the order here must follow the enum.
    constexpr const char* kNames[] = {"won", "lost", "out of time", "stuck"};
    return kNames[static_cast<int>(outcome)];
}

Autopilot::Outcome Autopilot::play(double seconds) {
    const double deadline = platform::gameTime() + seconds;
    bool hasRun = false;
    // Resetting the screen to -1 makes the first `isStuck` note the current place and time, so a
    // standstill from an earlier call is not held against this one.
    for (screen_ = -1; platform::gameTime() < deadline; step()) {
        hasRun |= isRunning();
        const int screen = currentScreen();
        if (screen == Screen_MissionCompleted) return Outcome::Won;
        if (screen == Screen_GameOverScreen) return hero().b10thEnemyCaught ? Outcome::Won : Outcome::Lost;
        // The info screen also comes before a run, so it means a crash only once this call has
        // seen the hero running.
        if (screen == Screen_MissionInfoScreen && hasRun && !isRunning()) return Outcome::Lost;
        if (isStuck()) return Outcome::Stuck;
    }
    return Outcome::OutOfTime;
}

bool Autopilot::isStuck() {
    const Vec3 place = hero().player.position();
    // The noted place stays put until the hero is more than 1 away from it, so slow movement adds
    // up: at 0.4 a step, the third step counts as a sign of life.
    if (screen_ != currentScreen() || glm::distance(place, place_) > 1) {
        screen_ = currentScreen();
        place_ = place;
        movedAt_ = platform::gameTime();
    }
    return platform::gameTime() - movedAt_ > kLongestStandstillSeconds;
}

void Autopilot::step() {
    if (!canGesture()) return game_.frame();
    if (ZUQ_GameView::bAchievementAlert && !isRunning())
        return tap(middleOf(ZUQ_GameView::But_achievementalert_close));
    switch (currentScreen()) {
        case Screen_MissionInfoScreen:
            return ZUQ_GameView::bShowMissionTapToContinue ? tap(kMiddle) : game_.frame();
        case Screen_LevelupScreen: return tap(middleOf(ZUQ_GameView::But_Levelupscreen_Play));
        case Screen_PauseScreen: return tap(middleOf(ZUQ_GameView::But_Pause_Resume));
        case Screen_SurviveScreen:
            return canAffordRevive() ? tap(middleOf(ZUQ_GameView::But_Survive_UseKey)) : game_.frame();
    }
    // Screens without a case above, the game screen among them, come through to here.
    if (ZUQ_GameView::bBringBackDemoTapToContinueAlert) return tap(kMiddle);
    if (isRunning()) return run();
    game_.frame();
}

void Autopilot::run() {
    constexpr int kSlotsToThrow = 8;
    const ZUQ_Hero& player = hero();
    if (player.bLeftLaneShift || player.bRightLaneShift) return game_.frame();

    const int side = chooseExit(player);
    const bool mustTurn =
        side != Swipe_Straight && player.bTurning && !player.PlayerObj->bMovingFinishdInPath;
    // Once the game holds the wanted turn as its input, no second swipe is sent, and planning goes
    // on below.
    if (mustTurn && ZUQ_Hero::nUserInput != side)
        return swipe(side == Swipe_Left ? Swipe::Left : Swipe::Right);

    const Outlook outlook = lookAhead(player, side);
    switch (bestMove(outlook)) {
        case Move::Left: return swipe(Swipe::Left);
        case Move::Right: return swipe(Swipe::Right);
        case Move::Jump: return swipe(Swipe::Up);
        case Move::Slide: return swipe(Swipe::Down);
        case Move::None: break;
    }
    // A tap uses up the gesture gap, during which no dodge is possible, so the outlook must be
    // calm first: for 8 slots before a kick, 16 before a throw.
    if (player.isAIplayerAvailable && !mustTurn &&
        ((canKick(player) && isCalm(outlook, kSlotsToThrow)) ||
         (hasClearThrow(player) && isCalm(outlook, 2 * kSlotsToThrow))))
        return tap(kMiddle);
    game_.wait(kFramesBetweenPlans * GameDriver::kFrameSeconds);
}

bool Autopilot::canGesture() const {
    return platform::frameCount() - lastGestureFrame_ >= kFramesBetweenGestures;
}

void Autopilot::swipe(Swipe direction) {
    lastGestureFrame_ = platform::frameCount();
    game_.swipe(direction);
}

void Autopilot::tap(Vec2 position) {
    lastGestureFrame_ = platform::frameCount();
    game_.tap(position);
}

}  // namespace playtest
