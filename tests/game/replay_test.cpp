/*
 * Plays a chase by autopilot in a process of its own, writes a description of the final state to a
 * file, and compares the texts of several such runs.
 */
#include <fstream>

#include "platform/engine/asset_files.h"
#include "playtest/autopilot.h"
#include "playtest/navigation.h"
#include "support/fixtures.h"

TEST(Replay, TheSameSeedAndTouchesGiveTheSameRun) {
    const TemporaryFolder folder;
    const auto stateAfterChase = [&](std::uint64_t seed, bool takePicture) {
        inOwnProcess({.seed = seed}, [&](playtest::GameDriver& game) {
            bootToHome(game);
            playtest::startChase(game);
            playtest::Autopilot(game).play(10);
            // The screenshot takes the place of one plain frame, so equal states show that taking
            // it does not disturb the run.
            takePicture ? game.screenshot(folder.path / "shot.png") : game.frame();
            playtest::Autopilot(game).play(20);
            std::ofstream(folder.path / "state") << playtest::describeState();
        });
        return platform::engine::readFile(folder.path / "state");
    };
    const std::string first = stateAfterChase(7, false);
    EXPECT_EQ(stateAfterChase(7, true), first);
    // Guards against a description that is the same whatever happens.
    EXPECT_NE(stateAfterChase(8, false), first);
}
