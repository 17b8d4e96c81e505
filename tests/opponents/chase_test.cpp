/*
 * Plays the chase and checks the robber, who runs ahead, and the attackers, who wait on the hero's
 * way. The robber follows the same paths as the hero, and the gap between them decides when he is
 * caught. Tests steer a situation by setting the shared static state and then let the game run,
 * often with a hook that renews values on each frame. Attackers are drawn at random, so a helper
 * draws until the wanted kind stands on the right street. A shield keeps the hero running until a
 * test takes it away to see whether he is hurt.
 */
#include "opponents/ai_player.h"
#include "opponents/caught_details.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/contacts.h"
#include "playtest/autopilot.h"
#include "running_game.h"

namespace {

using Robber = ZUQ_AIPlayer;
using Attacker = ZUQ_SurpriseAIplayer;

class Chase : public RunningGame {
protected:
    // The base class has to prepare the game before a chase can be started in it.
    void SetUp() override {
        RunningGame::SetUp();
        startChase();
    }

    /// Takes an attacker with that action, on the street straight ahead.
    void summonAttacker(int action) {
        const ZUQ_PathInfo& walker = *hero().PlayerObj;
        // Worked out anew on each use, because the hero keeps running while attackers are drawn
        // and the street ahead of him may change.
        const auto ahead = [&] {
            return walker.getAdjPathID(walker.currentPathIndex, walker.bTraverseReverse, Swipe_Straight);
        };
        ASSERT_NE(ahead(), kNoPath);
        // At 100, the draw is not left to chance whether an attacker comes at all, only which one
        // and where.
        C::nSurpriseAI_SelProb = 100;
        // The street is left as it is, or its last step would remove him again.
        hero().PartialObjPlacement_curStep = C::PartialObjPlacement_MaxStep;
        // Each try removes the last attacker, draws another and lets one frame pass. It ends when
        // both the action and the street fit.
        for (int tries = 0; tries < 100; ++tries) {
            hero().destroy_SurprisePlayer();
            hero().SurpriseAIPlayerDataSelection();
            game.frame();
            if (Attacker::playerAction == action && Attacker::nCurPathID == ahead()) return;
        }
        // Ends only this helper. The calling test goes on, with the failure already recorded.
        FAIL() << "no such attacker came";
    }

    /// Runs on, shielded, until the attacker is that near.
    void approachAttacker(float distance) {
        shieldHero();
        ASSERT_TRUE(game.waitUntil(
            [&] {
                return glm::distance(hero().player.position(), Attacker::SurpriseAI.position()) < distance;
            },
            30));
    }

    static int attackerMove() { return Attacker::surpriseAIAnimator->integer(Attacker::ANIMATOR_VALUE); }
};

TEST_F(Chase, RobberRunsThroughJunctionsWithoutJumpsOrStops) {
    shieldHero();
    int junctions = 0, street = Robber::AI_PlayerObj->currentPathIndex;
    Vec3 before = Robber::AI_Player.position();
    game.afterFrame = [&] {
        // Renewed on each frame, since the shield would run out long before the 90 seconds are
        // over.
        C::useKeyLifeStartTime = platform::gameTime();
        const Vec3 now = Robber::AI_Player.position();
        // A robber placed wrongly at a junction would move much further than 0.3 within one frame.
        EXPECT_LT(glm::distance(now, before), 0.3f) << "on street " << street;
        before = now;
        // The exchange stores the present street and returns the earlier one, so the count rises
        // by one on each frame where the two differ.
        junctions += std::exchange(street, Robber::AI_PlayerObj->currentPathIndex) !=
                     Robber::AI_PlayerObj->currentPathIndex;
        // Holding the gap and the energy at 3 keeps the robber from being caught or tiring, so
        // that he passes enough junctions.
        C::INITIAL_DISTGAP_BTW_HERO_ENEMY = Robber::AI_PlayerObj->nEnergyMeter = 3;
    };
    playtest::Autopilot(game).play(90);
    game.afterFrame = nullptr;
    EXPECT_GE(junctions, 5);
}

TEST_F(Chase, TheRightNumberOfHitsBringsTheRobberWithinReach) {
    // The number of hits wanted from the first robber has to close the gap to the radius at which
    // he can be caught, neither short of it nor beyond.
    for (int hit = 0; hit < C::Wanted_Kick_Count[0]; ++hit) Robber::spdCalc_inAttackedState(Robber::Hit_Ball);
    EXPECT_NEAR(C::INITIAL_DISTGAP_BTW_HERO_ENEMY, C::fLevelUpOuterRadius, 1e-4);
    EXPECT_LT(Robber::AI_PlayerObj->speed, hero().PlayerObj->speed);
}

TEST_F(Chase, ARobberWhoShakesTheHeroOffSprintsThenJogsAndRecovers) {
    ZUQ_PathInfo& robber = *Robber::AI_PlayerObj;
    const float baseSpeed = hero().PlayerObj->BaseSpeed;
    // Looks along street 0 for the first waypoint at least 80 away from the hero and puts the
    // robber there, far enough to have shaken him off.
    int far = 0;
    while (glm::distance(robber.waypoint(far, 0), hero().player.position()) < 80) ++far;
    Robber::setDatas(far, 0);
    // Half the energy leaves room for the recovery checked at the end.
    robber.nEnergyMeter = 0.5f;
    shieldHero();

    // One second in, he sprints at 1.25 times the hero's base speed. After 5.5 seconds in all, the
    // sprint is over and he runs at the base speed itself.
    game.wait(1);
    EXPECT_FLOAT_EQ(robber.speed, 1.25f * baseSpeed);
    game.wait(4.5);
    EXPECT_FLOAT_EQ(robber.speed, baseSpeed);
    EXPECT_GT(robber.nEnergyMeter, 0.5f);
}

TEST_F(Chase, TheBagPassesFromRobberToRobberAndTheTenthCatchWins) {
    game.afterFrame = [] {
        C::useKeyLifeStartTime = platform::gameTime();
        // A gap of 0.3 puts every robber within reach, so the run tests the handing on of the bag
        // and not the skill of the chase.
        C::INITIAL_DISTGAP_BTW_HERO_ENEMY = 0.3f;
        hero().PlayerObj->nEnergyMeter = 1;
        View::bAchievementAlert = false;
    };
    EXPECT_EQ(playtest::Autopilot(game).play(900), playtest::Autopilot::Outcome::Won)
        << playtest::describeState();
    EXPECT_TRUE(hero().b10thEnemyCaught);
    // Each robber must have been tried and caught once, so none was skipped and none came twice.
    for (const ZUQ_CaughtDetails& robber : hero().pZUQ_CaughtDet) {
        EXPECT_EQ(robber.nCaughtCount, 1) << robber.Name;
        EXPECT_EQ(robber.nAttempts, 1) << robber.Name;
    }
    EXPECT_GT(hero().nHigh_Score_Chase, 0);
    EXPECT_EQ(hero().nTotScore_Chase, hero().nScore_Current);
}

TEST_F(Chase, ACatchOnTheFirstStreetStillBringsTheNextRobberFromBehind) {
    // The hero has come from no other street and is still near the start of this one, so there is
    // no previous street from which the next robber could set out.
    hero().PlayerObj->prevPathIndex = kNoPath;
    ASSERT_LT(hero().PlayerObj->nStartPoint, 4);
    hero().NextAIplayerDataSelectionAftrLevelUp();
    EXPECT_EQ(Robber::AI_PlayerObj->currentPathIndex, kRobbingPath);
    EXPECT_TRUE(reaches(Screen_GameScreen));
    // He is placed on the same street, and by the time the run goes on he must be ahead of the
    // hero again.
    EXPECT_GT(Robber::AI_PlayerObj->fDistFrmStrtPnt, hero().PlayerObj->fDistFrmStrtPnt);
}

TEST_F(Chase, RobberTurnsBackWhenMetHeadOn) {
    shieldHero();
    ZUQ_PathInfo& robber = *Robber::AI_PlayerObj;
    // Places the robber near the far end of the street, so that he and the hero run towards each
    // other.
    Robber::setDatas(kRobbingPath, robber.pointCount[kRobbingPath] - 2);
    ASSERT_TRUE(game.waitUntil([] { return Robber::bUTurnAnimationPlaying; }, 10));
    const Vec3 turningPlace = Robber::AI_Player.position();
    ASSERT_TRUE(game.waitUntil([] { return !Robber::bUTurnAnimationPlaying; }, 3));
    game.frame();
    // The turn happens on the spot. A larger distance would mean that he jumped when his direction
    // and his measure along the street were reversed.
    EXPECT_LT(glm::distance(Robber::AI_Player.position(), turningPlace), 0.3f);
    EXPECT_FALSE(robber.bTraverseReverse);
    EXPECT_GT(robber.fDistFrmStrtPnt, hero().PlayerObj->fDistFrmStrtPnt);
}

TEST_F(Chase, RobberStepsAsideForADrivingVehicle) {
    ZUQ_PathInfo& robber = *Robber::AI_PlayerObj;
    // Clears the street and the robber's own list of obstacles, so that the vehicle placed below
    // is the only thing he can react to.
    hero().PlayerObj->DestroyAllTypesofObjects(true);
    Robber::ObjListInCurPathOfAIPlayer.clear();
    // The vehicle stands 2 units further along with an offset of 0.3, so stepping aside means a
    // negative offset.
    hero().PlayerObj->pObj->movingObj = {
        {.nPathId = robber.currentPathIndex, .fDistFrmStrtPnt = robber.fDistFrmStrtPnt + 2, .fOffset = 0.3f}};
    game.wait(0.6);
    EXPECT_LT(Robber::AI_DestinationOffset, 0);
}

TEST_F(Chase, ACleverRobberTakesAnotherExitThanAFoolishOne) {
    ZUQ_PathInfo& robber = *Robber::AI_PlayerObj;
    const Runner runner{hero(), robber, Robber::AI_Player, 0};
    int street = 0;
    // Looks for a street with at most one closed exit and none leading back to the robbing street,
    // so that a robber who avoids one exit still has another.
    while (street == kRobbingPath || std::ranges::count(robber.exitsOf(street, false), kNoPath) > 1 ||
           std::ranges::count(robber.exitsOf(street, false), kRobbingPath) > 0)
        ++street;
    Robber::setDatas(street, 0);
    // Near the end of the street, where the next exit has to be chosen.
    robber.currentPoint = robber.pointCount[street] - 2;
    Robber::AI_Player.setPosition(robber.waypoint(street, robber.currentPoint));

    for (const int side : {Swipe_Straight, Swipe_Left, Swipe_Right}) {
        const JunctionExit exit = robber.findPathBasedInput(street, false, side);
        if (exit.path == kNoPath) continue;
        // The hero is put into each open exit in turn. At -1 the robber runs straight to him, and
        // at 100 he picks another way.
        hero().player.setPosition(robber.waypoint(exit.path, exit.joiningPoint()));
        Robber::nIntelligenceValue = -1;
        EXPECT_EQ(Robber::route.SelectNextPathIDBasedOnIntelligence(runner), side);
        Robber::nIntelligenceValue = 100;
        EXPECT_NE(Robber::route.SelectNextPathIDBasedOnIntelligence(runner), side);
    }
}

TEST_F(Chase, FighterStrikesWhenTheHeroComesClose) {
    summonAttacker(Idle_Distraction);
    approachAttacker(3);
    EXPECT_EQ(attackerMove(), Human_Anim_Distraction);
    approachAttacker(1.2f);
    // Between 3 and 1.2 units the fighter has to give up his idle move. Which blow he chooses is
    // left open.
    EXPECT_NE(attackerMove(), Human_Anim_Distraction);
}

TEST_F(Chase, ThrowersBottleFliesAtTheHero) {
    summonAttacker(stand_Throw);
    approachAttacker(6);
    const SceneObject bottle = Attacker::SurpriseAI.get<Attacker>()->ThrwObj;
    // A bottle in the hand has no physics body. It gets one when it is thrown, so the wait below
    // asks for the body as well as for the short distance to the hero.
    EXPECT_FALSE(bottle.get<platform::Body>());
    EXPECT_TRUE(game.waitUntil(
        [&] {
            return bottle.get<platform::Body>() &&
                   glm::distance(bottle.position(), hero().player.position()) < 0.6f;
        },
        3));
}

TEST_F(Chase, RunnerSlidesIntoTheHerosLane) {
    summonAttacker(Run_Slide);
    game.swipe(playtest::Swipe::Left);
    approachAttacker(1);
    EXPECT_EQ(attackerMove(), Human_Anim_Sliding);
    // The two offsets have opposite signs in the same lane, since each is measured from the
    // runner's own direction and the two face each other.
    EXPECT_NEAR(Attacker::offset_Laneoffset, -hero().offset_Laneoffset, 0.05f);
}

class Ambush : public Chase, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(Ambush, HurtsTheHeroUnlessHeStepsAside) {
    using playtest::Swipe;
    const auto [action, stepsAside] = GetParam();
    summonAttacker(action);
    approachAttacker(7);
    // The attacker's lane as the hero sees it: the sign flips when he runs the street in reverse,
    // so that a negative value lies to his left.
    const float standingLane =
        hero().PlayerObj->bTraverseReverse ? -Attacker::offset_Laneoffset : Attacker::offset_Laneoffset;
    // A fighter holds his ground, so the hero has to meet him.
    if (action == Idle_Distraction && standingLane != 0)
        game.swipe(standingLane < 0 ? Swipe::Left : Swipe::Right);
    // Only the thrower's bottle is to be in the hero's way.
    if (action == stand_Throw && standingLane == 0)
        Attacker::SurpriseAI.setPosition(Attacker::SurpriseAI.position() + hero().player.right() * 0.4f);
    approachAttacker(action == stand_Throw ? 4.8f : 3.5f);

    game.afterFrame = nullptr;
    // Puts the start one whole lifetime before time zero, which means that the shield has expired.
    // The hook is taken off first, or it could renew the shield on the next frame.
    C::useKeyLifeStartTime = -C::useKeyTotLifeTime;
    // Steps away from the attacker: to the right if he stands on the left, otherwise to the left.
    // For the sliding runner it is to the left in either case.
    if (stepsAside) game.swipe(action != Run_Slide && standingLane < 0 ? Swipe::Right : Swipe::Left);
    game.wait(1.6);
    // A bottle only costs energy.
    EXPECT_EQ(ZUQ_Hero::bGameOver, !stepsAside && action != stand_Throw);
    // The bottle lowers the hero's energy without ending the run, so the two outcomes exclude each
    // other, and stepping aside avoids both.
    EXPECT_EQ(View::bLowEnergy_Hero, !stepsAside && action == stand_Throw);
}

// Three kinds of attacker, each with and without stepping aside, make six cases.
INSTANTIATE_TEST_SUITE_P(Attackers, Ambush,
                         testing::Combine(testing::Values<int>(Idle_Distraction, stand_Throw, Run_Slide),
                                          testing::Bool()));

}  // namespace
