/*
 * Reads a script line by line and runs each line's command against the game through a table of
 * handlers. A line is split into words; the first picks the handler, which takes its own arguments
 * from the rest, and anything left over is an error. Handlers report failure by throwing, and
 * runScript adds the line number and stops there.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/http.h"
#include "playtest/autopilot.h"
#include "playtest/game_state.h"
#include "playtest/navigation.h"
#include "playtest/words.h"

namespace playtest {
namespace {

constexpr double kDefaultPatienceSeconds = 30;
constexpr double kLongestRunSeconds = 1800;

platform::Vec2 takePosition(Words& words) {
    // Braces evaluate from left to right, so x is read before y; ordinary call arguments would not
    // promise that order.
    return {words.number(), words.number()};
}

template <class T>
T takeChoice(Words& words, const std::map<std::string, T>& choices) {
    const std::string word = words.text();
    // Checked first so that the message names the word, which the map's own exception need not do.
    if (!choices.contains(word)) throw std::invalid_argument("unknown word \"" + word + '"');
    return choices.at(word);
}

void until(GameDriver& game, Words& words) {
    const int screen = words.integer();
    if (!reachScreen(game, screen, words.numberOr(kDefaultPatienceSeconds)))
        throw std::runtime_error(fmt::format("timed out on screen {}", currentScreen()));
}

void drag(GameDriver& game, Words& words) {
    const platform::Vec2 from = takePosition(words), to = takePosition(words);
    game.drag(from, to, words.number());
}

void swipe(GameDriver& game, Words& words) {
    using enum Swipe;
    game.swipe(takeChoice<Swipe>(words, {{"left", Left}, {"right", Right}, {"up", Up}, {"down", Down}}));
}

void type(GameDriver& game, Words& words) {
    // The line was split at white space, so the words are joined with single spaces: two blanks in
    // the script become one.
    std::string text = words.text();
    while (!words.empty()) text += ' ' + words.text();
    game.type(text);
}

void online(GameDriver&, Words& words) {
    platform::http::setReachable(takeChoice<bool>(words, {{"on", true}, {"off", false}}));
}

void find(GameDriver& game, Words& words) {
    const platform::Vec2 place = findLevel(game, words.integer());
    // Whole numbers, in the order in which "tap" reads them.
    std::cout << fmt::format("{:.0f} {:.0f}", place.x, place.y) << std::endl;
}

void autoplay(GameDriver& game, Words& words) {
    const Autopilot::Outcome outcome = Autopilot(game).play(words.numberOr(kLongestRunSeconds));
    // Running out of time is an ordinary end here and is printed, whereas a run that is stuck
    // fails the line.
    if (outcome == Autopilot::Outcome::Stuck) throw std::runtime_error("the run neither ends nor moves on");
    std::cout << "autoplay: " << Autopilot::nameOf(outcome) << std::endl;
}

const std::map<std::string, void (*)(GameDriver&, Words&)> kCommands = {
    {"wait", [](GameDriver& game, Words& words) { game.wait(words.number()); }},
    {"until", until},
    {"tap", [](GameDriver& game, Words& words) { game.tap(takePosition(words)); }},
    {"drag", drag},
    {"swipe", swipe},
    {"back", [](GameDriver& game, Words&) { game.back(); }},
    {"type", type},
    {"background", [](GameDriver& game, Words&) { game.setInBackground(true); }},
    {"foreground", [](GameDriver& game, Words&) { game.setInBackground(false); }},
    {"online", online},
    {"home", [](GameDriver& game, Words&) { goHome(game); }},
    {"find", find},
    {"level", [](GameDriver& game, Words& words) { startLevel(game, words.integer()); }},
    {"chase", [](GameDriver& game, Words&) { startChase(game); }},
    {"autoplay", autoplay},
    {"shot", [](GameDriver& game, Words& words) { game.screenshot(words.text()); }},
    {"state", [](GameDriver&, Words&) { std::cout << describeState() << std::endl; }},
};

}  // namespace

void runScript(GameDriver& game, std::istream& script) {
    game.launch();
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        // Without a "#", find gives npos and substr keeps the whole line. Blank and comment lines
        // are skipped below but still counted.
        std::istringstream command(line.substr(0, line.find('#')));
        Words words(std::deque(std::istream_iterator<std::string>(command), {}));
        if (words.empty()) continue;
        try {
            takeChoice(words, kCommands)(game, words);
            // Checked after the command has run: "back 3" goes back and then fails.
            words.expectEnd();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", lineNumber, line, error.what()));
        }
    }
}

}  // namespace playtest
