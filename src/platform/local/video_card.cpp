#include "platform/local/video_card.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/overlay.h"
#include "platform/gui.h"
#include "platform/system.h"
#include "platform/task.h"

namespace platform::local {
namespace {

constexpr Color kBackdrop = Color::fromBytes(12, 18, 38);
constexpr Color kPanel = Color::fromBytes(30, 52, 104);
constexpr Color kAccent = Color::fromBytes(255, 203, 56);

bool cardIsUp = false;

/// A rectangle in hundredths of the screen's width, placed from the middle of the screen.
Rect centred(float x, float y, float width, float height) {
    const float unit = screenWidth() / 100.0f;
    return {screenWidth() / 2.0f + x * unit, screenHeight() / 2.0f + y * unit, width * unit, height * unit};
}

Rect closeButton() {
    const float side = screenWidth() * 0.12f;
    return {screenWidth() - side * 1.3f, side * 0.3f, side, side};
}

void write(Rect rect, const std::string& text, Color color) {
    TextStyle style;
    style.fontSize = static_cast<int>(rect.height * 0.8f);
    style.anchor = TextAnchor::MiddleCenter;
    style.color = color;
    gui::label(rect, text, style);
}

class VideoCard : public engine::Overlay {
public:
    explicit VideoCard(std::function<void(bool)> onClosed) : onClosed_(std::move(onClosed)) {
        cardIsUp = true;
    }
    ~VideoCard() override { cardIsUp = false; }

    bool update(float seconds, std::span<const Touch> touches, bool backKey) override {
        shown_ += seconds;
        const bool watched = shown_ >= kVideoSeconds;
        if (!watched && !backKey && !closeTapped(touches)) return true;

        callBetweenFrames([report = onClosed_, watched] { report(watched); });
        return false;
    }

    void draw() override {
        gui::fillRect({0, 0, static_cast<float>(screenWidth()), static_cast<float>(screenHeight())},
                      kBackdrop);
        gui::fillRect(centred(-42, -30, 84, 60), kPanel);
        write(centred(-42, -25, 84, 10), "Video", colors::kWhite);
        const int secondsLeft = static_cast<int>(std::ceil(kVideoSeconds - shown_));
        write(centred(-42, -14, 84, 32), std::to_string(secondsLeft), kAccent);

        gui::fillRect(centred(-36, 22, 72, 2), kBackdrop);
        gui::fillRect(centred(-36, 22, 72 * shown_ / kVideoSeconds, 2), kAccent);

        gui::fillRect(closeButton(), kPanel);
        write(closeButton(), "×", colors::kWhite);
    }

private:
    bool closeTapped(std::span<const Touch> touches) {
        for (const Touch& touch : touches) {
            const bool inside = closeButton().contains({touch.position.x, screenHeight() - touch.position.y});
            if (touch.phase == Touch_Began) closePressed_ = inside;
            if (touch.phase == Touch_Ended && closePressed_ && inside) return true;
        }
        return false;
    }

    std::function<void(bool)> onClosed_;
    float shown_ = 0;
    bool closePressed_ = false;
};

}  // namespace

bool showVideoCard(std::function<void(bool watched)> onClosed) {
    if (cardIsUp) return false;
    engine::showOverlay(std::make_unique<VideoCard>(std::move(onClosed)));
    return true;
}

}  // namespace platform::local
