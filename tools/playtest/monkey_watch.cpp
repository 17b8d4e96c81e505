// What must hold after every frame, whatever the monkey does.

#include <fmt/format.h>
#include <unistd.h>

#include <iostream>
#include <set>
#include <utility>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "opponents/ai_player.h"
#include "opponents/surprise_aiplayer.h"
#include "platform/config.h"
#include "platform/json.h"
#include "platform/rendering.h"
#include "playtest/abuse.h"
#include "playtest/game_state.h"
#include "playtest/monkey.h"
#include "playtest/progress.h"
#include "playtest/whereabouts.h"
#include "screens/screen_modes.h"

namespace playtest {
namespace {

// Sixty frames make a second, so minutes in this file are game time counted in frames, whatever
// the real time.
constexpr int kFramesInAMinute = 3600;
constexpr int kLongestDeedMinutes = 30;
/// A minute of the game that takes longer than this, in real time, hangs.
constexpr unsigned kPatienceSeconds = 280;

/// Not a runtime_error, which the monkey takes for a refusal when it asks for a run.
struct BrokenRule : std::logic_error {
    using std::logic_error::logic_error;
};

// An unset object passes. A NaN or infinite component in either vector carries through the sum
// into the length, so one test covers all six numbers.
void checkPlace(SceneObject object) {
    if (object && !std::isfinite(glm::length(object.position() + object.forward())))
        throw BrokenRule(fmt::format("the place or heading of {} is not a number", object.name()));
}

// Compared exactly and after every frame, so a balance and its save have to change within the same
// frame.
void checkBalance(const char* name, int shown, const std::string& key) {
    const int saved = ZUQ_Preference::getInstance()->_Get(key, shown);
    if (shown != saved)
        throw BrokenRule(fmt::format("the player has {} {}, the save {}", shown, name, saved));
}

bool isOneOf(int screen, std::initializer_list<int> screens) {
    return std::ranges::count(screens, screen) > 0;
}

/// A run that is paused, or was left, must not be heard from.
void checkThatRunsKeepToTheirScreens(int screenBefore) {
    const int screen = currentScreen();
    // Screen_None counts among a run's own screens because startChase ends up on it.
    if (ZUQ_Hero::isRunLive() && ZUQ_Hero::bMissionIntro &&
        !isOneOf(screen, {Screen_GameScreen, Screen_Tutorial, Screen_None}))
        throw BrokenRule("a run goes on behind this screen");

    // From these four screens neither an end screen nor Screen_None may follow directly. The home
    // screen is held only to the first half, since tapping the chase button leads from it to
    // Screen_None. So pause to game over throws and home to game over throws, but home to
    // Screen_None passes.
    const bool wasAway =
        isOneOf(screenBefore, {Screen_MapScreen, Screen_Menu, Screen_MissionInfoScreen, Screen_PauseScreen});
    const bool runHasEnded = isOneOf(
        screen, {Screen_SurviveScreen, Screen_LevelupScreen, Screen_GameOverScreen, Screen_MissionCompleted});
    if ((wasAway && (runHasEnded || screen == Screen_None)) ||
        (screenBefore == Screen_HomeScreen && runHasEnded))
        throw BrokenRule(fmt::format("a run ended behind screen {}", screenBefore));
}

void checkRules() {
    if (!platform::engine::faults().empty()) throw BrokenRule(platform::engine::faults().front());
    for (SceneObject object :
         {hero().player, hero()._MainCam, ZUQ_AIPlayer::AI_Player, ZUQ_SurpriseAIplayer::SurpriseAI})
        checkPlace(object);

    // One minimum covers the sign of all four balances. Lives are checked for their sign only, the
    // other three also against the save.
    const Progress progress = Progress::current();
    if (std::min({progress.coins, progress.keys, progress.spins, progress.lives}) < 0)
        throw BrokenRule("a balance is negative: " + progress.text());
    checkBalance("coins", progress.coins, ZUQ_Constants::playerPref_TotCoins);
    checkBalance("keys", progress.keys, ZUQ_Constants::playerPref_TotKeyCount);
    checkBalance("spins", progress.spins, ZUQ_Constants::playerPref_SpinCount);
}

// Lives for the whole session, while deedFrames is set back between deeds by the loop in
// playAsMonkey. The sets hold views, not copies, so the names behind them must outlive the Watch.
struct Watch {
    int frames = 0, runFrames = 0, deedFrames = 0;
    int screen = currentScreen();
    std::set<std::string_view> screens, windows;

    double minutes() const { return static_cast<double>(frames) / kFramesInAMinute; }

    void afterFrame() {
        checkRules();
        // The exchange hands over the screen of the frame before and stores the present one for
        // the next call.
        checkThatRunsKeepToTheirScreens(std::exchange(screen, currentScreen()));
        // The limit is 30 * 3600 = 108000 frames for a single deed, and the frame after that
        // throws.
        if (++deedFrames > kLongestDeedMinutes * kFramesInAMinute) throw BrokenRule("time stands still");
        screens.insert(screenName());
        for (std::string_view window : openWindows()) windows.insert(window);
        runFrames += currentScreen() == Screen_GameScreen;
        if (++frames % kFramesInAMinute != 0) return;
        // Each call replaces the pending alarm, so the process is killed by SIGALRM only if a
        // whole game minute fails to finish in time.
        alarm(kPatienceSeconds);
        std::cout << fmt::format("minute {:.0f}: {}; {}; {} objects", minutes(), whereabouts(),
                                 Progress::current().text(), platform::engine::sceneObjectCount())
                  << std::endl;
    }
};

}  // namespace

// Returns true if no rule broke. A game that never starts throws to the caller instead of counting
// as a fault.
bool playAsMonkey(const Options& options, double minutes) {
    alarm(kPatienceSeconds);
    GameDriver game(options);
    // The seed picks the mix of conditions: 4 gives the fortune alone, 3 the daily challenges
    // alone, 6 both and 5 neither. A profile loaded from a folder is never granted the fortune.
    if (options.seed % 2 == 0 && options.dataFolder.empty()) grantFortune();
    if (options.seed % 3 == 0) platform::config::set("dailyChallenges", "true");
    game.launch();
    if (!game.waitUntil(hasStarted, 30)) throw std::runtime_error("the game never starts");

    Watch watch;
    // Set only after the start, so the frames of launching are neither judged nor counted. What
    // the hook throws comes up through the monkey's deed to the catch below.
    game.afterFrame = [&] { watch.afterFrame(); };
    Monkey monkey(game);
    int faults = 0;
    try {
        // The time is tested only between deeds, so the last one may run past the limit. The reset
        // also runs after the last deed, which gives returnHome a full allowance.
        for (; watch.minutes() < minutes; watch.deedFrames = 0) monkey.act();
        monkey.returnHome();
    } catch (const std::exception& error) {
        ++faults;
        for (const std::string& deed : monkey.trail()) std::cout << deed << '\n';
        std::cout << "FAULT on " << whereabouts() << ": " << error.what() << '\n' << describeState() << '\n';
    }
    // Printed after a fault too. Both minute counts are cut to whole minutes, so 5400 frames of
    // running show as 1.
    std::cout << platform::Json{{"minutes", static_cast<int>(watch.minutes())},
                                {"screens_seen", watch.screens.size()},
                                {"faults", faults},
                                {"minutes_running", watch.runFrames / kFramesInAMinute},
                                {"screens", watch.screens},
                                {"windows", watch.windows}}
              << std::endl;
    return faults == 0;
}

}  // namespace playtest
