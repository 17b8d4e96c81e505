#include "platform/clock.h"
#include "ui/game_view.h"

namespace {

double secondsSinceJune2017() {
    return platform::utcSecondsSince(2017, 6, 20);
}

}  // namespace

std::int64_t ZUQ_GameView::currentTimeSecs() {
    return static_cast<std::int64_t>(secondsSinceJune2017());
}

float ZUQ_GameView::currentTimeMins() {
    return static_cast<float>(secondsSinceJune2017() / 60);
}
