/*
 * Checks what a save file keeps through kills, damage, locks held by other programs and a full
 * disk. Game sessions run mainly in processes of their own, on the profile's data folder, so a
 * value that a later session reads has come from disk and not from memory left behind.
 * OutsideWriter and OutsideReader work on the same preferences.db through SQLite transactions
 * while such sessions start, and setAsideIn() lists the damaged copies that the game has put away.
 */
#include "platform/preferences.h"

#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
        // The fallback of -1 tells a missing value from a saved 0.
        inOwnProcess(profile, [=](GameDriver&) { EXPECT_EQ(preferences::getInt("coins", -1), coins); });
    }

    // Declared before profile, whose initializer reads its path.
    TemporaryFolder folder;
    playtest::Options profile{.dataFolder = folder.path};
};

/// Another program that keeps writing the same file, as a backup or a sync tool might: rollback-journal
/// transactions, each of which inserts and deletes a 2 MB blob a few times over, and so holds the
/// file locked for most of the time. It stops at its destruction, or by itself after a minute.
class OutsideWriter {
public:
    explicit OutsideWriter(const std::filesystem::path& file) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(stop_) != 0) throw std::runtime_error("no pipe");
        std::fflush(nullptr);
        child_ = fork();
        if (child_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The child's copy of the writing end has to go, or the pipe would stay open after
            // stop() closes the parent's, and poll() would not see the hang-up.
            close(stop_[1]);
            _exit(write(file, ready[1]));
        }
        // With this end closed here, read() returns 0 if the child exits early, instead of
        // blocking. Otherwise the byte comes after the first commit, so the file is in use once
        // the constructor returns.
        close(ready[1]);
        close(stop_[0]);
        char byte = 0;
        started_ = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    OutsideWriter(const OutsideWriter&) = delete;

    /// Lets the transaction under way finish; false if any of them failed.
    bool stop() {
        close(stop_[1]);
        int status = 1;
        waitpid(child_, &status, 0);
        return started_ && status == 0;
    }

private:
    int write(const std::filesystem::path& file, int ready) const {
        constexpr int kRoundsEachTransaction = 10;
        constexpr auto kMostSeconds = std::chrono::seconds(60);
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // Waits up to 20 seconds for a lock that the game holds instead of failing at once.
        sqlite3_busy_timeout(database, 20'000);
        const auto run = [&](const char* sql) {
            return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        };
        if (!run("PRAGMA journal_mode=DELETE; CREATE TABLE IF NOT EXISTS outside (data BLOB)")) return 1;
        const auto deadline = std::chrono::steady_clock::now() + kMostSeconds;
        for (bool first = true; std::chrono::steady_clock::now() < deadline; first = false) {
            pollfd stopped{.fd = stop_[0], .events = POLLIN};
            // Looks without waiting. poll() reports a hang-up even though only POLLIN is asked
            // for.
            if (poll(&stopped, 1, 0) != 0) break;
            bool written = run("BEGIN IMMEDIATE");
            for (int round = 0; round < kRoundsEachTransaction && written; ++round)
                written = run("INSERT INTO outside VALUES (zeroblob(2097152))") && run("DELETE FROM outside");
            if (!written || !run("COMMIT")) return 1;
            // The class's own write() hides the system call, hence the ::.
            if (first && ::write(ready, "!", 1) != 1) return 1;
        }
        return sqlite3_close(database) == SQLITE_OK ? 0 : 1;
    }

    pid_t child_ = -1;
    int stop_[2] = {-1, -1};
    bool started_ = false;
};

/// Another program in the midst of reading the file, in a rollback-journal transaction.
class OutsideReader {
public:
    explicit OutsideReader(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &database_);
        // BEGIN alone locks nothing; the SELECT takes the shared lock, which the open transaction
        // then holds until the connection closes. The preferences table has to exist already.
        reading_ =
            sqlite3_exec(database_, "PRAGMA journal_mode=DELETE; BEGIN; SELECT count(*) FROM preferences",
                         nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    OutsideReader(const OutsideReader&) = delete;
    ~OutsideReader() { sqlite3_close(database_); }

    bool isReading() const { return reading_; }

private:
    sqlite3* database_ = nullptr;
    bool reading_ = false;
};

std::vector<std::filesystem::path> setAsideIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> kept;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().string().find(".damaged-") != std::string::npos) kept.push_back(file.path());
    return kept;
}

}  // namespace

TEST_F(Preferences, AKillKeepsWholeFramesOnly) {
    // The length is given because the value contains a zero byte, where a plain C string would
    // end.
    const std::string bytes("a\0\xFF;", 4);
    const auto buyAndDie = [&] {
        GameDriver game(profile);
        preferences::setInt("coins", 100);
        preferences::setString("key;", bytes);
        preferences::setFloat("gone", 1.5f);
        game.frame();
        preferences::remove("gone");
        game.frame();
        // No frame follows this change, so the kill loses it and 100 remains.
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
    // Cuts off the tail but leaves the header, so the file still looks like a database at first.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 3000);
    expectCoins(-1);
    std::ofstream(file) << std::string(9000, 'x');
    saveCoins(2);
    expectCoins(2);
    for (const char* kept : {".damaged-1", ".damaged-2"})
        EXPECT_TRUE(std::filesystem::exists(file.string() + kept));
}

TEST_F(Preferences, ASaveThatAnotherProgramIsWritingIsReadWholeAndNeverSetAside) {
    constexpr int kStarts = 5;
    saveCoins(425'312);
    OutsideWriter writer(folder.path / "preferences.db");
    for (int start = 0; start < kStarts; ++start) expectCoins(425'312);
    EXPECT_TRUE(writer.stop());
    EXPECT_THAT(setAsideIn(folder.path), testing::IsEmpty());
    expectCoins(425'312);
}

TEST_F(Preferences, ASaveThatAnotherProgramKeepsLockedIsPlayedOnWithoutBeingSaved) {
    saveCoins(425'312);
    {
        // Scoped, so that the lock is gone before the next session starts.
        const OutsideReader reader(folder.path / "preferences.db");
        ASSERT_TRUE(reader.isReading());
        inOwnProcess(profile, [](GameDriver& game) {
            EXPECT_EQ(preferences::getInt("coins"), 425'312);
            EXPECT_FALSE(preferences::areSaved());
            preferences::setInt("coins", 5);
            game.frame();
            EXPECT_EQ(preferences::getInt("coins"), 5);
            EXPECT_FALSE(preferences::areSaved());
        });
    }
    inOwnProcess(profile, [](GameDriver& game) {
        // The 5 set while the file was locked lived in memory only.
        EXPECT_EQ(preferences::getInt("coins"), 425'312);
        EXPECT_TRUE(preferences::areSaved());
        preferences::setInt("coins", 5);
        game.frame();
        EXPECT_TRUE(preferences::areSaved());
    });
    expectCoins(5);
}

TEST_F(Preferences, ADamagedFileThatAnotherProgramHoldsIsLeftAsItIs) {
    const auto file = folder.path / "preferences.db";
    std::ofstream(file) << std::string(9000, 'x');
    const int held = open(file.c_str(), O_RDONLY);
    struct flock lock = {};
    // The zeroed start and length cover the whole file. The lock belongs to this process, so
    // saveCoins() meets it from its own, and closing any descriptor of the file here would release
    // it.
    lock.l_type = F_RDLCK;
    ASSERT_EQ(fcntl(held, F_SETLK, &lock), 0);
    saveCoins(2);
    EXPECT_THAT(setAsideIn(folder.path), testing::IsEmpty());
    EXPECT_EQ(std::filesystem::file_size(file), 9000u);
    close(held);
    saveCoins(3);
    EXPECT_THAT(setAsideIn(folder.path), testing::SizeIs(1));
    expectCoins(3);
}

TEST_F(Preferences, AFullDiskKeepsTheOldSaveAndTheGameRunning) {
    saveCoins(100);
    inOwnProcess(profile, [](GameDriver& game) {
        // By default this signal kills a process that writes past its file size limit; ignored, it
        // leaves the write to fail with an error, much as on a full disk. The limit of 0 ends with
        // this process.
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
        // Reports only once the game is up, then stays alive to keep hold of the profile until
        // killed.
        if (write(ready[1], &byte, 1) == 1) pause();
        _exit(0);
    }
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_THROW(GameDriver{profile}, FatalError);
    kill(first, SIGKILL);
}
