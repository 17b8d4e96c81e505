#pragma once

#include <functional>

namespace platform::device {

/// Opens the window, starts the engine, calls `launch` and runs frames until the player leaves.
/// Returns the program's exit status; a FatalError is printed and gives 1.
int runInWindow(const char* title, const std::function<void()>& launch);

}  // namespace platform::device
