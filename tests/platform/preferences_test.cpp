#include "platform/preferences.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/errors.h"
#include "support/fixtures.h"

using namespace platform;
using playtest::GameDriver;

namespace {

struct Preferences : testing::Test {
    void saveCoins(int coins) {
        inOwnProcess(profile, [=](GameDriver&) { preferences::setInt("coins", coins); });
    }
    void expectCoins(int coins) {
        inOwnProcess(profile, [=](GameDriver&) { EXPECT_EQ(preferences::getInt("coins", -1), coins); });
    }

    TemporaryFolder folder;
    playtest::Options profile{.dataFolder = folder.path};
};

}  // namespace

TEST_F(Preferences, AKillKeepsWholeFramesOnly) {
    const std::string bytes("a\0\xFF;", 4);
    const auto buyAndDie = [&] {
        GameDriver game(profile);
        preferences::setInt("coins", 100);
        preferences::setString("key;", bytes);
        preferences::setFloat("gone", 1.5f);
        game.frame();
        preferences::remove("gone");
        game.frame();
        preferences::setInt("coins", 0);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");

    GameDriver game(profile);
    EXPECT_EQ(preferences::getInt("coins"), 100);
    EXPECT_EQ(preferences::getString("key;"), bytes);
    EXPECT_FALSE(preferences::has("gone"));
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndTheGameStartsFresh) {
    const auto file = folder.path / "preferences.db";
    saveCoins(1);
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3000);
    expectCoins(-1);
    std::ofstream(file) << std::string(9000, 'x');
    saveCoins(2);
    expectCoins(2);
    for (const char* kept : {".damaged-1", ".damaged-2"})
        EXPECT_TRUE(std::filesystem::exists(file.string() + kept));
}

TEST_F(Preferences, AFullDiskKeepsTheOldSaveAndTheGameRunning) {
    saveCoins(100);
    inOwnProcess(profile, [](GameDriver& game) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit noRoom{0, 0};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        preferences::setInt("coins", 5);
        game.wait(1);
        EXPECT_EQ(preferences::getInt("coins"), 5);
    });
    expectCoins(100);
}

TEST_F(Preferences, ASecondCopyOfTheGameIsTurnedAway) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    char byte = 0;
    const pid_t first = fork();
    if (first == 0) {
        GameDriver game(profile);
        if (write(ready[1], &byte, 1) == 1) pause();
        _exit(0);
    }
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_THROW(GameDriver{profile}, FatalError);
    kill(first, SIGKILL);
}
