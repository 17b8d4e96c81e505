/*
 * Checks how the device id is read, made and kept in its file over several launches, also when
 * that file is damaged, is no regular file or cannot be written in full. Each launch is a process
 * of its own on the same folder, so only what is on the disk passes from one to the next.
 */
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/system.h"
#include "support/fixtures.h"

using playtest::GameDriver;
namespace fs = std::filesystem;

namespace {

struct DeviceId : testing::Test {
    // Signals and limits that `before` sets end with the process and do not touch the test itself.
    std::string idOfOneLife(const std::function<void()>& before = [] {}) {
        // Text still in the buffers could otherwise be printed a second time by a child that
        // inherits them.
        std::fflush(nullptr);
        const std::string seen = (folder.path / "seen").string();
        inOwnProcess(profile, [&](GameDriver&) {
            before();
            const std::string id = platform::deviceId();
            rlimit room{};
            getrlimit(RLIMIT_FSIZE, &room);
            // Undoes a size limit that `before` may have set, or the id could not be handed back
            // through its file.
            room.rlim_cur = room.rlim_max;
            setrlimit(RLIMIT_FSIZE, &room);
            std::ofstream(seen) << id;
        });
        std::string id;
        std::ifstream(seen) >> id;
        return id;
    }

    std::string kept(const std::string& name = "device-id") const {
        // Asked before opening, because opening a pipe that nobody writes to would wait for ever.
        if (!fs::is_regular_file(folder.path / name)) return "not a file";
        std::ifstream stream(folder.path / name);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    TemporaryFolder folder;
    playtest::Options profile{.dataFolder = folder.path};
};

testing::Matcher<std::string> hasTheFullForm() {
    return testing::MatchesRegex("[0-9a-f]{32}");
}

}  // namespace

TEST_F(DeviceId, IsKeptWhereAnEarlierLaunchLeftIt) {
    // Capitals are accepted and left as they are, although new ids have only small letters.
    std::ofstream(folder.path / "device-id") << "0123456789ABCDEF0123456789abcdef\n";
    EXPECT_EQ(idOfOneLife(), "0123456789ABCDEF0123456789abcdef");
}

TEST_F(DeviceId, CutShortOrMalformedIsMadeAgainAndThenKeptBesideTheDamagedOne) {
    int damaged = 0;
    // In turn: empty, a bare line end, too short, a g that is no hex digit, and one digit too
    // many.
    for (const char* contents : {"", "\n", "0a1b2c\n", "0123456789abcdef0123456789abcdeg\n",
                                 "0123456789abcdef0123456789abcdef0\n"}) {
        std::ofstream(folder.path / "device-id") << contents;
        const std::string id = idOfOneLife();
        EXPECT_THAT(id, hasTheFullForm()) << contents;
        EXPECT_EQ(kept(), id + "\n") << contents;
        // The number goes up with each round, so no damaged file replaces an earlier one.
        EXPECT_EQ(kept(fmt::format("device-id.damaged-{}", ++damaged)), contents);
        EXPECT_EQ(idOfOneLife(), id) << contents;
    }
}

TEST_F(DeviceId, APipeOrAFolderByItsNameKeepsNobodyWaitingAndIsSetAside) {
    constexpr unsigned kPatienceSeconds = 20;
    const fs::path file = folder.path / "device-id";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    // If reading the pipe blocks, the alarm ends that process instead of leaving the test to hang.
    EXPECT_THAT(idOfOneLife([] { alarm(kPatienceSeconds); }), hasTheFullForm());
    fs::remove(file);
    fs::create_directory(file);
    const std::string id = idOfOneLife([] { alarm(kPatienceSeconds); });
    EXPECT_THAT(id, hasTheFullForm());
    EXPECT_EQ(kept(), id + "\n");
    EXPECT_EQ(fs::status(file.string() + ".damaged-1").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::status(file.string() + ".damaged-2").type(), fs::file_type::directory);
}

TEST_F(DeviceId, AFullDiskLeavesNoPartOfItToReadNextTime) {
    const std::string cutShort = idOfOneLife([] {
        // The signal would kill the process; ignored, it lets the write fail with an error that
        // can be handled.
        std::signal(SIGXFSZ, SIG_IGN);
        // Ten bytes hold less than a third of an id. The hard limit stays open so that the soft
        // one can be raised again.
        const rlimit fewBytes{10, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    });
    EXPECT_THAT(cutShort, hasTheFullForm());
    // Neither a part of the id nor a damaged copy may remain.
    for (const auto& file : fs::directory_iterator(folder.path))
        EXPECT_FALSE(file.path().filename().string().starts_with("device-id")) << file;
    EXPECT_THAT(idOfOneLife(), hasTheFullForm());
}
