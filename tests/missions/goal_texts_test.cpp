#include <algorithm>
#include <vector>

#include "core/constants.h"
#include "missions/level_setup.h"
#include "platform/gui.h"
#include "support/languages.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace gui = platform::gui;

namespace {

/// A goal with a number, and the numbers that the generator gives it.
struct CountedGoal {
    int missionType, innerType;
    int lowest, highest;
};

std::vector<ZUQ_Missions> goalsOfEveryKind() {
    constexpr CountedGoal kCounted[] = {
        {MT_Challenges, CT_Kick, 1, 300},  {MT_Challenges, CT_Throw, 1, 300},
        {MT_Challenges, CT_Jump, 1, 300},  {MT_Challenges, CT_Slide, 1, 300},
        {MT_Catching, CT_Dist, 500, 2500}, {MT_Catching, CT_Time, 60, 300},
    };
    std::vector<ZUQ_Missions> goals;
    // Digits differ in width, so every number is tried.
    for (const CountedGoal& kind : kCounted) {
        for (int number = kind.lowest; number <= kind.highest; ++number) {
            ZUQ_Missions& goal = goals.emplace_back();
            goal.nMissionType = kind.missionType;
            goal.nChallengesInnerItemType = goal.nCatchingInnerItemType = kind.innerType;
            goal.nTargetCount = number;
        }
    }
    ZUQ_Missions& catchOnly = goals.emplace_back();
    catchOnly.nMissionType = MT_Catching;
    catchOnly.nCatchingInnerItemType = CT_Energy;
    for (const int type : {MT_WordFinding, MT_MultipleCollection}) goals.emplace_back().nMissionType = type;
    for (int item = Hat; item <= Necklace; ++item) {
        ZUQ_Missions& bringBack = goals.emplace_back();
        bringBack.nMissionType = MT_BringBackHere;
        bringBack.nBringBackItemInnerType = item;
    }
    return goals;
}

using Goals = GameOnPhone;

TEST_P(Goals, StayClearOfTheCalendarsDayBadgeAndGiftInEveryLanguage) {
    // A row's goal is centred in 170 from x 70, and wrapped there; the badge ends at 72 and the gift
    // starts at 238. A line should keep this far from each.
    constexpr float kTextX = 70, kTextWidth = 170, kBadgeEnd = 72, kGiftStart = 238;
    constexpr float kClearance = 3;
    constexpr float kWidestLine =
        2 *
        (std::min(kTextX + kTextWidth / 2 - kBadgeEnd, kGiftStart - kTextX - kTextWidth / 2) - kClearance);

    const platform::TextStyle style{.fontSize = ZUQ_GameView::fontSize_DChallenge_Title, .wordWrap = true};
    ASSERT_GT(style.fontSize, 0);
    for (int language = 0; language < languageCount(); ++language) {
        speak(language);
        // The calendar names a collection's items in words, for want of their picture.
        std::vector<std::string> texts = {ZUQ_Constants::CollectObjects};
        for (const ZUQ_Missions& goal : goalsOfEveryKind()) texts.push_back(level_setup::goalText(goal, ""));
        for (const std::string& text : texts) {
            for (const float line : gui::measureLines(text, style, sx(kTextWidth)))
                EXPECT_LE(line, sx(kWidestLine)) << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, Goals, testing::ValuesIn(kPhoneScreens), [](const auto& screen) {
    return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
});

}  // namespace
