#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "playtest/game_state.h"

struct ZUQ_Missions;

using playtest::bootToHome;
using playtest::hero;
using playtest::reachScreen;
using playtest::view;

/// The platform with a fresh profile and an empty scene. Any fault in a callback fails the test.
class PlatformTest : public testing::Test {
protected:
    explicit PlatformTest(playtest::Options options = {}) : game(std::move(options)) {}
    void TearDown() override;

    playtest::GameDriver game;
};

/// The whole game on a fresh profile, at the home screen. Each such test needs a process of its
/// own, which CTest gives it.
class BootedGame : public PlatformTest {
protected:
    using PlatformTest::PlatformTest;
    void SetUp() override { bootToHome(game); }

    /// Makes the next street fill a mission's, of that kind; the level record is returned to be filled in.
    static ZUQ_Missions& playMission(int type);
};

/// Runs one life of the application in a child process, and fails the test if it fails there.
/// Call it twice with the same data folder to see what survives a restart.
void inOwnProcess(const playtest::Options& options, const std::function<void(playtest::GameDriver&)>& life);

/// Ends such a life on the spot, with no chance to save anything.
[[noreturn]] void killApplication();

/// A folder that is deleted with this object.
struct TemporaryFolder {
    std::filesystem::path path = playtest::makeTemporaryFolder();
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
};
