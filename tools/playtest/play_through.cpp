/*
 * Lets the autopilot play whole levels and chases, hands each one to runInOwnProcesses and judges
 * the collected JSON. A run boots a fresh profile, starts the level or chase and goes through
 * playRun, which returns a result or throws. A result without the expected keys counts as not won
 * and nothing caught, so a failed run still weighs in the verdict.
 */
#include "playtest/play_through.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/hero.h"
#include "platform/clock.h"
#include "playtest/autopilot.h"
#include "playtest/game_state.h"
#include "playtest/navigation.h"
#include "playtest/own_process.h"
#include "run/path_info.h"
#include "screens/screen_modes.h"

namespace playtest {
namespace {

using platform::Json;
using Outcome = Autopilot::Outcome;

constexpr int kTries = 3;
constexpr int kHandMadeLevels = 35;
constexpr int kRobberCount = 10;
constexpr double kLongestLevelSeconds = 900, kLongestChaseSeconds = 3600;

/// Plays the run that has been started, and says how and where it ended.
Json playRun(GameDriver& game, double seconds) {
    const float start = platform::gameTime();
    Json falls = Json::array();
    // Notes a fall only in the frame where bGameOver turns from false to true: exchange stores the
    // new value and returns the old. Starting from true keeps a game over left from an earlier try
    // from being counted at once.
    game.afterFrame = [&, wasOver = true]() mutable {
        const ZUQ_PathInfo& walker = *hero().PlayerObj;
        if (!std::exchange(wasOver, ZUQ_Hero::bGameOver) && wasOver && !ZUQ_Hero::bLevelUp &&
            !hero().bMissionCompleted)
            falls.push_back(fmt::format("{:.0f} s, path {} at {:.1f}, energy {:.2f}",
                                        platform::gameTime() - start, walker.currentPathIndex,
                                        walker.fDistFrmStrtPnt, walker.nEnergyMeter));
    };
    const Outcome outcome = Autopilot(game).play(seconds);
    // The callback refers to locals of this function, so it must not outlive the call.
    game.afterFrame = nullptr;
    // A recorded engine fault fails even a run that was won.
    if (!platform::engine::faults().empty()) throw std::runtime_error(platform::engine::faults().front());
    if (outcome == Outcome::Stuck || outcome == Outcome::OutOfTime)
        throw std::runtime_error(fmt::format("{}: {}", Autopilot::nameOf(outcome), describeState()));
    return {{"won", outcome == Outcome::Won},
            {"seconds", static_cast<int>(platform::gameTime() - start)},
            {"falls", falls}};
}

Json playLevel(const Options& options, int number) {
    GameDriver game(freshProfile(options, number));
    bootToHome(game);
    Json result;
    int tries = 0;
    do {
        // If the game already shows the mission info screen, the level is not started again from
        // here. Only the last try's result is kept, with the falls of that try alone.
        if (currentScreen() != Screen_MissionInfoScreen) startLevel(game, number);
        result = playRun(game, kLongestLevelSeconds);
    } while (++tries < kTries && !result["won"]);
    result.update({{"tries", tries},
                   {"kind", hero().pMissionData.nMissionType},
                   {"target", hero().pMissionData.nTargetCount}});
    return result;
}

Json playChase(const Options& options, int number) {
    GameDriver game(freshProfile(options, number));
    bootToHome(game);
    startChase(game);
    Json result = playRun(game, kLongestChaseSeconds);
    result["caught"] = result["won"] ? kRobberCount : hero().nAIPlayerIndex;
    result["score"] = hero().nScore_Current;
    return result;
}

}  // namespace

bool playMissions(const Options& options, int from, int to) {
    const auto results = runInOwnProcesses(from, to, [&](int number) { return playLevel(options, number); });
    std::vector<int> lost;
    for (int number = from; number <= to; ++number)
        if (!results[number - from].value("won", false)) lost.push_back(number);
    const int stuck = countErrors(results);
    std::cout << Json{{"levels", results.size()},
                      {"won", results.size() - lost.size()},
                      {"stuck", stuck},
                      {"lost", lost}}
              << std::endl;

    // Counts the levels past the hand-made ones: for 30 to 75 that is 75 - 35 = 40, so two losses
    // pass (2 * 20 = 40) and three do not. Losses were gathered in rising order, so the front of
    // the list shows whether a hand-made level is among them.
    const int generated = std::max(to - std::max(from - 1, kHandMadeLevels), 0);
    return stuck == 0 &&
           (lost.empty() || (lost.front() > kHandMadeLevels && std::ssize(lost) * 20 <= generated));
}

bool playChases(const Options& options, int runs) {
    const auto results = runInOwnProcesses(1, runs, [&](int number) { return playChase(options, number); });
    int mostCaught = 0;
    for (const Json& result : results) mostCaught = std::max(mostCaught, result.value("caught", 0));
    const int stuck = countErrors(results);
    std::cout << Json{{"runs", runs}, {"most_caught", mostCaught}, {"stuck", stuck}} << std::endl;
    return stuck == 0 && (runs < 10 || mostCaught == kRobberCount);
}

}  // namespace playtest
