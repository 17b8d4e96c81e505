#pragma once

// The autopilot's short-term thinking: what lies in each lane over the next moments, and the best
// way through it.

#include <array>

namespace playtest {

inline constexpr float kSlotSeconds = 0.05f;
inline constexpr int kSlotCount = 36;
inline constexpr int kLaneCount = 3;

enum class Pose { Running, Jumping, Sliding };

/// One lane during one slot of time: what being there in each pose is worth.
struct Cell {
    std::array<float, 3> worth{};

    float& in(Pose pose) { return worth[static_cast<int>(pose)]; }
    float in(Pose pose) const { return worth[static_cast<int>(pose)]; }
};

inline constexpr float kCrash = -10000;

struct Outlook {
    std::array<std::array<Cell, kLaneCount>, kSlotCount> cells;
    /// Near a junction a sideways swipe would be a turn.
    std::array<bool, kSlotCount> keepLane{};

    int lane = 1;  ///< 0 is the left one
    Pose pose = Pose::Running;
    int poseSlots = 0;   ///< how long the jump or slide has lasted
    int clearSlots = 0;  ///< how long after its start one still clears things
    int busySlots = 0;   ///< and how long until it can be repeated
};

enum class Move { None, Left, Right, Jump, Slide };

/// The move to make now.
Move bestMove(const Outlook& outlook);
/// Nothing needs a move for that many slots.
bool isCalm(const Outlook& outlook, int slots);

}  // namespace playtest
