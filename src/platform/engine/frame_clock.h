#pragma once

#include <functional>

namespace platform::engine {

void startClock(std::function<double()> utcClock);
/// Opens a frame that really took `seconds`; engine time moves only if `running`.
void tickClock(double seconds, bool running);
/// The frame's length whatever the time scale.
float unscaledFrameTime();
/// Opens the next fixed step that this frame owes; false, and back to frame time, when there is none.
bool beginFixedStep();
void restartSceneClock();

}  // namespace platform::engine
