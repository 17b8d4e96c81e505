// The whole game on a profile that something has gone wrong with.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "core/constants.h"
#include "core/preference.h"
#include "platform/database.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "playtest/autopilot.h"
#include "playtest/navigation.h"
#include "playtest/progress.h"
#include "support/fixtures.h"
#include "support/outside_transaction.h"
#include "ui/game_view.h"

using namespace playtest;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using View = ZUQ_GameView;
using Texts = ZUQ_Constants;

namespace {

// Started in the first life and again by playOn, so later lives meet a level whose layout is
// already stored.
constexpr int kBringBackLevel = 15;

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void winLevel(GameDriver& game, int number) {
    startLevel(game, number);
    EXPECT_EQ(Autopilot(game).play(300), Autopilot::Outcome::Won);
    game.wait(5);
    goHome(game);
}

// With a file size limit of 0, a write that would extend a file fails. The signal has to be
// ignored first, since its default action ends the process. Both the soft and the hard limit drop
// to 0, so this belongs in a process that is about to be thrown away.
void fillTheDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit noRoom{0, 0};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &noRoom), 0);
}

/// Or root would write whatever the permissions say.
void dropPrivileges() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    // This header version describes the capabilities in two blocks of 32 bits, and the kernel
    // fills both. The one cleared below is in the first block.
    __user_cap_data_struct rights[2] = {};
    syscall(SYS_capget, &header, rights);
    // Only this right is taken away, and the others are written back as they were read. For an
    // ordinary user the bit is already clear and nothing changes.
    rights[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

/// A rich player who has won the first level, and has seen a level whose layout is stored.
class Saves : public testing::Test {
protected:
    void SetUp() override {
        inOwnProcess(profile, [](GameDriver& game) {
            grantFortune();
            bootToHome(game);
            startLevel(game, kBringBackLevel);
            winLevel(game, 1);
        });
    }

    // Plays one later life on the profile. The score and the keys come from the first life, so
    // both must be there if its save is expected, and both must be missing if it is not. The level
    // with a stored layout is then opened and another one won, to show that the game works and did
    // not merely start.
    static void playOn(GameDriver& game, bool findsTheOldSave) {
        bootToHome(game);
        EXPECT_EQ(Progress::current().missionScore > 0, findsTheOldSave);
        EXPECT_EQ(Progress::current().keys >= 200, findsTheOldSave);
        startLevel(game, kBringBackLevel);
        winLevel(game, 2);
    }

    /// The mishap lasts for one life, from before its start; the next life finds the old save. The
    /// player is told that the life's progress is not saved.
    void expectTheOldSaveToOutlast(
        void (*mishap)(), const std::function<void()>& repair = [] {}) {
        // Runs in the child that EXPECT_EXIT makes, so limits and rights given up by the mishap
        // vanish with it. The game's process is started from there and inherits them.
        const auto live = [&] {
            mishap();
            inOwnProcess(profile, [](GameDriver& game) {
                playOn(game, true);
                EXPECT_EQ(View::pToastText, Texts::Tst_ProgressNotSaved);
            });
            // A failed expectation in the child is not seen by the parent, so it is turned into
            // the exit code. _Exit also skips destructors and exit handlers, which belong to the
            // parent's copy of the test.
            std::_Exit(HasFailure());
        };
        EXPECT_EXIT(live(), testing::ExitedWithCode(0), "");
        // Must come before the next life, which is expected to find the save and write to it.
        repair();
        inOwnProcess(profile, [](GameDriver& game) { playOn(game, true); });
    }

    std::vector<fs::path> databases() const {
        std::vector<fs::path> files;
        for (const auto& file : fs::directory_iterator(folder.path))
            if (file.path().extension() == ".db") files.push_back(file);
        return files;
    }

    TemporaryFolder folder;
    // Declared after the folder because its initialiser reads the folder's path.
    Options profile{.dataFolder = folder.path};
};

// The functions are plain pointers, which lambdas without captures convert to, so the table of
// damages can be constexpr. PrintTo makes test output show the name instead of raw bytes.
struct Damage {
    const char* name;
    void (*apply)(std::string& bytes);

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

constexpr std::size_t kPageBytes = 4096;
// The three cases break a database in different places. The cut falls off a page boundary: 40960
// bytes become 20380, four whole pages and 3996 bytes. The first 100 bytes are SQLite's file
// header, without which the file is not recognised. The last case leaves the first page whole, so
// the file still looks like a database until another page is read.
constexpr Damage kDamages[] = {
    {"Truncated", [](std::string& bytes) { bytes.resize(bytes.size() / 2 - 100); }},
    {"HeaderGarbled", [](std::string& bytes) { bytes.replace(0, 100, 100, 'x'); }},
    {"PagesGarbled", [](std::string& bytes) { std::fill(bytes.begin() + kPageBytes, bytes.end(), 'x'); }},
};

struct DamagedSaves : Saves, testing::WithParamInterface<Damage> {
    void expectAWorkingGameAfterDamageTo(const std::vector<fs::path>& files, bool findsTheOldSave) {
        std::map<fs::path, std::string> damaged;
        for (const fs::path& file : files) {
            // Opening and closing it folds its log in, from which it could otherwise heal.
            platform::Database{file};
            // The assignment yields the map's own string, so the damage is done to the remembered
            // copy, which is then written out and later compared with the file that was kept.
            GetParam().apply(damaged[file] = contentsOf(file));
            std::ofstream(file, std::ios::binary) << damaged[file];
        }
        inOwnProcess(profile, [=](GameDriver& game) { playOn(game, findsTheOldSave); });
        // Compared inside EXPECT_TRUE so that a mismatch does not print two whole databases.
        for (const auto& [file, bytes] : damaged)
            EXPECT_TRUE(contentsOf(file.string() + ".damaged-1") == bytes) << file << " was not kept";
    }
};

}  // namespace

TEST_P(DamagedSaves, AreKeptAndCostOnlyWhatWasInThem) {
    const fs::path progress = folder.path / "preferences.db";
    std::vector<fs::path> others = databases();
    std::erase(others, progress);
    // Makes sure that the list is complete: with no files to damage, the check that follows would
    // pass without testing anything.
    ASSERT_EQ(others.size(), 4u);
    // The progress file is intact here, so the old save must be found although the other four
    // databases are damaged. It is damaged only afterwards, on its own, and then the save is gone.
    expectAWorkingGameAfterDamageTo(others, true);
    expectAWorkingGameAfterDamageTo({progress}, false);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaves, testing::ValuesIn(kDamages));

TEST_F(Saves, TheGamePlaysOnAFullDiskAndKeepsTheOldSave) {
    expectTheOldSaveToOutlast(fillTheDisk);
}

TEST_F(Saves, TheGamePlaysOnAReadOnlyDiskAndKeepsTheOldSave) {
    // The folder is changed as well as the files, since SQLite creates its journal or log beside
    // the database. Changing permissions takes ownership, not write access, so the same function
    // can give them back.
    const auto allowWriting = [&](fs::perm_options how) {
        for (const auto& file : fs::directory_iterator(folder.path))
            fs::permissions(file, fs::perms::owner_write, how);
        fs::permissions(folder.path, fs::perms::owner_write, how);
    };
    allowWriting(fs::perm_options::remove);
    // The permissions change out here, before the child starts, and only the loss of privileges
    // happens inside it.
    expectTheOldSaveToOutlast(dropPrivileges, [&] { allowWriting(fs::perm_options::add); });
}

TEST(UnsavedProgress, IsToldOnceAndSavedWhenTheDiskHasRoomAgain) {
    TemporaryFolder folder;
    const Options profile{.dataFolder = folder.path};
    // Static, so that the lambdas without captures can use it even where it is bound to a
    // reference.
    static constexpr int kCoins = 425'312;
    inOwnProcess(profile, [](GameDriver& game) {
        bootToHome(game);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        std::signal(SIGXFSZ, SIG_IGN);
        // Keeps the hard limit, unlike fillTheDisk, because the soft limit has to be raised again
        // further down in this same process.
        const rlimit noRoom{0, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        ZUQ_Constants::nTotNoOfCoins = kCoins;
        ZUQ_Preference::getInstance()->_Set(ZUQ_Constants::playerPref_TotCoins, kCoins);
        ASSERT_TRUE(game.waitUntil([] { return View::bToast; }, 1));
        EXPECT_EQ(View::pToastText, Texts::Tst_ProgressNotSaved);
        const float toldAt = View::fToast_StartTime;
        // Long enough for two more tries to fail.
        game.wait(12);
        // An unchanged start time means that the failed tries did not show the message again.
        EXPECT_EQ(View::fToast_StartTime, toldAt);
        EXPECT_FALSE(platform::preferences::areSaved());
        setrlimit(RLIMIT_FSIZE, &room);
        // No new value is set before this wait, so the saving must come from the game trying again
        // by itself.
        EXPECT_TRUE(game.waitUntil(platform::preferences::areSaved, 6));
    });
    inOwnProcess(profile, [](GameDriver& game) {
        bootToHome(game);
        EXPECT_EQ(Progress::current().coins, kCoins);
        EXPECT_FALSE(View::bToast);
    });
}

TEST(DamagedSave, ThatCannotBeMovedIsLeftAsItIsWhileTheGameRunsOnAnEmptyOne) {
    TemporaryFolder folder;
    const fs::path file = folder.path / "preferences.db";
    // Neither an SQLite header nor an empty file, so it cannot be opened as a database.
    const std::string bytes(9000, 'x');
    std::ofstream(file, std::ios::binary) << bytes;
    // Renaming a file takes write access to its folder, so the damaged file cannot be put aside.
    fs::permissions(folder.path, fs::perms::owner_write, fs::perm_options::remove);
    const auto open = [&] {
        dropPrivileges();
        platform::Database database{file};
        // The statements must succeed on the empty database used in its place. The checks below
        // the child's exit show that none of this reached the file.
        EXPECT_TRUE(database.execute("CREATE TABLE coins (amount)"));
        EXPECT_TRUE(database.execute("INSERT INTO coins VALUES (5)"));
        const auto rows = database.query("SELECT amount FROM coins");
        EXPECT_TRUE(rows && rows->size() == 1);
        std::_Exit(testing::Test::HasFailure());
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "cannot be moved");
    fs::permissions(folder.path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(contentsOf(file), bytes);
    // Counts the entries of the folder: only the damaged file is there, with no copy, journal or
    // log beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);
}

namespace {

/// Another program in a write transaction on the saves, as a script or an SQLite shell left in one:
/// the saves can be read all the while, but not written.
constexpr const char* kWritingTheLog = "BEGIN EXCLUSIVE; UPDATE preferences SET value = value";
constexpr int kHeldCoins = 425'312;

struct HeldSave : testing::Test {
    void SetUp() override {
        inOwnProcess(profile, [](GameDriver& game) {
            bootToHome(game);
            setCoins(kHeldCoins);
            game.frame();
        });
    }

    static void setCoins(int coins) {
        // Both are needed: the static is the amount that the running game uses, the preference is
        // the one that gets saved.
        ZUQ_Constants::nTotNoOfCoins = coins;
        ZUQ_Preference::getInstance()->_Set(ZUQ_Constants::playerPref_TotCoins, coins);
    }

    /// One life of the game, and the lines of its log.
    std::vector<std::string> liveAndLog(const std::function<void(GameDriver&)>& life) const {
        // The capture redirects the descriptor itself, so it also receives what the game's process
        // writes after inheriting it.
        testing::internal::CaptureStderr();
        inOwnProcess(profile, life);
        return platform::splitLines(testing::internal::GetCapturedStderr());
    }

    static long linesWith(const std::vector<std::string>& lines, std::string_view words) {
        // Counts lines, not occurrences: a line that contains the words twice counts once.
        return std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(words) != std::string::npos; });
    }

    TemporaryFolder folder;
    Options profile{.dataFolder = folder.path};
    fs::path file = folder.path / "preferences.db";
};

}  // namespace

TEST_F(HeldSave, ThatAnotherProgramLetsGoOfSoonAfterTheStartIsOpenedAndSavedAsUsual) {
    // The transaction ends by itself after one second, while the game is still waiting for it at
    // its start.
    const OutsideTransaction other(file, kWritingTheLog, 1s);
    // Without this check the test could pass with the file never held at all.
    ASSERT_TRUE(other.isHolding());
    const std::vector<std::string> log = liveAndLog([](GameDriver& game) {
        bootToHome(game);
        EXPECT_EQ(Progress::current().coins, kHeldCoins);
        setCoins(5);
        game.wait(6);
        EXPECT_TRUE(platform::preferences::areSaved());
        EXPECT_NE(View::pToastText, Texts::Tst_ProgressNotSaved);
    });
    EXPECT_EQ(linesWith(log, "Waiting"), 1);
    EXPECT_EQ(linesWith(log, "write lock of the log of " + file.string()), 1);
    EXPECT_EQ(linesWith(log, file.string() + " was let go"), 1);
    // SQLite's own wording must not appear, so the wait has to end before any statement fails on
    // the lock.
    EXPECT_EQ(linesWith(log, "database is locked"), 0);
    inOwnProcess(profile, [](GameDriver& game) {
        bootToHome(game);
        EXPECT_EQ(Progress::current().coins, 5);
    });
}

TEST_F(HeldSave, ThatAnotherProgramKeepsPastTheWaitIsPlayedOnACopyAndKeptWhole) {
    // Declared outside the block because it is examined after the other program has let go.
    // Leaving the block ends the transaction, and the last life needs that to open the file
    // itself.
    std::vector<std::string> log;
    {
        const OutsideTransaction other(file, kWritingTheLog);
        ASSERT_TRUE(other.isHolding());
        log = liveAndLog([](GameDriver& game) {
            bootToHome(game);
            EXPECT_EQ(Progress::current().coins, kHeldCoins);
            EXPECT_FALSE(platform::preferences::areSaved());
            ASSERT_TRUE(game.waitUntil([] { return View::bToast; }, 1));
            EXPECT_EQ(View::pToastText, Texts::Tst_ProgressNotSaved);
            const float toldAt = View::fToast_StartTime;
            setCoins(5);
            // Long enough for two more tries to save.
            game.wait(12);
            // The new amount holds within this life, on the copy. The next life must see the held
            // 425312 again, which shows that the 5 did not reach the file.
            EXPECT_EQ(Progress::current().coins, 5);
            EXPECT_EQ(View::fToast_StartTime, toldAt);
        });
    }
    EXPECT_EQ(linesWith(log, "Waiting"), 1);
    EXPECT_EQ(linesWith(log, file.string() + " is still held"), 1);
    EXPECT_EQ(linesWith(log, "The game plays on the progress and settings saved before"), 1);
    EXPECT_EQ(linesWith(log, "database is locked"), 0);
    inOwnProcess(profile, [](GameDriver& game) {
        bootToHome(game);
        EXPECT_EQ(Progress::current().coins, kHeldCoins);
        EXPECT_TRUE(platform::preferences::areSaved());
    });
}
