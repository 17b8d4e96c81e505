// The score-server program flooded from other loopback addresses, while a player on 127.0.0.1 lists
// and posts.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <fstream>

#include "score-flood/flood_figures.h"
#include "support/fixtures.h"
#include "support/score_server_program.h"

namespace {

using namespace std::chrono_literals;
using namespace score_flood;

constexpr const char* kSalt = "saltOfTheFloodTests";
constexpr Schedule kSchedule{.settle = 1s, .play = {.period = 3s, .interval = 50ms, .patience = 1s}};

/// Descriptors for the largest flood here, and for the server's 2,000 connections in its process
/// (which starts with the limits of this one), with some to spare.
rlim_t descriptorsNeeded() {
    const Flood& largest = std::ranges::max(kFloods, {}, &Flood::connections);
    return std::max(largest.connections, 2000) + 256;
}

TEST(ScoreServerFloods, AnswersAPlayerPromptlyUnderEachFloodAndStaysSmall) {
    allowAllDescriptors();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    ASSERT_GE(limit.rlim_cur, descriptorsNeeded())
        << "the floods need this many open files in this process and in the server's: raise the hard "
           "limit (ulimit -Hn)";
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
