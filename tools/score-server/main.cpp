#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/text.h"
#include "score-server/score_server.h"

namespace {

constexpr const char* kUsage = "Usage: score-server --port N --db FILE [--listen ADDRESS] [--config FILE]";

int fail(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    return 1;
}

std::string readSalt(const std::string& configFile) {
    const auto config = nlohmann::json::parse(std::ifstream(configFile), nullptr, false);
    const auto salt = config.find("scoreSalt");
    return salt != config.end() && salt->is_string() ? salt->get<std::string>() : "";
}

/// As many connections as the system lets the process have.
void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// Blocks the signals that stop the server, so that only `waitForStop` sees them.
sigset_t stoppingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void waitForStop(const sigset_t& signals) {
    int signal = 0;
    while (sigwait(&signals, &signal) != 0) continue;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::map<std::string, std::string> options{{"--port", ""},
                                               {"--db", ""},
                                               {"--listen", "127.0.0.1"},
                                               {"--config", programFolder / "assets/config.json"}};
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 == argc || !options.contains(argv[i])) return fail(kUsage);
        options[argv[i]] = argv[i + 1];
    }
    const int port = platform::parseInt(options["--port"]).value_or(0);
    if (port < 1 || port > 65535 || options["--db"].empty()) return fail(kUsage);
    const std::string salt = readSalt(options["--config"]);
    if (salt.empty()) return fail(fmt::format("{} gives no scoreSalt.", options["--config"]));

    // The database is set up here and then used on the server's thread only, never on two at once:
    // SQLite need not lock around each call, nor count the memory it takes.
    sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // Threads started from here on inherit the blocked signals.
    const sigset_t signals = stoppingSignals();
    raiseDescriptorLimit();
    ScoreServer server(options["--db"], salt);
    if (!server.reachesTheFile() || !server.isWorking())
        return fail(
            fmt::format("{} cannot be written: another program holds it, the disk is full or read-only, "
                        "or the file is damaged and cannot be moved aside. Scores posted now would be "
                        "lost, so the server does not start.",
                        options["--db"]));
    if (!server.start(options["--listen"], port))
        return fail(fmt::format("Cannot listen on {}:{}.", options["--listen"], port));
    fmt::print(stderr, "Serving scores on http://{}:{}\n", options["--listen"], port);
    waitForStop(signals);
    server.stop();
    return 0;
}
