// The whole game without a window, on a virtual clock. See the README for its verbs.

#include <fstream>
#include <iostream>
#include <map>

#include "playtest/abuse.h"
#include "playtest/bench.h"
#include "playtest/pickup_clearance.h"
#include "playtest/play_through.h"
#include "playtest/script.h"
#include "playtest/soak.h"
#include "playtest/tour.h"
#include "playtest/words.h"

namespace playtest {
namespace {

// Printed after a wrong command line only. The 50 passes it names repeat kPasses in clearance(),
// so the two must change together.
constexpr const char* kUsage =
    R"(usage: playtest [--seed N] [--data DIR] [--size WxH] [--utc SECONDS] [--language NAME] VERB
  script FILE      carry out the commands in FILE ("-" reads standard input)
  tour DIR [LEG..] reach each screen and window by touches, and save its picture in DIR
  missions FROM TO play each level from a fresh profile, up to three times
  chase RUNS       play endless chases, each from a fresh profile
  clearance FROM TO [PASSES]
                   fill every street of each level PASSES times (50), and count what is laid
                   wrong: obstacles turned off their street, coins on coins, pickups on pickups
                   and pickups inside obstacles at the height they are shown; fails on any
  bench            time a drawn chase and the map; needs an idle machine
  soak MINUTES     play chases for that much game time, and watch the memory stay flat
  monkey MINUTES   touch anything at random for that much game time, and watch for faults
  kills COUNT      kill the game at random moments, and check the save that each next start finds
)";

// Must run before the verb is read, since run() takes the verb from the same words afterwards.
// What is not given keeps the default from Options.
Options takeOptions(Words& words) {
    Options options;
    if (auto seed = words.option("--seed")) options.seed = seed->integer();
    // Made absolute against the working directory of this moment.
    if (auto data = words.option("--data")) options.dataFolder = std::filesystem::absolute(data->text());
    if (auto utc = words.option("--utc")) options.utc = utc->number();
    if (auto language = words.option("--language")) options.language = language->text();
    if (auto size = words.option("--size")) {
        const auto pieces = platform::split(size->text(), 'x');
        // Wrapped in Words again so that each side is parsed like any other number: 720x1280 gives
        // 720, then 1280.
        Words sides({pieces.begin(), pieces.end()});
        options.width = sides.integer();
        options.height = sides.integer();
        // Being an invalid_argument, this brings up the usage text as well as the message.
        if (options.width < 1 || options.height < 1)
            throw std::invalid_argument("the size must be above zero");
    }
    return options;
}

bool script(const Options& options, Words& words) {
    const std::string name = words.text();
    // Checked before the game is built, so a stray word fails at once and not after a long run.
    // The other verbs with a fixed number of words do the same.
    words.expectEnd();
    std::ifstream file(name);
    // The stream does fail to open for "-", but it is then left unused in favour of standard
    // input.
    if (name != "-" && !file) throw std::runtime_error("cannot read " + name);
    GameDriver game(options);
    runScript(game, name == "-" ? std::cin : file);
    // A script passes when the engine has gathered no faults by its end, provided that nothing was
    // thrown on the way.
    return platform::engine::faults().empty();
}

// Takes whatever words remain as legs, which is why no expectEnd() follows. With none given,
// takeTour() gets an empty list.
bool tour(const Options& options, Words& words) {
    const std::string folder = words.text();
    std::vector<std::string> legs;
    while (!words.empty()) legs.push_back(words.text());
    return takeTour(options, folder, legs);
}

bool missions(const Options& options, Words& words) {
    // Declarators are evaluated from left to right, so the first word is surely `from`. As
    // arguments of one call the two reads would have no fixed order.
    const int from = words.integer(), to = words.integer();
    words.expectEnd();
    return playMissions(options, from, to);
}

bool chase(const Options& options, Words& words) {
    const int runs = words.integer();
    words.expectEnd();
    return playChases(options, runs);
}

bool clearance(const Options& options, Words& words) {
    constexpr int kPasses = 50;
    const int from = words.integer(), to = words.integer();
    // "clearance 3 5" makes 50 passes over levels 3 to 5, and "clearance 3 5 10" makes 10.
    const int passes = words.empty() ? kPasses : words.integer();
    words.expectEnd();
    return checkPickupClearance(options, from, to, passes);
}

bool monkey(const Options& options, Words& words) {
    const double minutes = words.number();
    words.expectEnd();
    return playAsMonkey(options, minutes);
}

bool soak(const Options& options, Words& words) {
    const double minutes = words.number();
    words.expectEnd();
    return watchMemory(options, minutes);
}

bool kills(const Options& options, Words& words) {
    const int count = words.integer();
    words.expectEnd();
    return survivesKills(options, count);
}

/// Each gives false when the game failed the test.
const std::map<std::string, bool (*)(const Options&, Words&)> kVerbs = {
    {"script", script},
    {"tour", tour},
    {"missions", missions},
    {"chase", chase},
    {"clearance", clearance},
    {"bench",
     [](const Options& options, Words& words) {
         // bench() takes no words, so this wrapper gives it the signature of the table and refuses
         // any that are left over.
         words.expectEnd();
         return bench(options);
     }},
    {"monkey", monkey},
    {"soak", soak},
    {"kills", kills},
};

// Works on its own copy of the words, which the options, the verb and the verb's function use up
// in that order.
bool run(Words words) {
    const Options options = takeOptions(words);
    const auto verb = kVerbs.find(words.text());
    if (verb == kVerbs.end()) throw std::invalid_argument("unknown verb");
    return verb->second(options, words);
}

}  // namespace
}  // namespace playtest

int main(int count, char** arguments) {
    try {
        // Skips the program's name. A verb that gives false ends in the same exit status as an
        // exception, but without a message from here.
        return playtest::run(playtest::Words({arguments + 1, arguments + count})) ? EXIT_SUCCESS
                                                                                  : EXIT_FAILURE;
    } catch (const std::invalid_argument& error) {
        // Must stand before the handler for std::exception, its base class, which would otherwise
        // catch this too and leave out the usage text.
        std::cerr << "playtest: " << error.what() << '\n' << playtest::kUsage;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
