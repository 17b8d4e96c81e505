// Measures score servers side by side under each flood, and how many requests a second they answer.

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "score-flood/flood_figures.h"
#include "score-flood/server_process.h"

namespace {

using namespace score_flood;
using namespace std::chrono_literals;

constexpr const char* kUsage =
    "Usage: score-flood [--runs N] [--seconds S] [--salt SALT] [--only TEXT] SERVER...\n"
    "Each SERVER is a score-server program, started afresh for each measure, or HOST:PORT,PID of one\n"
    "that runs already, whose scoreSalt --salt gives. --only measures the floods whose names hold TEXT.";

constexpr Flood kNoFlood{.name = "no flood", .kind = FloodKind::Idle, .connections = 0, .perAddress = 1};
constexpr int kThroughputExchanges = 2000;

struct Server {
    std::string name;
    std::optional<std::filesystem::path> program;  ///< or else it runs at `running`
    Target running{};
};

/// Measures a fresh process of the program, or the server that runs.
template <typename Measure>
auto measure(const Server& server, const std::string& salt, Measure measure) {
    if (!server.program) return measure(server.running);
    const ServerProcess process(*server.program, salt);
    if (!process.takesConnections()) throw std::runtime_error(fmt::format("{} does not start.", server.name));
    return measure(process.target());
}

std::optional<Server> readServer(const std::string& text, const std::string& salt) {
    if (std::filesystem::is_regular_file(text)) return Server{.name = text, .program = text};
    const std::size_t colon = text.rfind(':'), comma = text.find(',', colon);
    if (colon == std::string::npos || comma == std::string::npos) return std::nullopt;
    const std::optional<int> port = platform::parseInt(text.substr(colon + 1, comma - colon - 1));
    const std::optional<int> process = platform::parseInt(text.substr(comma + 1));
    Server server{.name = text, .running = {.address = {.sin_family = AF_INET}, .salt = salt}};
    if (!port || !process ||
        inet_pton(AF_INET, text.substr(0, colon).c_str(), &server.running.address.sin_addr) != 1)
        return std::nullopt;
    server.running.address.sin_port = htons(*port);
    server.running.process = *process;
    return server;
}

std::string loadAverage() {
    std::string one, five, fifteen;
    std::ifstream("/proc/loadavg") >> one >> five >> fifteen;
    return fmt::format("{} {} {}", one, five, fifteen);
}

template <typename Figure>
double medianOf(const std::vector<FloodFigures>& runs, Figure figure) {
    std::vector<double> values;
    for (const FloodFigures& run : runs) values.push_back(figure(run));
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Under the width of kHeading.
std::string cell(const std::vector<FloodFigures>& runs) {
    int failures = 0, requests = 0;
    for (const FloodFigures& run : runs) {
        failures += run.honest.failures;
        requests += run.honest.requests;
    }
    return fmt::format("{:>8.1f} {:>8.1f} {:>7.1f} {:>11} {:>5}",
                       medianOf(runs, [](auto& run) { return run.honest.median.count(); }),
                       medianOf(runs, [](auto& run) { return run.honest.longest.count(); }),
                       medianOf(runs, [](auto& run) { return run.peakMegabytes; }),
                       fmt::format("{}/{}", failures, requests),
                       medianOf(runs, [](auto& run) { return double(run.attackersOpen); }));
}

constexpr const char* kHeading = "  median      max    peak      failed  open";

}  // namespace

int main(int argc, char** argv) {
    int runs = 3, seconds = 8;
    std::string salt = "saltOfTheFloods", only;
    std::vector<std::string> serverTexts;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--runs" && hasValue) {
            runs = platform::parseInt(argv[++i]).value_or(0);
        } else if (argument == "--seconds" && hasValue) {
            seconds = platform::parseInt(argv[++i]).value_or(0);
        } else if (argument == "--salt" && hasValue) {
            salt = argv[++i];
        } else if (argument == "--only" && hasValue) {
            only = argv[++i];
        } else {
            serverTexts.push_back(argument);
        }
    }
    std::vector<Server> servers;
    for (const std::string& text : serverTexts)
        if (const std::optional<Server> server = readServer(text, salt)) servers.push_back(*server);
    if (runs < 1 || seconds < 1 || servers.empty() || servers.size() != serverTexts.size()) {
        fmt::print(stderr, "{}\n", kUsage);
        return 1;
    }
    allowAllDescriptors();

    const Schedule schedule{
        .settle = 2s, .play = {.period = std::chrono::seconds(seconds), .interval = 100ms, .patience = 5s}};
    std::vector<Flood> floods;
    for (const Flood& flood : {kNoFlood})
        if (std::string_view(flood.name).find(only) != std::string_view::npos) floods.push_back(flood);
    for (const Flood& flood : kFloods)
        if (std::string_view(flood.name).find(only) != std::string_view::npos) floods.push_back(flood);
    std::map<std::pair<int, int>, std::vector<FloodFigures>> figures;
    std::vector<std::vector<Throughput>> throughputs(servers.size());
    const std::string loadAtStart = loadAverage();
    for (int run = 0; run < runs; ++run) {
        for (int flood = 0; flood < std::ssize(floods); ++flood)
            for (int server = 0; server < std::ssize(servers); ++server) {
                fmt::print(stderr, "run {}, {}, {}\n", run + 1, floods[flood].name, servers[server].name);
                figures[{flood, server}].push_back(measure(servers[server], salt, [&](const Target& target) {
                    return measureFlood(target, floods[flood], schedule);
                }));
            }
        for (int server = 0; server < std::ssize(servers); ++server)
            throughputs[server].push_back(measure(servers[server], salt, [](const Target& target) {
                return measureThroughput(target, kThroughputExchanges);
            }));
    }

    fmt::print("Load average {} at the start, {} at the end. Medians of {} runs; failed requests in all.\n",
               loadAtStart, loadAverage(), runs);
    for (int server = 0; server < std::ssize(servers); ++server)
        fmt::print("{} = {}\n", char('A' + server), servers[server].name);
    fmt::print("{:<26}", "honest ms, server MiB");
    for (int server = 0; server < std::ssize(servers); ++server)
        fmt::print(" | {}{}", char('A' + server), kHeading);
    fmt::print("\n");
    for (int flood = 0; flood < std::ssize(floods); ++flood) {
        fmt::print("{:<26}", floods[flood].name);
        for (int server = 0; server < std::ssize(servers); ++server)
            fmt::print(" |  {}", cell(figures[{flood, server}]));
        fmt::print("\n");
    }
    const auto printThroughput = [&](const char* name, double Throughput::*figure) {
        fmt::print("{:<26}", name);
        for (const std::vector<Throughput>& server : throughputs) {
            std::vector<double> values;
            for (const Throughput& run : server) values.push_back(run.*figure);
            std::ranges::sort(values);
            fmt::print(" |  {:>8.0f}{:{}}", values[values.size() / 2], "", std::strlen(kHeading) - 8);
        }
        fmt::print("\n");
    };
    printThroughput("requests/s on a kept one", &Throughput::onKept);
    printThroughput("requests/s on new ones", &Throughput::onNew);
    return 0;
}
