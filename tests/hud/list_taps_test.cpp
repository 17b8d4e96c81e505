#include <functional>
#include <sstream>
#include <string>

#include "platform/config.h"
#include "playtest/navigation.h"
#include "store/daily_challenge_datas.h"
#include "support/balances.h"
#include "ui/game_view.h"

namespace {

using View = ZUQ_GameView;
using platform::Vec2;
using playtest::GameDriver;

void pressAndWait(GameDriver& game, const ZUQ_Button& button) {
    playtest::press(game, button);
    game.wait(2);
}

void logIn(GameDriver& game) {
    pressAndWait(game, View::But_HS_MailBox);
    pressAndWait(game, View::But_MailBox_FBConnect);
}

/// Opens the window in which a player with no lives asks his friends for some.
void askForLives(GameDriver& game) {
    logIn(game);
    setLives(0);
    pressAndWait(game, View::But_HS_Life);
    pressAndWait(game, View::But_NoLives_AskFriends);
}

std::string ticks(const std::vector<MailBoxAskSendInfo>& rows) {
    std::string marks;
    for (const MailBoxAskSendInfo& row : rows) marks += row.bCheckbox ? 'x' : '.';
    return marks;
}

/// A list whose rows answer taps, opened with a row's button in view.
struct TappedList {
    const char* name;
    std::function<void(GameDriver&)> open;
    Vec2 button;  ///< on that row's button
    Vec2 beside;  ///< in the list's view at the same height, but off the button
    float viewBottom;
    /// What a counted tap on the row would change.
    std::function<std::string()> state;
};

void PrintTo(const TappedList& list, std::ostream* out) {
    *out << list.name;
}

const TappedList kLists[] = {
    {"store boost",
     [](GameDriver& game) {
         pressAndWait(game, View::But_HS_Shop);
         pressAndWait(game, View::But_Boost);
     },
     {270, 185},
     {315, 185},
     377,
     [] {
         std::ostringstream shown;
         shown << Balances::now() << (View::bUpgradeAlert ? " alert" : "");
         return shown.str();
     }},
    {"daily challenge",
     [](GameDriver& game) {
         platform::config::set("dailyChallenges", "true");
         pressAndWait(game, View::But_HS_DailyChallenge);
         ZUQ_DailyChallengeDatas& today = hero().pZUQ_DailyChallenge.at(0);
         today = {1, "Won", DailyChallenge_RewardType::Spin, 2};
         today.bFinished = true;
     },
     {275, 140},
     {315, 140},
     390,
     [] {
         std::ostringstream shown;
         shown << Balances::now() << " on screen " << View::nScreenMode;
         return shown.str();
     }},
    {"mailbox",
     [](GameDriver& game) {
         askForLives(game);
         pressAndWait(game, View::But_AskLife_CheckAll);
         pressAndWait(game, View::But_AskLife_Accept);
         pressAndWait(game, View::But_HS_MailBox);
     },
     {240, 179},
     {275, 179},
     330.5f,
     [] { return ticks(View::listAskSend); }},
    {"send life",
     [](GameDriver& game) {
         logIn(game);
         pressAndWait(game, View::But_HS_SendLife);
     },
     {240, 179},
     {275, 179},
     330.5f,
     [] { return ticks(View::listSendLife); }},
    {"ask life", askForLives, {240, 179}, {275, 179}, 330.5f, [] { return ticks(View::listAskLife); }},
};

class ListTaps : public BootedGame, public testing::WithParamInterface<TappedList> {
protected:
    /// A touch that slides from beside the row's button onto it, never having begun on one.
    void slideOntoTheButton() {
        game.drag(GetParam().beside, GetParam().button, 0.2);
        game.wait(0.5);
    }
};

// A press belongs to the touch that made it: one carried off the list and lifted below it, or one
// that has already been counted, must not let a later touch that began beside the button count.
TEST_P(ListTaps, OnlyATouchThatBeganOnTheButtonCounts) {
    const TappedList& list = GetParam();
    list.open(game);
    game.wait(2);
    const std::string untouched = list.state();

    game.drag(list.button, {list.button.x, list.viewBottom + 40}, 0.5);
    game.wait(2);
    slideOntoTheButton();
    EXPECT_EQ(list.state(), untouched) << "after a press lifted below the list";

    const std::string beforeTap = list.state();
    game.tap(list.button);
    game.wait(0.5);
    EXPECT_NE(list.state(), beforeTap) << "a plain tap";
    if (View::bUpgradeAlert) pressAndWait(game, View::But_Upgrade_Cancel);

    const std::string beforeSlide = list.state();
    slideOntoTheButton();
    EXPECT_EQ(list.state(), beforeSlide) << "after a counted tap";
}

INSTANTIATE_TEST_SUITE_P(EveryTappedList, ListTaps, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<TappedList>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
