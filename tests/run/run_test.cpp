/*
 * Plays the booted game through its screens and checks what the player would notice: moves,
 * pauses, crashes and revives, catches, missions, the first lesson and the picture quality. Tests
 * act through the game driver's swipes, taps and back key, or call a screen's button handler, then
 * wait for a screen or state within a time limit. What must hold during a wait is watched from
 * `game.afterFrame`. Much of the game's state is global, so the order of steps matters: a screen
 * has to be reached before its buttons are used.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>

#include "core/constants.h"
#include "core/hero.h"
#include "opponents/ai_player.h"
#include "opponents/caught_details.h"
#include "platform/animator.h"
#include "platform/clock.h"
#include "platform/contacts.h"
#include "platform/rendering.h"
#include "playtest/autopilot.h"
#include "playtest/navigation.h"
#include "run/anim_states_cntrler.h"
#include "run/camera_watch.h"
#include "run/path_info.h"
#include "support/fixtures.h"
#include "track/obj_placing.h"
#include "track/pickups.h"
#include "track/projectiles.h"
#include "ui/game_view.h"

namespace {

using playtest::Swipe;
using View = ZUQ_GameView;
using Driver = ZUQ_AnimStatesCntrler;

/// An endless chase, just past the theft, on an empty street.
class Chase : public BootedGame {
protected:
    // Clears the street once the run is on, so that in a test the hero meets the obstacles that
    // the test itself puts there. A failed assertion here keeps the test body from running.
    void SetUp() override {
        BootedGame::SetUp();
        View::Chase_ButtonEvents();
        ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
        hero().PlayerObj->DestroyAllTypesofObjects(false);
    }

    // The limit of 3.1 s leaves room for the count-down that comes before play.
    void resume() {
        View::ResumeButtonEvents();
        ASSERT_TRUE(reachScreen(game, Screen_GameScreen, 3.1));
    }

    // Starts the crash by its animation, without an obstacle, and returns when the offer to carry
    // on is on the screen.
    void crashAndAwaitOffer() {
        hero().GameOver_AnimationSelection(Crash_FallBack);
        ASSERT_TRUE(reachScreen(game, Screen_SurviveScreen));
    }

    /// In the middle lane of his street.
    static ZUQ_ObjInfo obstacleAhead(int kind, float distance) {
        // The distance counts from where the hero is now, so the obstacle has to be made just
        // before it's put on the street. Made at 10 with a distance of 2, it lies at 12 from the
        // street's start.
        const ZUQ_PathInfo& walker = *hero().PlayerObj;
        return {.nPathId = walker.currentPathIndex,
                .fDistFrmStrtPnt = walker.fDistFrmStrtPnt + distance,
                .objType = kind,
                .fLength = 0.4f,
                .fWidth = 1};
    }

    // Sets the state in which a catch ends, without a chase: the hero's finishing clip and the
    // robber's death. The result screen then has to follow by itself.
    void catchRobber() {
        Driver::HeroAnimator->play("GameOverHit", 1);
        hero().nAIPlayerActionState = ActionState_Died;
    }
};

TEST_F(Chase, SwipesMoveOneLaneAtATimeAndASecondOneWaitsItsTurn) {
    game.swipe(Swipe::Right);
    game.wait(0.25);
    EXPECT_EQ(hero().offset_Laneoffset, 0.4f);

    // He is in the right lane, so reaching -0.4 takes both swipes: the first ends in the middle,
    // and the second has to be kept until then.
    game.swipe(Swipe::Left);
    game.swipe(Swipe::Left);
    game.wait(0.5);
    EXPECT_EQ(hero().offset_Laneoffset, -0.4f);

    // No lane is left on this side. The swipe must be used up all the same, or it would still be
    // waiting and take effect at the next junction.
    game.swipe(Swipe::Left);
    game.wait(0.25);
    EXPECT_EQ(hero().offset_Laneoffset, -0.4f);
    EXPECT_EQ(ZUQ_Hero::nUserInput, Swipe_Straight);
}

TEST_F(Chase, AJumpAndASlideEachEndInRunning) {
    for (const auto& [swipe, state] : {std::pair{Swipe::Up, "Jump"}, std::pair{Swipe::Down, "Sliding"}}) {
        game.swipe(swipe);
        EXPECT_TRUE(game.waitUntil([name = state] { return Driver::HeroAnimator->isInState(name); }, 0.2))
            << state;
        EXPECT_TRUE(game.waitUntil([] { return Driver::HeroAnimator->isInState("Running"); }, 1.5)) << state;
        // The input has to be back to straight once the move is over, or the same swipe would set
        // it off again.
        EXPECT_EQ(ZUQ_Hero::nUserInput, Swipe_Straight);
    }
}

TEST_F(Chase, APauseOfAnyLengthLeavesEveryTimerAsItWas) {
    hero().bSplPowersActivated = hero().bMagnet = hero().bReduceAlpha = true;
    ZUQ_Constants::fMagnetPowerStartTime = ZUQ_Constants::useKeyLifeStartTime = platform::gameTime();
    // Gives the timers started just now an age of their own, so that a timer restarted by the
    // pause would show.
    game.wait(1);
    // Turns start times into ages. If a start of 10 reads 11 on the clock, its age is 1; after a
    // pause of 100 s it must still be 1, whether the clock stood still or the start was moved
    // along with it.
    const auto ages = [] {
        std::vector<double> starts = {ZUQ_Constants::fMagnetPowerStartTime,
                                      ZUQ_Constants::useKeyLifeStartTime,
                                      ZUQ_Constants::splPowers_Chase_LastPlacedTime,
                                      hero().dChaseModeStrtTime,
                                      ZUQ_Hero::fTimeFrObjDiffculty,
                                      ZUQ_Constants::splPowers_Chase_placedObj[0][1],
                                      View::fLowEnergy_Hero_StrtTime,
                                      View::audioclipstartTime};
        for (double& start : starts) start = platform::gameTime() - start;
        return starts;
    };
    const std::vector<double> before = ages();
    const Vec3 place = hero().player.position();
    const float energy = hero().PlayerObj->nEnergyMeter;

    View::pauseButtonEvents();
    game.wait(100);
    resume();

    // The ages are compared as soon as play is back, before more running time can add to them.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(ages()[i], before[i], 0.001) << i;
    EXPECT_EQ(hero().player.position(), place);
    EXPECT_EQ(hero().PlayerObj->nEnergyMeter, energy);
    // Standing still was right during the pause only; half a second of play has to move him again.
    game.wait(0.5);
    EXPECT_NE(hero().player.position(), place);
    EXPECT_TRUE(hero().bMagnet);
}

TEST_F(Chase, WhatIsInTheAirHangsThereThroughAPause) {
    const SceneObject bottle = platform::createObject();
    bottle.setPosition({0, 50, 0});
    bottle.add<platform::Body>()->velocity = platform::kForward;
    platform::destroy(bottle, 1);
    ZUQ_Hero::bPickdObjCanThrow = true;
    Driver::dThrowObjTrueTime = platform::sceneTime();
    game.wait(0.5);

    View::pauseButtonEvents();
    // Lets the pause take hold for a frame before the place is noted.
    game.frame();
    const Vec3 place = bottle.position();
    game.wait(10);
    resume();
    // The pause lasted far longer than the second that the bottle was given.
    ASSERT_TRUE(bottle);
    EXPECT_EQ(bottle.position(), place);

    // Half a second had passed before the pause, so this makes 0.9 s and both the bottle and the
    // throw are still there. The next 0.2 s take them past 1 s, when both have to end.
    game.wait(0.4);
    EXPECT_TRUE(bottle && ZUQ_Hero::bPickdObjCanThrow);
    game.wait(0.2);
    EXPECT_FALSE(bottle || ZUQ_Hero::bPickdObjCanThrow);
}

TEST_F(Chase, TheRobberRunsOnAtTheEndOfEitherCountDownWhateverMoveItInterrupted) {
    using Robber = ZUQ_AIPlayer;
    const auto robberIsIn = [](const char* clip) {
        return Robber::pAIPlayerAnimController->AIHeroAnimator->isInState(clip);
    };
    struct Case {
        Human_Animation_Types move;
        const char* clip;
        bool crashes;  ///< and is revived, rather than paused and resumed
    };
    for (const Case& c : {Case{Human_Anim_Jumping, "Jump", false}, Case{Human_Anim_Sliding, "Sliding", false},
                          Case{Human_Anim_Jumping, "Jump", true}}) {
        Robber::animate(c.move);
        // Waits until the animator has entered the clip, so that the interruption really falls
        // within the move.
        ASSERT_TRUE(game.waitUntil([&] { return robberIsIn(c.clip); }, 0.2)) << c.clip;
        // Both ways lead back through a count-down: one from the offer after a crash, the other
        // from the pause screen.
        if (c.crashes) {
            crashAndAwaitOffer();
            View::UsekeyButEvent(true);
            ASSERT_TRUE(reachScreen(game, Screen_GameScreen, 3.1));
        } else {
            View::pauseButtonEvents();
            game.wait(5);
            resume();
        }
        const std::string way = std::string(c.clip) + (c.crashes ? ", revived" : ", resumed");
        // The recorded state has to be right at once; the animator gets 0.15 s to blend into it.
        EXPECT_EQ(Robber::pAIPlayerAnimController->nHeroAnimState, Human_Anim_Running) << way;
        // Long before the interrupted move would have ended by itself.
        game.wait(0.15);
        EXPECT_TRUE(robberIsIn("Running")) << way;
    }
}

// The names in `PrintTo` follow this order.
enum class PauseWay { Button, BackKey, Background };

/// A move of the robber that only the end of its own clip ends, cut by a pause.
struct CutMove {
    const char* clip;
    PauseWay way;
    int framesIn;  ///< after the frame the move begins in
};

// Found by the test library through the type of its argument, so that a failure names the case in
// words.
void PrintTo(const CutMove& c, std::ostream* out) {
    // Indexed by the value of `PauseWay`, so a new way needs its name at the same place.
    constexpr const char* kWays[] = {"the pause button", "the back key", "the background"};
    *out << c.clip << " cut by " << kWays[static_cast<int>(c.way)] << ' ' << c.framesIn << " frames in";
}

/// Hears the robber's clips.
struct ClipEnds : platform::Behaviour {
    void onAnimationEvent(const platform::AnimationEvent& event) override { codes.push_back(event.code); }
    std::vector<int> codes;
};

class RobberPausedInAMove : public Chase, public testing::WithParamInterface<CutMove> {
protected:
    using Robber = ZUQ_AIPlayer;
    // The code of the clip event that these tests take as the moment of recovery.
    static constexpr int kRecovered = 5;

    static platform::Animator& animator() { return *Robber::pAIPlayerAnimController->AIHeroAnimator; }

    /// As the contact step does at the start of a frame, with a ball that the hero has kicked.
    static void kickBallIntoRobber() {
        const SceneObject ball =
            platform::instantiate(ZUQ_ObjPlacing::kick_Football_White, Robber::AI_Player.position());
        ball.setTag(ZUQ_Constants::Tag_KickObj);
        // The ball has its tag, its component and its speed before the robber is told of the
        // collision, because he gets to see it during that call. Calling him directly also fixes
        // the frame in which the stagger begins.
        ball.add<ZUQ_KickObjects>()->vel = platform::kForward;
        Robber::AI_Player.get<ZUQ_AIPlayer>()->onCollisionEnter(ball);
    }

    // Sets the flag along with the clip. The test later expects the flag to be cleared, which has
    // to happen although the pause cut the clip.
    static void turnBack() {
        Robber::animate(Human_Anim_UTurn);
        Robber::bUTurnAnimationPlaying = true;
    }

    // An assertion that fails in here ends this helper alone, so the caller has to ask for a fatal
    // failure before it goes on.
    void pauseAndResume(PauseWay way) {
        switch (way) {
            case PauseWay::Button: game.tap(playtest::middleOf(View::But_Gamescreen_Pause)); break;
            case PauseWay::BackKey: game.back(); break;
            case PauseWay::Background: game.setInBackground(true); break;
        }
        ASSERT_EQ(View::nScreenMode, Screen_PauseScreen);
        // Coming back from the background doesn't resume the run; the pause screen is still up and
        // its button has to be tapped.
        if (way == PauseWay::Background) {
            game.wait(1);
            game.setInBackground(false);
        }
        game.wait(1);
        if (way == PauseWay::BackKey)
            game.back();
        else
            game.tap(playtest::middleOf(View::But_Pause_Resume));
        ASSERT_TRUE(reachScreen(game, Screen_GameScreen, 3.5));
    }
};

TEST_P(RobberPausedInAMove, PlaysItOnToItsEndAndRecoversAsWithoutThePause) {
    const CutMove& c = GetParam();
    // Sits on the animator's own object, where it hears the events of the robber's clips.
    const Ref<ClipEnds> clipEnds = animator().object().add<ClipEnds>();
    bool recovered = false, hitStateThen = false;
    float speedOnRecovery = 0, heroSpeedThen = 0;
    // Takes the values in the very frame in which the recovery is first heard, and never again.
    // Read after the wait instead, they could have changed in the meantime.
    game.afterFrame = [&] {
        // Renewed after each frame, so that whatever counts from this start never sees more than a
        // moment go by.
        ZUQ_Constants::useKeyLifeStartTime = platform::gameTime();
        if (recovered || std::ranges::find(clipEnds->codes, kRecovered) == clipEnds->codes.end()) return;
        recovered = true;
        hitStateThen = Robber::bAttacked;
        speedOnRecovery = Robber::AI_PlayerObj->speed;
        heroSpeedThen = hero().PlayerObj->speed;
    };
    game.wait(1);
    if (std::string_view(c.clip) == "UTurn")
        turnBack();
    else
        kickBallIntoRobber();
    // With 0 the pause comes before another frame has run, so the hit and the pause fall together.
    for (int i = 0; i < c.framesIn; ++i) game.frame();
    // A clip that had already ended would make the pause prove nothing.
    ASSERT_FALSE(recovered);
    pauseAndResume(c.way);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(game.waitUntil([&] { return recovered; }, 1)) << "no recovery";
    EXPECT_TRUE(hitStateThen);
    // He is back at the hero's pace, compared within one frame because the speed may change as the
    // run goes on.
    EXPECT_EQ(speedOnRecovery, heroSpeedThen);
    game.wait(0.5);
    EXPECT_TRUE(Robber::bAttacked) << "for 2 s from the recovery";
    EXPECT_EQ(Robber::pAIPlayerAnimController->nHeroAnimState, Human_Anim_Running);
    EXPECT_TRUE(animator().isInState("Running"));
    EXPECT_FALSE(Robber::bUTurnAnimationPlaying);
}

// Early, middle and late in the stagger, whose clip ends 34 frames after the hit. The back key takes
// effect in the very frame of the hit, before his animator has begun to stagger. The U-turn was safe
// already.
INSTANTIATE_TEST_SUITE_P(EveryWayOfPausing, RobberPausedInAMove,
                         testing::Values(CutMove{"Attacked", PauseWay::Button, 12},
                                         CutMove{"Attacked", PauseWay::BackKey, 0},
                                         CutMove{"Attacked", PauseWay::Background, 24},
                                         CutMove{"UTurn", PauseWay::Button, 12}));

TEST_F(Chase, TheCameraTurnsSteadilyAndClearOfWallsThroughAWholeMinuteOfPlay) {
    // Surveys the town when it is made, so the town has to be loaded by then.
    CameraWatch camera;
    game.afterFrame = [&] { camera.look(); };
    ZUQ_Constants::nTotKeysCount = 1000;
    // Running out of time is the wanted result: the autopilot kept the run going for the full 60
    // s, so the camera was watched all along.
    EXPECT_EQ(playtest::Autopilot(game).play(60), playtest::Autopilot::Outcome::OutOfTime);
    // The callback refers to the local `camera`, so it has to go before that does.
    game.afterFrame = nullptr;
    camera.expectSteadyAndClear();
}

TEST_F(Chase, APitSwallowsHimAndAReviveGivesHimBackHisSize) {
    ZUQ_PathInfo& walker = *hero().PlayerObj;
    // Replaces whatever was on the street by a single pit 2 ahead of him.
    walker.pObj->ObjListInCurPathOfHero = {obstacleAhead(Collision_Type_Pit, 2)};
    ASSERT_TRUE(reachScreen(game, Screen_SurviveScreen, 6));
    // He shrinks as he falls, so the size has to be put back by the revive, and his height as
    // well.
    EXPECT_LT(hero().player.localScale().y, 0.9f);

    View::UsekeyButEvent(true);
    ASSERT_TRUE(reachScreen(game, Screen_GameScreen, 3.1));
    game.wait(1);
    EXPECT_TRUE(ZUQ_Hero::isRunLive());
    EXPECT_EQ(hero().player.localScale(), Vec3(1));
    EXPECT_NEAR(hero().player.position().y, walker._curPos.y, 0.01f);
}

TEST_F(Chase, AutoPlayJumpsSlidesAndDodges) {
    hero().bAIMode = true;
    // A reference to the live list: assigning to it changes what the hero meets next.
    ObjInfoList& street = hero().PlayerObj->pObj->ObjListInCurPathOfHero;
    hero().PartialObjPlacement_curStep = ZUQ_Constants::PartialObjPlacement_MaxStep;
    // The jump and the slide are each waited out until he runs again, so that the next obstacle is
    // measured from a running hero.
    for (const auto& [kind, state] :
         {std::pair{Collision_Type_Jump, "Jump"}, std::pair{Collision_Type_Slide, "Sliding"}}) {
        street = {obstacleAhead(kind, 2)};
        EXPECT_TRUE(game.waitUntil([name = state] { return Driver::HeroAnimator->isInState(name); }, 0.6))
            << state;
        EXPECT_TRUE(game.waitUntil([] { return Driver::HeroAnimator->isInState("Running"); }, 1.5)) << state;
    }
    street = {obstacleAhead(Collision_Type_Blocked, 2)};
    // He starts in the middle, and 0.4 is the lane to the right.
    EXPECT_TRUE(game.waitUntil([] { return hero().offset_Laneoffset == 0.4f; }, 0.6));
}

TEST_F(Chase, AnUnansweredSaveMeOfferEndsTheRunAfterFiveSeconds) {
    crashAndAwaitOffer();
    // The five seconds count from the moment the menu has finished coming in, so that is waited
    // for first.
    ASSERT_TRUE(game.waitUntil([] { return View::pAnim_HS_menuBG.isAnimFinished(); }, 2));
    // This wait uses up 4.9 s and must fail; the 0.2 s after it take the total to 5.1 s, by which
    // time the offer has to be over.
    EXPECT_FALSE(reachScreen(game, Screen_GameOverScreen, 4.9));
    EXPECT_TRUE(reachScreen(game, Screen_GameOverScreen, 0.2));
}

TEST_F(Chase, AHeroRevivedWithoutEnergyRunsOnShieldedWithALittle) {
    // The blow is still being blended in when he collapses.
    hero().PlayerObj->nEnergyMeter = 0.01f;
    // Takes more than the 0.01 that he has left, so he collapses from want of energy and not from
    // an obstacle.
    changeEnergyBy(hero(), -0.05f);
    ASSERT_TRUE(reachScreen(game, Screen_SurviveScreen));
    View::UsekeyButEvent(true);
    ASSERT_TRUE(reachScreen(game, Screen_GameScreen, 3.1));
    EXPECT_LT(hero().PlayerObj->speed, 1) << "he sets off slowly";
    game.wait(1);
    EXPECT_TRUE(ZUQ_Hero::isRunLive());
    EXPECT_TRUE(hero().isShielded());
    // He was revived with nothing, so the 0.2 was given to him. The tolerance covers what a second
    // of running changes.
    EXPECT_NEAR(hero().PlayerObj->nEnergyMeter, 0.2f, 0.02f);
}

TEST_F(Chase, ACaughtRobberPassesTheBagToTheNext) {
    catchRobber();
    ASSERT_TRUE(reachScreen(game, Screen_LevelupScreen));
    // Counted under the index of the robber who was caught, here the first one. Play then moves
    // the index on to 1.
    EXPECT_EQ(hero().pZUQ_CaughtDet.at(0).nCaughtCount, 1);

    game.wait(2);
    // The alert has to be closed and gone before the button to play on is pressed.
    playtest::press(game, View::But_achievementalert_close);
    ASSERT_TRUE(game.waitUntil([] { return !View::bAchievementAlert; }, 2));
    playtest::press(game, View::But_Levelupscreen_Play);
    ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
    EXPECT_EQ(hero().nAIPlayerIndex, 1);
    EXPECT_TRUE(ZUQ_Hero::isRunLive());
}

TEST_F(Chase, TheLastCatchCountsOnceEvenAfterAVisitToTheShop) {
    // The last robber has index 9, so no other can take the bag and the run ends on the game-over
    // screen instead of the level-up one.
    hero().nAIPlayerIndex = 9;
    catchRobber();
    ASSERT_TRUE(reachScreen(game, Screen_GameOverScreen));
    // Leaves the result screen while it may still have work to do. A second later the shop must
    // still be showing and the catch must not have been counted twice.
    View::setScreenMode(Screen_PurchaseScreen);
    game.wait(1);
    EXPECT_EQ(View::nScreenMode, Screen_PurchaseScreen);
    EXPECT_EQ(hero().pZUQ_CaughtDet.at(9).nCaughtCount, 1);
}

using Mission = BootedGame;

/// Past the level's information screen, into its run.
void playLevel(playtest::GameDriver& game, int number) {
    playtest::startLevel(game, number);
    ASSERT_TRUE(reachScreen(game, Screen_MissionInfoScreen));
    game.wait(3);
    game.tap({160, 240});
}

TEST_F(Mission, AWinIsScoredOnceEvenAfterAVisitToTheShop) {
    playLevel(game, 6);
    ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
    hero().setData_MissionCompleted();
    ASSERT_TRUE(reachScreen(game, Screen_MissionCompleted));

    // A win handled a second time would take the player out of the shop and back to a result, so
    // it's enough to see that the shop stays.
    View::setScreenMode(Screen_PurchaseScreen);
    game.wait(1);
    EXPECT_EQ(View::nScreenMode, Screen_PurchaseScreen);
}

TEST_F(Mission, APauseDuringTheRobberyLetsTheGrabPlayOnOnceToItsEnd) {
    using Robber = ZUQ_AIPlayer;
    playLevel(game, 1);
    // The controller is tested first because there is none until the robber has been set up.
    ASSERT_TRUE(game.waitUntil(
        [] {
            return Robber::pAIPlayerAnimController &&
                   Robber::pAIPlayerAnimController->AIHeroAnimator->isInState("Grab");
        },
        20));

    bool leftTheGrab = false;
    // Watches each frame from the pause until the robber sets off. A single frame in another state
    // is remembered, so a grab that was dropped and then begun again is noticed too.
    game.afterFrame = [&] {
        if (!ZUQ_Hero::bAIplayerStart && Robber::pAIPlayerAnimController->nHeroAnimState != Human_Anim_Grab)
            leftTheGrab = true;
    };
    // The back key pauses here, and pressed again on the pause screen it resumes.
    game.back();
    ASSERT_TRUE(reachScreen(game, Screen_PauseScreen));
    game.wait(1);
    game.back();
    EXPECT_TRUE(game.waitUntil([] { return ZUQ_Hero::bAIplayerStart; }, 4));
    game.afterFrame = nullptr;
    EXPECT_FALSE(leftTheGrab);
}

TEST_F(Mission, APauseInALevelWithoutARobberGoesOnAsUsual) {
    playLevel(game, 5);
    ASSERT_TRUE(reachScreen(game, Screen_GameScreen));
    // The test is about a resume without a robber, so it stops if the level has one after all.
    ASSERT_FALSE(hero().isAIplayerAvailable);
    game.back();
    ASSERT_TRUE(reachScreen(game, Screen_PauseScreen));
    game.back();
    EXPECT_TRUE(reachScreen(game, Screen_GameScreen, 3.1));
    game.wait(0.5);
    EXPECT_TRUE(ZUQ_Hero::isRunLive());
}

/// Plays the first lesson as a new player does, making each gesture that a hint asks for a moment
/// after the hint appears, until he has slid under the board. Gives the hints obeyed, in order.
std::vector<int> obeyFirstLessonsHints(playtest::GameDriver& game, double reactionSeconds) {
    constexpr double kLongestSeconds = 30;
    playLevel(game, 1);

    std::vector<int> obeyed;
    int shown = Hint_None;
    double shownAt = 0;
    bool answered = false;
    // Measured in game time. A crash ends the loop as well, and the caller then sees it in
    // `bGameOver`.
    for (double end = platform::gameTime() + kLongestSeconds;
         platform::gameTime() < end && !ZUQ_Hero::bGameOver;) {
        game.frame();
        // A hint that stays is answered once. One that goes away and comes back counts as new and
        // is listed again, which is how a repeated hint shows up in the result.
        if (View::nArrowAnimType != shown) {
            shown = View::nArrowAnimType;
            shownAt = platform::gameTime();
            answered = false;
        }
        if (shown == Hint_None || answered || platform::gameTime() - shownAt < reactionSeconds) continue;
        answered = true;
        obeyed.push_back(shown);
        if (shown == Hint_Tap) {
            game.tap({160, 240});
        } else {
            // Indexed by the hint's value, so the order has to match the hints' numbering. The tap
            // has no place in it and is dealt with above.
            constexpr Swipe kSwipes[] = {Swipe::Up, Swipe::Down, Swipe::Left, Swipe::Right};
            game.swipe(kSwipes[shown]);
        }
        // The slide is the last gesture. Up to 1.5 s more are played so that a crash into the
        // board still counts against him.
        if (obeyed.back() == Hint_Slide) {
            game.waitUntil([] { return ZUQ_Hero::bGameOver; }, 1.5);
            break;
        }
    }
    return obeyed;
}

/// The seconds that a player takes to obey each hint.
class FirstLesson : public BootedGame, public testing::WithParamInterface<double> {};

TEST_P(FirstLesson, ItsJumpAndSlideClearTheirObstaclesWhenTheHintIsObeyedPromptlyOrAMomentLater) {
    // The hints come 1.1 s before the hurdle and the board.
    const std::vector<int> obeyed = obeyFirstLessonsHints(game, GetParam());
    EXPECT_FALSE(ZUQ_Hero::bGameOver) << "he crashed";
    // A hint that came back after he had landed would have been obeyed twice.
    EXPECT_THAT(obeyed, testing::ElementsAre(Hint_Right, Hint_Jump, Hint_Left, Hint_Slide));
}

// Even the slowest, at 0.8 s, leaves 0.3 s of the 1.1 s before the obstacle.
INSTANTIATE_TEST_SUITE_P(Reactions, FirstLesson, testing::Values(0.2, 0.3, 0.5, 0.8));

/// Where the caught robber's bones reach across the picture, from 0 at its left edge to 1 at its
/// right, while the officer cheers over him at the end of the first level.
std::pair<float, float> reachOfCaughtRobber(int width, int height) {
    // The game runs in a process of its own, where changes to these locals would be lost, so the
    // result comes back through a file.
    const TemporaryFolder folder;
    const std::filesystem::path seen = folder.path / "seen";
    inOwnProcess({.width = width, .height = height}, [&](playtest::GameDriver& game) {
        // Starts the wrong way round, so the first bone sets both ends. If no bone is seen, left
        // stays greater than right, which the caller takes as a failure.
        float leftmost = 1, rightmost = 0;
        game.afterFrame = [&] {
            if (Driver::nHeroAnimState != Human_Anim_MissionSucces) return;
            const auto camera = platform::Camera::main();
            const auto robber = ZUQ_AIPlayer::AI_Player.getInChildren<platform::SkinnedMeshRenderer>();
            for (const SceneObject& bone : robber->bones()) {
                // A share of the picture's width, so sizes can be compared: pixel 360 of 720 and
                // pixel 270 of 540 are both 0.5.
                const float across = camera->worldToScreen(bone.position()).x / camera->pixelRect().width;
                leftmost = std::min(leftmost, across);
                rightmost = std::max(rightmost, across);
            }
        };
        bootToHome(game);
        playtest::startLevel(game, 1);
        ASSERT_EQ(playtest::Autopilot(game).play(120), playtest::Autopilot::Outcome::Won);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the process ends.
        std::ofstream(seen) << leftmost << ' ' << rightmost;
    });
    // Keeps these values if the file was never written, as when the level wasn't won.
    std::pair<float, float> reach{1, 0};
    std::ifstream(seen) >> reach.first >> reach.second;
    return reach;
}

TEST(TallScreen, ShowsTheCatchAsWideAsANineBySixteenOne) {
    const auto [left, right] = reachOfCaughtRobber(720, 1280);
    ASSERT_LT(left, right) << "the cheer over the caught robber was not seen";
    // Narrower for its height than the first picture, yet the bones must reach equally far across
    // it, within a hundredth of its width.
    const auto [tallLeft, tallRight] = reachOfCaughtRobber(540, 1170);
    EXPECT_NEAR(tallLeft, left, 0.01f);
    EXPECT_NEAR(tallRight, right, 0.01f);
}

using PictureQuality = BootedGame;

TEST_F(PictureQuality, DropsAfterASlowRunAndClimbsOnlyAfterAWhile) {
    // Pretends that a run has just been played, by giving its start, its seconds and its sum of
    // frames. The average is the sum over the seconds: 3300 frames in 60 s make 55.
    const auto afterRun = [](float seconds, float framesPerSecond) {
        hero().dChaseModeStrtTime = platform::gameTime() - 60;
        hero().nTotSec = seconds;
        hero().nTotFps = seconds * framesPerSecond;
        hero().FpsBased3dModelUsage_Calc();
        return platform::qualityLevel();
    };
    EXPECT_EQ(afterRun(60, 60), platform::Quality_Best);
    EXPECT_EQ(afterRun(0, 0), platform::Quality_Best) << "a result screen entered again measures nothing";
    EXPECT_EQ(afterRun(60, 55), platform::Quality_Medium);
    EXPECT_EQ(afterRun(60, 50), platform::Quality_Low);
    // One good run doesn't undo a drop that has just been made.
    EXPECT_EQ(afterRun(60, 60), platform::Quality_Low);
    // Moves the start of the low quality back by 601 s instead of waiting. The next good run then
    // climbs one step, to medium and not straight to the best.
    hero().fLowFpsMode_StrtTime -= 601;
    EXPECT_EQ(afterRun(60, 60), platform::Quality_Medium);
}

TEST_F(PictureQuality, EachModeAppliesTheEngineLevelCountedFromTheMostDetail) {
    struct Case {
        Game3dModelUsageMode mode;
        int level;
        float scoreRefreshSeconds;
    };
    // From the least detail up, so that each one is a change.
    for (const Case& c : {Case{Low, 2, 1}, Case{Medium, 1, 0.5f}, Case{High, 0, 0.25f}}) {
        hero().n3dModelUsageMode = c.mode;
        hero().FpsBased3dModelUsage(60);
        EXPECT_EQ(platform::qualityLevel(), c.level) << c.mode;
        // The less detail a mode shows, the longer the score waits between refreshes: 0.25 s at
        // the highest, 1 s at the lowest.
        EXPECT_EQ(hero().fDispChaseScoreTotTime, c.scoreRefreshSeconds) << c.mode;
    }
}

}  // namespace
