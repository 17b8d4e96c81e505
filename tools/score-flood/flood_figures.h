#pragma once

// What a flood does to the score server: to its honest player's requests and to its memory.

#include <sys/types.h>

#include <chrono>

#include "score-flood/floods.h"
#include "score-flood/honest_player.h"

namespace score_flood {

struct Schedule {
    std::chrono::milliseconds settle;  ///< of the flood alone, before the honest player starts
    HonestPlay play;
};

struct FloodFigures {
    HonestFigures honest;
    double peakMegabytes = 0;  ///< the server's most resident memory during the flood, in MiB
    int attackersOpen = 0;     ///< connections of the flood open when the player was done
};

/// Floods the target for the whole schedule, the honest player playing after the settling.
FloodFigures measureFlood(const Target& target, const Flood& flood, const Schedule& schedule);

/// The most resident memory of the process since it started, or since `forgetPeak`, in MiB. 0 if
/// it cannot be read.
double peakMegabytes(pid_t process);
/// Starts the peak over from the memory that the process holds now.
void forgetPeak(pid_t process);

}  // namespace score_flood
