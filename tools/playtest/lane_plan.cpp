/*
 * Finds the best next move by searching the coming time slots, with the worth of each situation
 * remembered. bestFrom() compares the moves through worthOf(); each one ends in carryOn(), which
 * adds up the cells passed and asks worthFrom() for the rest. That in turn looks the answer up or
 * calls bestFrom() for a later slot. The recursion ends because a permitted move uses up at least
 * one slot.
 */
#include "playtest/lane_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace playtest {
namespace {

// How long a jump or slide commits the runner before the next decision: 4 slots are 0.2 s.
constexpr int kGestureSlots = 4;
constexpr int kLaneChangeSlots = 5;
constexpr int kTakeOffSlots = 2;
// Also the size of the last index of the table of known worths, so carryOn() ends a pose before
// its count gets this far.
constexpr int kMostPoseSlots = 32;
// Keeps the runner from fidgeting: a gesture worth 1.3 loses to carrying on at 1.0, as only 0.9 is
// left of it.
constexpr float kGestureCost = 0.4f;
/// Each slot counts a little less than the one before, since there is more time to think again.
constexpr float kPatience = 0.985f;
/// The share of a near miss's cost that is paid for cutting a jump or a slide fine.
constexpr float kCloseShave = 0.001f;
constexpr float kImpossible = -std::numeric_limits<float>::infinity();

struct Runner {
    int slot, lane;
    Pose pose;
    int poseSlots;
};

/// Searches every series of moves, remembering the worth of each situation it has met.
class Planner {
public:
    // NAN marks a situation not yet worked out, since zero is a real answer.
    explicit Planner(const Outlook& outlook)
        : outlook_(outlook), known_(kSlotCount * kLaneCount * 3 * kMostPoseSlots, NAN) {}

    std::pair<Move, float> bestFrom(const Runner& runner) {
        std::pair best{Move::None, worthOf(Move::None, runner)};
        for (Move move : {Move::Left, Move::Right, Move::Jump, Move::Slide})
            if (const float worth = worthOf(move, runner) - kGestureCost; worth > best.second)
                best = {move, worth};
        return best;
    }

private:
    float worthOf(Move move, const Runner& runner) {
        switch (move) {
            case Move::Left: return changeLane(runner, runner.lane - 1);
            case Move::Right: return changeLane(runner, runner.lane + 1);
            case Move::Jump: return takePose(runner, Pose::Jumping);
            case Move::Slide: return takePose(runner, Pose::Sliding);
            default: return carryOn(runner, 1, runner.lane);
        }
    }

    float changeLane(const Runner& runner, int lane) {
        // Only the slot in which the swipe starts is asked about keepLane.
        if (lane < 0 || lane >= kLaneCount || outlook_.keepLane[runner.slot]) return kImpossible;
        return carryOn(runner, kLaneChangeSlots, lane);
    }

    float takePose(const Runner& runner, Pose pose) {
        // A pose cannot be repeated until it has ended, but a jump may cut a slide short and the
        // other way round.
        return runner.pose == pose ? kImpossible
                                   : carryOn({runner.slot, runner.lane, pose, 0}, kGestureSlots, runner.lane);
    }

    /// Runs on for some slots, ending in `lane`.
    float carryOn(Runner runner, int slots, int lane) {
        float total = 0, weight = 1;
        for (int i = 0; i < slots && runner.slot < kSlotCount; ++i, weight *= kPatience) {
            const float leaving = worthHere(runner, runner.lane), arriving = worthHere(runner, lane);
            // In a change from lane 0 to 1, the first slot counts lane 0, the next three the worse
            // of both, and the fifth lane 1.
            total += weight * (i == 0 ? leaving : i == slots - 1 ? arriving : std::min(leaving, arriving));
            ++runner.slot;
            if (runner.pose != Pose::Running &&
                ++runner.poseSlots >= std::min(outlook_.busySlots, kMostPoseSlots))
                runner = {runner.slot, runner.lane, Pose::Running, 0};
        }
        runner.lane = lane;
        // The rest is valued as if it began now and then discounted, so a remembered worth fits
        // whichever way led there. After five slots the weight is about 0.927.
        return total + weight * worthFrom(runner);
    }

    float worthHere(const Runner& runner, int lane) const {
        const Cell& cell = outlook_.cells[runner.slot][lane];
        if (runner.pose == Pose::Running) return cell.in(Pose::Running);
        const float posed = cell.in(runner.pose), worst = std::min(posed, cell.in(Pose::Running));
        // With clearSlots at 10, the pose counts fully from slot 3 to 9 and barely at 2 and 10.
        // Outside that the worse of posed and running counts. At the edges, a posed worth of 0
        // against a crash of -10000 gives -10.
        const int margin = std::min(runner.poseSlots - kTakeOffSlots, outlook_.clearSlots - runner.poseSlots);
        if (margin < 0) return worst;
        return margin == 0 ? posed + kCloseShave * (worst - posed) : posed;
    }

    float worthFrom(const Runner& runner) {
        if (runner.slot >= kSlotCount) return 0;
        const int situation = (runner.slot * kLaneCount + runner.lane) * 3 + static_cast<int>(runner.pose);
        // The reference outlives the recursion below because known_ is never resized.
        float& worth = known_[situation * kMostPoseSlots + runner.poseSlots];
        if (std::isnan(worth)) worth = bestFrom(runner).second;
        return worth;
    }

    const Outlook& outlook_;
    std::vector<float> known_;
};

}  // namespace

Move bestMove(const Outlook& outlook) {
    return Planner(outlook).bestFrom({0, outlook.lane, outlook.pose, outlook.poseSlots}).first;
}

bool isCalm(const Outlook& outlook, int slots) {
    // Looks at the present lane on foot only, and zero counts as calm. slots must not exceed
    // kSlotCount.
    return std::all_of(outlook.cells.begin(), outlook.cells.begin() + slots,
                       [&](const auto& lanes) { return lanes[outlook.lane].in(Pose::Running) >= 0; });
}

}  // namespace playtest
