#include "score-flood/flood_figures.h"

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <thread>

namespace score_flood {

FloodFigures measureFlood(const Target& target, const Flood& flood, const Schedule& schedule) {
    forgetPeak(target.process);
    // Long enough for the player's last request to meet the flood still in place.
    const auto longest = schedule.settle + schedule.play.period + 2 * schedule.play.patience;
    const Attack attack(target, flood, longest);
    std::this_thread::sleep_for(schedule.settle);
    FloodFigures figures{.honest = playHonestly(target, schedule.play)};
    figures.attackersOpen = attack.openConnections();
    figures.peakMegabytes = peakMegabytes(target.process);
    return figures;
}

double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

void forgetPeak(pid_t process) {
    // The code that the kernel takes for starting the peak over.
    std::ofstream(fmt::format("/proc/{}/clear_refs", process)) << "5";
}

}  // namespace score_flood
