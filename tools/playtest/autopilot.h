#pragma once

#include "playtest/game_driver.h"

namespace playtest {

/// Plays like a good player: it reads the game's state, but acts only through touches, five a
/// second at the most.
class Autopilot {
public:
    enum class Outcome { Won, Lost, OutOfTime, Stuck };
    static const char* nameOf(Outcome outcome);

    explicit Autopilot(GameDriver& game) : game_(game) {}

    /// Plays until a result screen, or until a crash sends a tutorial level back to its start.
    /// It pays keys for a revive while it can.
    Outcome play(double seconds);

private:
    void step();
    void run();
    void swipe(Swipe direction);
    void tap(platform::Vec2 position);
    bool canGesture() const;
    bool isStuck();

    GameDriver& game_;
    int lastGestureFrame_ = -1000;
    // The last sign of life
    int screen_ = -1;
    platform::Vec3 place_;
    float movedAt_ = 0;
};

}  // namespace playtest
