#pragma once

#include <functional>
#include <vector>

#include "platform/json.h"
#include "playtest/game_driver.h"

namespace playtest {

/// Runs `job` for each number from `first` to `last`, each in a process of its own, since the game
/// boots only once in a process, and several at a time. Each result is printed as it comes. A job that
/// throws or dies gives {"error": why}.
std::vector<platform::Json> runInOwnProcesses(int first, int last,
                                              const std::function<platform::Json(int)>& job);
/// How many of those jobs gave an error.
int countErrors(const std::vector<platform::Json>& results);

/// The options for the job numbered `number`: a fresh profile, with a seed of its own.
Options freshProfile(Options options, int number);

}  // namespace playtest
