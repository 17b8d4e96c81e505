/*
 * Runs the hero through the town's junctions by calling his movement and his camera directly, and
 * checks which street and lane he ends up in. A test places him with `placeAtStart`, lets one of
 * the run helpers bring him to the moment in question, sets the swipe and runs on. The swipe has
 * to come after the placement, which clears it. The helpers all advance through `step`, so the
 * turn window and the check for a lost hero apply throughout.
 */
#include <fmt/format.h>

#include "core/hero.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "run/cam_control.h"
#include "run/path_info.h"
#include "screens/screen_modes.h"
#include "support/fixtures.h"

namespace {

constexpr float kRunningSpeed = 4;
constexpr float kLanes[] = {-0.4f, 0, 0.4f};

/// The hero alone in the shipped town, moved a frame at a time without the rest of the game.
class Junctions : public BootedGame {
protected:
    ZUQ_PathInfo& walker() { return *hero().PlayerObj; }

    // Replaces the lane, movement and junction state as a whole, so one crossing leaves nothing
    // there for the next. Twelve steps are made before it returns, so the hero is already a little
    // way along the street.
    void placeAtStart(int path, bool reverse, float lane) {
        ZUQ_Hero& runner = hero();
        runner.nGameMode = GMT_Missions;
        runner.nMissionID = 0;
        // Both offsets get the lane, so he starts in it instead of sliding over from the middle.
        static_cast<LaneState&>(runner) = {.offset_Laneoffset = lane, .fLaneTempOffset = lane};
        static_cast<MovementState&>(runner) = {};
        static_cast<JunctionState&>(runner) = {.nHeroAdjPath = walker().exitsOf(path, reverse)};
        ZUQ_Hero::nUserInput = Swipe_Straight;
        // Walking in reverse begins at the far end, so the point index starts at the street's
        // count instead of 0.
        walker().PathInit(path, reverse ? walker().pointCount[path] : 0);
        walker().bMovingFinishdInPath = false;
        walker().speed = kRunningSpeed;
        runner.PlayerCurPos = reverse ? walker().waypoints.back() : walker().waypoints.front();
        // The camera needs a moment to get behind him.
        ZUQ_Hero::bStrtButton = ZUQ_Hero::bRobbingSceneFinished = true;
        step();
        step();
        for (int frame = 0; frame < 60; ++frame) runner.pZuqCamControl->lateUpdate();
        for (int frame = 0; frame < 10; ++frame) step();
    }

    void step() {
        const SceneObject model = hero().player;
        hero().OffsetFixing(0.2f);
        hero().Movement();
        // Opens the turn window over the last 2 units of the street. Once open it stays so until
        // someone clears it.
        hero().bTurning |= walker().fDistFrmStrtPnt >= walker().pathLength[walker().currentPathIndex] - 2;
        hero().pZuqCamControl->lateUpdate();
        // One coordinate that isn't finite spoils the sum, so a single test covers both place and
        // direction.
        if (!std::isfinite(model.position().x + model.forward().x)) throw std::runtime_error("The hero is nowhere");
    }

    // The condition is tried before the first step, so a goal already met moves nobody. The limit
    // of 5000 frames turns a hero who is stuck into a failure instead of an endless loop.
    void runUntil(const std::function<bool()>& arrived) {
        for (int frame = 0; !arrived(); ++frame) {
            if (frame == 5000) throw std::runtime_error("The hero never arrived");
            step();
        }
    }
    void runToJunction() {
        runUntil([] { return hero().bTurning; });
    }
    void runIntoJunction() {
        // The crossing takes its curve in the frame after he reaches the street's end.
        runUntil([this] { return walker().bMovingFinishdInPath && hero().bSelectDataFrMovingBWPath; });
    }
    void runOutOfJunction() {
        runIntoJunction();
        // Being 3 units into the new street makes sure that the street and lane are read after the
        // crossing is over.
        runUntil([this] { return !walker().bMovingFinishdInPath && walker().fDistFrmStrtPnt > 3; });
    }

    /// A street whose last waypoint has exactly these exits.
    int streetWith(bool straight, bool left) {
        for (int path = 0; path < kIntroPath; ++path) {
            const std::vector<int> exits = walker().exitsOf(path, false);
            if ((exits[Swipe_Straight] != kNoPath) == straight && (exits[Swipe_Left] != kNoPath) == left)
                return path;
        }
        throw std::runtime_error("The town has no such junction");
    }

    void putRobberOn(int path) {
        hero().isAIplayerAvailable = true;
        ZUQ_AIPlayer::AI_PlayerObj = std::make_unique<ZUQ_PathInfo>();
        ZUQ_AIPlayer::AI_PlayerObj->PathInit(path, 0);
    }
};

TEST_F(Junctions, EveryExitIsTakenInEveryLane) {
    int crossings = 0;
    for (int path = 0; path < walker().pathCount(); ++path) {
        if (path == kIntroPath) continue;
        for (bool reverse : {false, true}) {
            for (int side : kSides) {
                const int exit = walker().getAdjPathID(path, reverse, side);
                if (exit == kNoPath) continue;
                for (float lane : kLanes) {
                    SCOPED_TRACE(
                        fmt::format("street {} reverse {} side {} lane {}", path, reverse, side, lane));
                    // The flag as the previous crossing left it, so it has to be read before the
                    // hero is placed again.
                    const bool tookLastJunction = hero().bSelectDataFrMovingBWPath;
                    placeAtStart(path, reverse, lane);
                    runToJunction();
                    ZUQ_Hero::nUserInput = side;
                    runOutOfJunction();
                    ++crossings;

                    EXPECT_FALSE(tookLastJunction) << "the next junction would reuse this one's curve";
                    EXPECT_EQ(walker().currentPathIndex, exit);
                    EXPECT_EQ(hero().offset_Laneoffset, lane);
                }
            }
        }
    }
    // That is 348 crossings. The floor keeps the test from passing when the loops find few exits
    // to try.
    EXPECT_GE(crossings, 29 * 2 * 2 * 3);
}

TEST_F(Junctions, ALaneChangeWhileLeavingAJunctionEndsInTheNewLane) {
    const int path = streetWith(true, true);
    placeAtStart(path, false, 0);
    runToJunction();
    ZUQ_Hero::nUserInput = Swipe_Left;
    runIntoJunction();
    runUntil([this] { return glm::distance(hero().PlayerCurPos, walker()._nextPos) < 0.4f; });
    // With the window closed while he is still on the curve, the swipe to the right is taken as a
    // change of lane and not as another turn.
    hero().bTurning = false;
    ZUQ_Hero::nUserInput = Swipe_Right;
    runOutOfJunction();
    EXPECT_EQ(hero().offset_Laneoffset, 0.4f);
}

TEST_F(Junctions, ALateSwipeCountsOnlyInTheFirstHalf) {
    const int path = streetWith(true, true);
    // A swipe to the left 30% of the way across still turns him left; at 70% it comes too late and
    // he goes straight on.
    for (const auto& [share, side] : {std::pair{0.3f, Swipe_Left}, std::pair{0.7f, Swipe_Straight}}) {
        placeAtStart(path, false, 0);
        runIntoJunction();
        // The wanted distance is worked out once, when the lambda is made, and doesn't follow the
        // two positions if they change during the run.
        runUntil([&, wanted = share * glm::distance(walker()._curPos, walker()._nextPos)] {
            return hero().fDistBw2Points > wanted;
        });
        ZUQ_Hero::nUserInput = Swipe_Left;
        runOutOfJunction();
        EXPECT_EQ(walker().currentPathIndex, walker().getAdjPathID(path, false, side)) << share;
    }
}

TEST_F(Junctions, ALateTurnStartsAgainJustPastTheStreetsEnd) {
    const int path = streetWith(true, true);
    for (float lane : kLanes) {
        SCOPED_TRACE(fmt::format("lane {}", lane));
        placeAtStart(path, false, lane);
        runIntoJunction();
        // He has covered more than 0.4 when he swipes, so a reading that counts from 0.2 shows
        // that a new curve was begun.
        runUntil([&] { return glm::distance(hero().PlayerCurPos, walker()._curPos) > 0.4f; });
        ZUQ_Hero::nUserInput = Swipe_Left;
        step();
        step();
        // From 0.2 along the new curve, and a frame's stride through a corner.
        EXPECT_NEAR(hero().fDistBw2Points, 0.2f + 1.5f * kRunningSpeed * platform::frameTime(), 0.001f);
        runOutOfJunction();
        EXPECT_EQ(walker().currentPathIndex, walker().getAdjPathID(path, false, Swipe_Left));
    }
}

TEST_F(Junctions, ASwipeDuringTheRunOutOfADeadEndStillTurnsHim) {
    const int path = streetWith(false, true);
    // Unturned, he falls about 1 past the end, so all three swipes still come in time.
    for (float past : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(fmt::format("past its end by {}", past));
        placeAtStart(path, false, 0);
        runUntil([this] { return walker().bTotalTarReached; });
        // A copy, since the walker's list of waypoints changes when he enters the next street.
        const Vec3 streetEnd = walker().waypoints.back();
        runUntil([&] { return glm::distance(hero().PlayerCurPos, streetEnd) > past; });
        ZUQ_Hero::nUserInput = Swipe_Left;
        runOutOfJunction();
        EXPECT_FALSE(ZUQ_Hero::bGameOver);
        EXPECT_EQ(walker().currentPathIndex, walker().getAdjPathID(path, false, Swipe_Left));
    }
}

TEST_F(Junctions, ASwipeAwayFromTheRobberIsSpentOnALaneWhileThereIsOne) {
    const int path = streetWith(true, true);
    const std::vector<int> exits = walker().exitsOf(path, false);
    putRobberOn(exits[Swipe_Straight]);
    // The robber went straight on, so left leads away from him. From the middle the swipe moves
    // the hero into the left lane and he follows; from the left lane no lane remains, so he turns.
    for (const auto& [lane, side] : {std::pair{0.0f, Swipe_Straight}, std::pair{-0.4f, Swipe_Left}}) {
        placeAtStart(path, false, lane);
        runToJunction();
        ZUQ_Hero::nUserInput = Swipe_Left;
        runOutOfJunction();
        EXPECT_EQ(walker().currentPathIndex, exits[side]);
        EXPECT_EQ(hero().offset_Laneoffset, -0.4f);
    }
}

TEST_F(Junctions, WithNoWayStraightOnHeFallsAndAReviveTurnsHim) {
    const int path = streetWith(false, true);
    placeAtStart(path, false, 0);
    // No swipe is made, so he runs past the last waypoint until the run is over, about 1 unit on.
    runUntil([] { return ZUQ_Hero::bGameOver; });
    EXPECT_NEAR(glm::distance(hero().player.position(), walker().waypoints.back()), 1, 0.1f);

    hero().NxtPathSelectionWhileUsing_UseKey();
    runOutOfJunction();
    EXPECT_EQ(walker().currentPathIndex, walker().getAdjPathID(path, false, Swipe_Left));
}

}  // namespace
