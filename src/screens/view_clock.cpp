/*
 * Gives the game view its clock, as the time since one fixed date, in seconds or minutes.
 */
#include "platform/clock.h"
#include "ui/game_view.h"

namespace {

constexpr platform::Date June2017{2017, 6, 20};

}  // namespace

std::int64_t ZUQ_GameView::currentTimeSecs() {
    return static_cast<std::int64_t>(platform::utcSecondsSince(June2017));
}

float ZUQ_GameView::currentTimeMins() {
    return static_cast<float>(platform::utcSecondsSince(June2017) / 60);
}
