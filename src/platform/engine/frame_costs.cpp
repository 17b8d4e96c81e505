/*
 * Keeps one zeroed set of costs per thread, made when first used.
 */
#include "platform/engine/frame_costs.h"

namespace platform::engine {

FrameCosts& frameCosts() {
    thread_local FrameCosts costs;
    return costs;
}

}  // namespace platform::engine
