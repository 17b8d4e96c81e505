/*
 * Shows a countdown card as an overlay and reports whether it ran to the end. Each update adds the
 * frame's time until the card is watched or closed, then queues the report and ends the card. One
 * flag, held from the card's constructor to its destructor, turns away a second card meanwhile.
 */
#include "platform/local/video_card.h"

#include <cmath>
#include <memory>

#include "platform/local/system_screen.h"
#include "platform/system.h"
#include "platform/task.h"

namespace platform::local {
namespace {

bool cardIsUp = false;

class VideoCard : public SystemScreen {
public:
    explicit VideoCard(std::function<void(bool)> onClosed) : onClosed_(std::move(onClosed)) {
        cardIsUp = true;
    }
    ~VideoCard() override { cardIsUp = false; }

    bool update(float seconds, std::span<const Touch> touches, bool backKey) override {
        shown_ += seconds;
        const bool watched = shown_ >= kVideoSeconds;
        // Time is tested first, so closing in the very frame that completes the countdown still
        // counts as watched.
        if (!watched && !isClosed(touches, backKey)) return true;

        // The task holds copies, so it does not need the card to outlive this call.
        callBetweenFrames([report = onClosed_, watched] { report(watched); });
        return false;
    }

    void draw() override {
        const float middle = screenHeight() / unit() / 2;
        // Rounding up shows 3 at 0.4 s and 1 until the end.
        const int secondsLeft = static_cast<int>(std::ceil(kVideoSeconds - shown_));
        drawPage();
        gui::fillRect(inPixels(8, middle - 30, 84, 60), kPanel);
        write(inPixels(8, middle - 25, 84, 10), "Video", colors::kWhite);
        write(inPixels(8, middle - 14, 84, 32), std::to_string(secondsLeft), kAccent);
        gui::fillRect(inPixels(14, middle + 22, 72, 2), kBackdrop);
        gui::fillRect(inPixels(14, middle + 22, 72 * shown_ / kVideoSeconds, 2), kAccent);
    }

private:
    std::function<void(bool)> onClosed_;
    float shown_ = 0;
};

}  // namespace

bool showVideoCard(std::function<void(bool watched)> onClosed) {
    if (cardIsUp) return false;
    engine::showOverlay(std::make_unique<VideoCard>(std::move(onClosed)));
    return true;
}

}  // namespace platform::local
