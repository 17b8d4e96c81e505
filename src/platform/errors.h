#pragma once

#include <stdexcept>

namespace platform {

/// The game cannot go on: a missing or malformed asset, no display. The message, which names the
/// cause, is shown to the player and the program ends.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An empty handle was used. Like every other exception but FatalError, it ends the running
/// callback only: the frame loop logs it as a fault and goes on.
class EmptyHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace platform
