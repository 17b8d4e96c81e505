// Each life of the game numbers its frames, saves the number with the frame and reports it down a
// pipe. So the next life can tell which frame its save is from, and what ought to be in it.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "platform/json.h"
#include "platform/preferences.h"
#include "playtest/abuse.h"
#include "playtest/game_state.h"
#include "playtest/monkey.h"
#include "playtest/progress.h"

namespace playtest {
namespace {

constexpr const char* kFrameKey = "playtest frame";
constexpr int kLongestLifeFrames = 1800, kLongestWaitFrames = 7200;

struct Report {
    int frame = 0;
    Progress progress{};
};

/// The first report is of the save as found, the others of finished frames.
[[noreturn]] void live(const Options& options, int pipe) {
    const auto send = [=](int frame) {
        const Report report{frame, Progress::current()};
        if (write(pipe, &report, sizeof report) != sizeof report) _exit(EXIT_FAILURE);
    };
    try {
        GameDriver game(options);
        int frame = platform::preferences::getInt(kFrameKey);
        if (frame == 0) grantFortune();
        game.launch();
        game.waitUntil(hasStarted, 30);
        send(frame);

        platform::preferences::setInt(kFrameKey, ++frame);
        game.afterFrame = [&] {
            if (platform::engine::isInBackground()) return;
            if (!platform::engine::faults().empty()) _exit(EXIT_FAILURE);
            send(frame);
            platform::preferences::setInt(kFrameKey, ++frame);
        };
        Monkey monkey(game);
        options.seed % 2 == 0 ? monkey.startSomeRun() : monkey.goShopping();
        while (true) monkey.act();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    }
    _exit(EXIT_FAILURE);
}

struct Life {
    Report found, last;
    bool wasKilled = false;
};

Life liveAndDie(const Options& options, platform::Random& random) {
    int ends[2];
    std::fflush(nullptr);
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        close(ends[0]);
        live(options, ends[1]);
    }
    close(ends[1]);

    Life life;
    const auto receive = [&] { return read(ends[0], &life.last, sizeof life.last) == sizeof life.last; };
    receive();
    life.found = life.last;
    // Every other life lasts until something is won or spent, when there is most to lose.
    const bool awaitsChange = random.range(0, 2) == 0;
    for (int left = awaitsChange ? kLongestWaitFrames : random.range(1, kLongestLifeFrames); left > 0; --left)
        if (!receive() || (awaitsChange && life.last.progress != life.found.progress)) break;
    // Or the blow would always fall early in a frame.
    usleep(random.range(0, 3000));
    kill(child, SIGKILL);
    while (receive()) continue;
    close(ends[0]);

    int status = 0;
    waitpid(child, &status, 0);
    life.wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return life;
}

/// Empty if nothing is.
std::string whatIsLost(const Report& last, Report found) {
    // A frame can be saved and yet not live to report it.
    if (found.frame == last.frame + 1) return "";
    if (found.frame != last.frame) return fmt::format("saved frame {}, found {}", last.frame, found.frame);

    // Lives and the free spin also come by themselves.
    found.progress.lives = std::min(found.progress.lives, last.progress.lives);
    if (last.progress.spins == 0) found.progress.spins = 0;
    if (found.progress == last.progress) return "";
    return fmt::format("had {}; found {}", last.progress.text(), found.progress.text());
}

int countSetAside(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        count += file.path().extension().string().starts_with(".damaged");
    return count;
}

}  // namespace

bool survivesKills(const Options& options, int kills) {
    constexpr double kSecondsBetweenLives = 600;
    Options profile = options;
    profile.dataFolder = makeTemporaryFolder();
    platform::Random random(options.seed);
    profile.seed *= 100'003;

    Report last = liveAndDie(profile, random).last;
    int faults = 0, compared = 0;
    for (int number = 1; number <= kills; ++number) {
        ++profile.seed;
        profile.utc += kSecondsBetweenLives;
        const Life life = liveAndDie(profile, random);
        const std::string fault = life.wasKilled ? whatIsLost(last, life.found) : "the game ended by itself";
        faults += !fault.empty();
        compared += life.found.frame == last.frame;
        std::cout << fmt::format("kill {} after frame {}: {}", number, last.frame,
                                 fault.empty() ? life.found.progress.text() : "FAULT: " + fault)
                  << std::endl;
        last = life.last;
    }
    faults += countSetAside(profile.dataFolder);
    std::filesystem::remove_all(profile.dataFolder);
    std::cout << platform::Json{{"kills", kills}, {"compared", compared}, {"faults", faults}} << std::endl;
    return faults == 0;
}

}  // namespace playtest
