/*
 * Turns faults recorded by the platform into test failures, at a fixture's teardown and before a
 * forked life ends, whether it returns to inOwnProcess or leaves through killApplication.
 */
#include "support/fixtures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "core/hero.h"
#include "missions/missions.h"
#include "platform/engine/loop.h"

namespace {

void expectNoFaults() {
    for (const std::string& fault : platform::engine::faults()) ADD_FAILURE() << "Fault: " << fault;
}

}  // namespace

void PlatformTest::TearDown() {
    expectNoFaults();
}

ZUQ_Missions& BootedGame::playMission(int type) {
    hero().nGameMode = GMT_Missions;
    hero().nMissionID = 20;
    // Clears what an earlier mission left in the record before the new kind is set.
    hero().pMissionData = {};
    hero().pMissionData.nMissionType = type;
    return hero().pMissionData;
}

void killApplication() {
    expectNoFaults();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

void inOwnProcess(const playtest::Options& options, const std::function<void(playtest::GameDriver&)>& life) {
    // Text still buffered at the fork would be printed twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            playtest::GameDriver game(options);
            life(game);
            expectNoFaults();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // The child's failures are recorded in its own memory, so the exit code carries them to
        // the parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the application's process failed";
}
