#include "ui/lable.h"

#include "platform/behaviour.h"
#include "platform/engine/asset_files.h"
#include "support/fixtures.h"

using namespace platform;

namespace {

struct Painter : Behaviour {
    void onGui() override { paint(); }
    std::function<void()> paint;
};

/// A window far smaller than a phone's, where an outline must keep its width all the same.
struct Label : PlatformTest {
    Label() : PlatformTest({.width = 160, .height = 60}) {}

    /// The columns, from the left, in which the middle row shows that colour.
    std::pair<int, int> spanOf(Color color) {
        game.screenshot(game.options().dataFolder / "shot.png");
        const Texture shot = Texture::decode(engine::readFile(game.options().dataFolder / "shot.png"));
        int first = -1, last = -1;
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, shot.height() / 2) == color) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
};

TEST_F(Label, OutlinesAndShadowsAreWholePixelsInASmallWindow) {
    constexpr float kStroke = 4;
    const ZUQ_Lable lable;
    const Rect rect{0, 0, 160, 60};
    auto* painter = createObject().add<Painter>().get();

    painter->paint = [&] {
        lable.DrawLable(rect, "I", {}, 40, colors::kWhite, TextAnchor::MiddleCenter, false, 0, 0, 0);
    };
    const auto [fillLeft, fillRight] = spanOf(colors::kWhite);
    ASSERT_GE(fillLeft, 0);

    painter->paint = [&] {
        lable.DrawLable(rect, "I", {}, 40, TextAnchor::MiddleCenter, false, colors::kWhite, kStroke,
                        colors::kRed, Vec2(kStroke, 0), colors::kBlue);
    };
    const auto [strokeLeft, strokeRight] = spanOf(colors::kRed);
    const auto [shadowLeft, shadowRight] = spanOf(colors::kBlue);
    EXPECT_NEAR(fillLeft - strokeLeft, kStroke, 1.5);
    // The shadow lies over the outline and under the last fill, so it shows only right of the fill.
    EXPECT_NEAR(shadowRight - fillRight, kStroke, 1.5);
    EXPECT_GE(shadowLeft, fillRight);
    EXPECT_LT(strokeRight, fillLeft);
}

}  // namespace
