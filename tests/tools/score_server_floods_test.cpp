// The score-server program flooded from other loopback addresses, while a player on 127.0.0.1 lists
// and posts.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "score-flood/flood_figures.h"
#include "support/fixtures.h"
#include "support/score_server_program.h"

namespace {

using namespace std::chrono_literals;
using namespace score_flood;

constexpr const char* kSalt = "saltOfTheFloodTests";
constexpr Schedule kSchedule{.settle = 1s, .play = {.period = 3s, .interval = 50ms, .patience = 1s}};

TEST(ScoreServerFloods, AnswersAPlayerPromptlyUnderEachFloodAndStaysSmall) {
    allowAllDescriptors();
    for (const Flood& flood : kFloods) {
        TemporaryFolder folder;
        std::ofstream(folder.path / "config.json") << fmt::format(R"({{"scoreSalt": "{}"}})", kSalt);
        const int port = freePort();
        const ServerProgram program(folder.path / "scores.db", folder.path / "config.json", port);
        ASSERT_TRUE(program.takesConnections());

        const FloodFigures figures =
            measureFlood({loopback(port), program.process(), kSalt}, flood, kSchedule);
        SCOPED_TRACE(fmt::format("{}: median {:.1f} ms, longest {:.1f} ms, {} of {} failed, peak {:.1f} MiB",
                                 flood.name, figures.honest.median.count(), figures.honest.longest.count(),
                                 figures.honest.failures, figures.honest.requests, figures.peakMegabytes));
        EXPECT_EQ(figures.honest.failures, 0);
        EXPECT_LE(figures.honest.median.count(), 10);
        EXPECT_LE(figures.honest.longest.count(), 100);
        EXPECT_LE(figures.peakMegabytes, 64);
    }
}

}  // namespace
