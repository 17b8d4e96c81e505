/*
 * Draws with the gui functions into a window of 100 by 100, takes a screenshot and checks single
 * pixels of it. Other tests measure text, ask where lines may break, or decode pictures without
 * drawing at all. Painting happens in a behaviour's onGui, so draw only hands over the function
 * and reads the result from the saved picture.
 */
#include "platform/gui.h"

#include <set>

#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/engine/asset_files.h"
#include "platform/engine/line_breaks.h"
#include "platform/text.h"
#include "support/fixtures.h"

using namespace platform;

namespace {

struct Painter : Behaviour {
    void onGui() override { paint(); }
    std::function<void()> paint;
};

struct Gui : PlatformTest {
    Gui() : PlatformTest({.width = 100, .height = 100}) {}

    /// Draws a frame and gives the colour at a pixel from the top left.
    std::function<Color(int, int)> draw(std::function<void()> paint) {
        createObject().add<Painter>()->paint = std::move(paint);
        game.screenshot(game.options().dataFolder / "shot.png");
        const Texture shot = Texture::decode(engine::readFile(game.options().dataFolder / "shot.png"));
        // Texture rows count from the bottom, so row 0 from the top is row 99 here.
        return [shot](int x, int y) { return shot.pixel(x, 99 - y); };
    }
};

}  // namespace

TEST_F(Gui, TurnsClockwiseAndClipsInItsOwnSpace) {
    const auto at = draw([] {
        // The second argument scrolls the contents: a top edge at 15 appears at 5. Green thus
        // fills 0 to 20 across and 5 to 20 down, which leaves (10, 2) and (25, 10) black.
        gui::beginClip({0, 0, 20, 20}, {0, 10});
        gui::fillRect({0, 15, 50, 50}, colors::kGreen);
        gui::endClip();
        gui::rotateAround(90, {50, 50});
        // Lies to the right of the centre; a quarter turn clockwise puts it below, at 45 to 55
        // across and 60 to 90 down.
        gui::fillRect({60, 45, 30, 10}, colors::kRed);
    });
    EXPECT_EQ(at(50, 75), colors::kRed);
    EXPECT_EQ(at(10, 10), colors::kGreen);
    for (auto [x, y] : {std::pair{75, 50}, {10, 2}, {25, 10}}) EXPECT_EQ(at(x, y), colors::kBlack);
}

TEST_F(Gui, TextureCoordinatesStartBottomLeftAndRepeat) {
    Texture quarters(8, 8);
    // Colours the 4 by 4 pixels at the bottom left; the rest stays white.
    for (int i = 0; i < 16; ++i) quarters.setPixel(i % 4, i / 4, colors::kBlue);
    // A width of -1 mirrors the picture. At 75 across the coordinate is -0.75, which repeats as
    // 0.25 and so falls in the blue half.
    const auto at = draw([&] { gui::drawTexture({0, 0, 100, 100}, quarters, {0, 0, -1, 1}); });
    EXPECT_EQ(at(75, 75), colors::kBlue);
    EXPECT_EQ(at(25, 75), colors::kWhite);
    EXPECT_EQ(at(75, 25), colors::kWhite);
}

TEST_F(Gui, TagsTakeNoRoomAndChineseWrapsWithoutBlanks) {
    const TextStyle style{.fontSize = 20};
    EXPECT_EQ(gui::measure("<b>7</b> <color=yellow>m</color>", style), gui::measure("7 m", style));
    // Two characters of size 20 fit into 45 and a third does not, so six need three lines.
    EXPECT_FLOAT_EQ(gui::measureHeight("抓住那个小偷", style, 45), 3 * gui::measure("抓", style).y);
}

TEST_F(Gui, LinesBreakAfterABlankButNotAfterANoBreakSpace) {
    const TextStyle style{.fontSize = 20};
    // Room for all but the last two letters, so the final word has to move down. The no-break
    // space takes the 5 along with it.
    const float room = gui::measure("with 5 bottl", style).x;
    // The blank at the break adds nothing to the width of its line.
    EXPECT_THAT(gui::measureLines("with 5 bottles", style, room),
                testing::ElementsAre(gui::measure("with 5", style).x, gui::measure("bottles", style).x));
    EXPECT_THAT(gui::measureLines("with 5\u00A0bottles", style, room),
                testing::ElementsAre(gui::measure("with", style).x, gui::measure("5\u00A0bottles", style).x));
    EXPECT_EQ(gui::measure("5\u00A0bottles", style), gui::measure("5 bottles", style))
        << "it looks like a blank";
}

TEST_F(Gui, TextInksInItsOwnColourAndBlendsOnlyAtItsEdges) {
    const auto at = draw([] {
        gui::fillRect({0, 0, 100, 100}, colors::kWhite);
        gui::label({0, 0, 100, 100}, "HI",
                   {.fontSize = 60, .anchor = TextAnchor::MiddleCenter, .color = colors::kBlue});
    });
    int inked = 0, clear = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const Color color = at(x, y);
            // Between the white below and the blue of the ink, and nothing else.
            ASSERT_EQ(color.b, 1) << x << ", " << y;
            // With full blue and equal red and green, a colour can only be a mix of white and
            // blue. A dark or tinted fringe would fail here.
            ASSERT_EQ(color.r, color.g) << x << ", " << y;
            inked += color == colors::kBlue;
            clear += color == colors::kWhite;
        }
    // Both bounds are low, so they hold without knowing the exact shape of the letters.
    EXPECT_GT(inked, 200);
    EXPECT_GT(clear, 2000);
}

TEST(LineBreaks, KeepLatinWordsAndMarksWholeAndBreakChineseAnywhere) {
    // Each | is a place where a line may end, and there is no other.
    constexpr const char* kLines[] = {
        "Catch |the |robber, |fast! |Run-|up |(now)",
        "抓|住|劫|匪，|限|120|秒|内。",
        "他|说：|“快|跑！”|好|的……",
        "「抓|住」|（小|偷）、|《书》|【新】",
        "Level |5|关|卡 |OK",
    };
    for (const char* marked : kLines) {
        std::u32string text;
        std::set<std::size_t> breaks;
        // A mark is not added to the text but noted as the index of the character after it. In the
        // first line the first break is 6, between the blank and the t.
        for (const char32_t character : decodeUtf8(marked))
            character == U'|' ? void(breaks.insert(text.size())) : void(text += character);
        // Starts at 1 because a break needs a character on either side.
        for (std::size_t i = 1; i < text.size(); ++i)
            EXPECT_EQ(engine::canBreakBetween(text[i - 1], text[i]), breaks.contains(i))
                << marked << " before " << encodeUtf8(text.substr(i));
    }
}

TEST_F(Gui, BadBytesAreNoPicture) {
    const std::string png = engine::readFile(engine::assetFile("Images/AppIcon", ".png"));
    EXPECT_TRUE(Texture::decode(png));
    // The start of the file is intact, so looking at its signature alone would not be enough.
    EXPECT_FALSE(Texture::decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Texture::decode("<html>"));
}
