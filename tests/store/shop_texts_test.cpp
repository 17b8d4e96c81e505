#include <algorithm>
#include <memory>

#include "core/constants.h"
#include "core/hero.h"
#include "core/translator.h"
#include "platform/assets.h"
#include "platform/gui.h"
#include "platform/text.h"
#include "store/shop.h"
#include "support/languages.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace gui = platform::gui;

namespace {

using View = ZUQ_GameView;

using ShopTexts = GameOnPhone;

/// The digit that takes the most room at that size, so that a row of it is the widest amount.
char widestDigit(const platform::TextStyle& style) {
    const std::string digits = "0123456789";
    return *std::ranges::max_element(
        digits, {}, [&](char digit) { return gui::measure(std::string(1, digit), style).x; });
}

/// The digits of the dearest boost step paid in that currency: no shortfall has more.
int mostDigitsOfAPrice(Currency currency) {
    std::size_t digits = 0;
    for (const ZUQ_PurchaseItemsData& boost : hero().pPurchaseItemsData_Boost)
        if (boost.priceNotationImg == iconOf(currency))
            for (const ZUQ_UpgradeData& step : boost.pZUQ_UpgradeData)
                digits = std::max(
                    digits,
                    std::to_string(platform::parseInt(platform::replaced(step.Amount, ",", "")).value())
                        .size());
    return static_cast<int>(digits);
}

TEST_P(ShopTexts, TheUpgradeAlertsFirstLineStaysInsideTheBoardsFrameForAnyShortfall) {
    // The board is 280 wide and its cream frame 7; the line is centred 2 right of the board's middle.
    constexpr float kBoardWidth = 280, kFrameWidth = 7, kLineOffset = 2;
    constexpr float kRoomEachSide = kBoardWidth / 2 - kFrameWidth - kLineOffset;
    constexpr float kOutlinePixels = 1;

    const platform::TextStyle style{.fontSize = fontPixels(20)};
    ASSERT_EQ(mostDigitsOfAPrice(Currency_Coins), 7);
    for (int language = 0; language < languageCount(); ++language) {
        speak(language);
        for (const Currency currency : {Currency_Lives, Currency_Keys, Currency_Coins}) {
            const std::string widest(mostDigitsOfAPrice(currency), widestDigit(style));
            for (const std::string& amount : {std::string("1"), widest}) {
                const std::string line = shortfallLine(currency, amount);
                const float halfWidth = gui::measure(line, style).x / 2 + kOutlinePixels;
                EXPECT_LE(halfWidth, sx(kRoomEachSide)) << line;
            }
        }
    }
}

TEST_P(ShopTexts, EveryBoostStepsDescriptionFitsItsRowAboveTheLevelBar) {
    // From this length on the row lowers the level bar, to make room for a second line.
    constexpr int kLettersForTwoLines = 37;
    constexpr float kWidth = 150;

    const platform::TextStyle style{.fontSize = fontPixels(8), .wordWrap = true};
    const float lineHeight = gui::measureHeight("A", style, sx(kWidth));
    for (int language = 0; language < languageCount(); ++language) {
        speak(language);
        for (const ZUQ_PurchaseItemsData& boost : hero().pPurchaseItemsData_Boost) {
            for (const ZUQ_UpgradeData& step : boost.pZUQ_UpgradeData) {
                const std::string& text = step.Description;
                const float lines = gui::measureHeight(text, style, sx(kWidth)) / lineHeight;
                EXPECT_LE(lines, platform::textLength(text) >= kLettersForTwoLines ? 2 : 1) << text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ShopTexts, testing::ValuesIn(kPhoneScreens), [](const auto& screen) {
    return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
});

}  // namespace
