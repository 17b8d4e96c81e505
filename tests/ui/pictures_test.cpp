/*
 * Draws bars, sprites and a missing picture inside a running game and checks the geometry they
 * report, not the pixels.
 */
#include "support/fixtures.h"
#include "ui/prograss_bar.h"
#include "ui/sprites.h"
#include "ui/textures.h"

namespace {

using Pictures = PlatformTest;

TEST_F(Pictures, BarsFillFromTheirSideAndNeverOverflow) {
    const Rect full{100, 200, 200, 100};
    const struct {
        FillDirection direction;
        float value;
        Rect filler;
    } cases[] = {
        {Fill_FromLeft, 1.5f, full},
        {Fill_FromLeft, -0.2f, {100, 200, 0, 100}},
        {Fill_FromRight, 0.25f, {250, 200, 50, 100}},
        {Fill_FromBottom, 0.25f, {100, 275, 200, 25}},
    };
    // A quarter from the right is 200 * 0.25 = 50 wide and starts at 100 + 200 - 50 = 250; values
    // outside 0 to 1 are held at the nearer limit.
    for (const auto& [direction, value, filler] : cases) {
        ZUQ_PrograssBar bar({}, full, {}, full, direction, 1, 1, {0, 0, 1, 1});
        bar.draw(value);
        EXPECT_EQ(bar.getFillerdimensions(), filler) << direction << " at " << value;
    }
}

TEST_F(Pictures, SpritesRunThroughTheirRowsFromTheTopAndLoop) {
    ZUQ_Sprites sprite({}, 0, 1, 2, 2, {});
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.frame();
            sprite.draw();
        }
        return Vec2{sprite.cropX, sprite.cropY};
    };
    // The counts add up to frames 20, 35 and 65. At 15 frames for each of the four cells these
    // show the second, the third and, after the loop at 60, the first again.
    EXPECT_EQ(play(20), Vec2(0.5f, 0.5f));
    EXPECT_EQ(play(15), Vec2(0, 0));
    EXPECT_EQ(play(30), Vec2(0, 0.5f));
}

TEST_F(Pictures, AMissingOneIsHarmlessAlsoInAMirror) {
    ZUQ_Textures cache;
    cache.LoadTexture("Images/UI/NoSuchPicture");
    EXPECT_FALSE(cache.Get_MirroredTexture(cache.GetTexture("Images/UI/NoSuchPicture")));
}

}  // namespace
