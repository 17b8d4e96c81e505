/*
 * Opens and closes the windows of the home screen and the menu, and checks what each leaves
 * behind: the screen, the stored name, the settings. Most checks read the view's static flags
 * after a simulated tap or key, so a window left open by one step would swallow the input of the
 * next. The nickname tests also compare the field with what is in the preferences, and the
 * settings test starts the game twice on one profile.
 */
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "ui/reference_space.h"
#include "screens/screen_test.h"

namespace {

// Holds references, so shown follows the view's live flag and can be read again after every tap.
struct Window {
    const char* name;
    const ZUQ_Button& opener;
    const bool& shown;
    const ZUQ_Button& closer;
};

class Windows : public ScreenTest {
protected:
    void expectOpensAndClosesBothWays(const Window& window) {
        SCOPED_TRACE(window.name);
        const int screen = View::nScreenMode;
        // The window is opened twice, once for each way of closing it, and both must lead back to
        // the screen it was opened from.
        for (const bool byBackKey : {false, true}) {
            press(window.opener);
            ASSERT_TRUE(window.shown);
            byBackKey ? back() : press(window.closer);
            ASSERT_FALSE(window.shown) << (byBackKey ? "by the back key" : "by its button");
            ASSERT_EQ(View::nScreenMode, screen);
        }
    }
};

TEST_F(Windows, ThoseOfTheHomeScreenCloseByButtonAndBackKey) {
    const Window windows[] = {
        {"settings", View::But_HS_Settings, View::bHS_settings, View::But_settingsClose},
        {"lives", View::But_HS_Life, View::bNoMoreLiveAlert, View::But_NoLives_Close},
        {"wheel", View::But_HS_LuckyWheel, View::bLuckyWheel, View::But_LuckyWheel_Home},
        {"mailbox", View::But_HS_MailBox, View::bHS_mailbox, View::But_MailBox_Close},
        {"send life", View::But_HS_SendLife, View::bHS_sendlife, View::But_MailBox_Close},
    };
    for (const Window& window : windows) expectOpensAndClosesBothWays(window);

    // Without a connection the same mailbox button raises the offline alert instead.
    platform::http::setReachable(false);
    expectOpensAndClosesBothWays(
        {"offline", View::But_HS_MailBox, View::bNoInternetAlert, View::But_NoInternetAlertOK});

    // On the bare home screen the back key asks whether to leave the game, which also shows that
    // no window is still open to catch it.
    back();
    ASSERT_TRUE(View::bExitAlert);
    press(View::But_Exit_Cancel);
    EXPECT_FALSE(View::bExitAlert);
}

TEST_F(Windows, ThoseOfTheMenuCloseByButtonAndBackKey) {
    press(View::But_HS_Menu);
    const Window windows[] = {
        {"settings", View::But_Menu_Settings, View::bHS_settings, View::But_settingsClose},
        {"about", View::But_Menu_About, View::bHS_about, View::btn_AboutClose},
        {"share", View::But_Menu_Share, View::bHS_allshare, View::But_AllShare_Close},
        {"chooser", View::But_Menu_LeaderBoard, View::bLeaderBoardbtnClick, View::But_Menu_About},
    };
    for (const Window& window : windows) expectOpensAndClosesBothWays(window);

    press(View::But_Menu_LeaderBoard);
    press(View::But_Menu_FBLB);
    ASSERT_TRUE(View::bFBbtnClick);
    press(View::But_FBLB_Alertclose);
    // A single back key has to reach the home screen, so neither the alert nor the chooser may
    // still be open.
    back();
    EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
}

TEST_F(Windows, AskingFriendsTakesThePlaceOfTheLivesWindow) {
    press(View::But_HS_Life);
    press(View::But_NoLives_AskFriends, 2);
    EXPECT_FALSE(View::bNoMoreLiveAlert);
    ASSERT_TRUE(View::bHS_asklife);
    back();
    EXPECT_FALSE(View::bHS_asklife);
}

TEST_F(Windows, LockedModesShowANoticeThatLeavesByItself) {
    // Half a second catches the notice while it is up; the further 1.2 seconds outlast it.
    press(View::But_HS_Chase, 0.5);
    EXPECT_TRUE(View::bChaseLockedAlert);
    game.wait(1.2);
    press(View::But_HS_DailyChallenge, 0.5);
    EXPECT_TRUE(View::bDailyChallenge_LockedAlert);
    game.wait(1.2);
    EXPECT_FALSE(View::bChaseLockedAlert || View::bDailyChallenge_LockedAlert);
    EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
}

TEST_F(Windows, AToastGrowsWithItsLettersUpToThirtyAndTakesAFixedWidthAfter) {
    std::string tenChinese;
    // Each of these characters takes three bytes in UTF-8. Counting bytes would give 30 letters
    // and a width of 320 instead of 120.
    for (int i = 0; i < 10; ++i) tenChinese += "中";
    // Up to 30 letters the width is 20 plus 10 for each letter: 5 give 70 and 30 give 320. From 31
    // on it is 240, narrower than at 30.
    const std::pair<std::string, float> cases[] = {
        {std::string(5, 'a'), 70},
        {tenChinese, 120},
        {std::string(30, 'a'), 320},
        {std::string(31, 'a'), 240},
        {std::string(60, 'a'), 240},
    };
    for (const auto& [text, width] : cases) {
        View::Start_Toast(text);
        // The widths are in reference units, which sx converts to the screen's own.
        EXPECT_FLOAT_EQ(View::rect_Toast.width, sx(width)) << text;
        EXPECT_NEAR(View::rect_Toast.center().x, platform::screenWidth() / 2, 0.5f) << text;
    }
}

TEST_F(Windows, LeavingTheShopTakesItsAlertAlong) {
    press(View::But_HS_Shop);
    View::bUpgradeAlert = true;
    press(View::But_DailyChallenge_Back);
    back();
    // The exit question appears only if the back key finds no upgrade alert to close first.
    EXPECT_TRUE(View::bExitAlert);
}

TEST_F(Windows, AListRollsInThenFollowsAFingerThatWasAlreadyDownAndBouncesBack) {
    // A reference, so each check reads the current offset.
    const float& offset = View::purchaseWindow_CurPos.y;
    // No settling time: the finger must go down while the list is still rolling in.
    press(View::But_HS_Shop, 0);
    ASSERT_TRUE(View::bScrollAnim);
    game.drag({160, 200}, {160, 260}, 2);
    // The finger moves 60 down, and the list ends about 30 beyond its resting offset of 3, to
    // which it returns once released.
    EXPECT_NEAR(offset, 33, 5);
    game.wait(1.2);
    EXPECT_NEAR(offset, 3, 0.01);
}

class Nickname : public Windows {
protected:
    void typeInField(const std::string& text) {
        // The tap puts the focus in the field; without it the typed text would have nowhere to go.
        game.tap({160, 226});
        game.type(text);
    }
    static std::string stored() { return platform::preferences::getString(View::kGetNickName); }
    // Tells a name that was never saved from one saved as an empty text.
    static bool isStored() { return platform::preferences::has(View::kGetNickName); }
};

TEST_F(Nickname, OkRefusesAFieldOfBlanksAndSaysSoUntilANameIsTyped) {
    press(View::But_HS_Missions);
    ASSERT_TRUE(View::bShowNickName);
    EXPECT_EQ(View::strNickName, " ") << "the field opens holding a blank";
    const auto expectRefused = [&](const char* field) {
        SCOPED_TRACE(field);
        // Cleared first, so that each refusal has to raise a toast of its own.
        View::bToast = false;
        press(View::btnNickNameOk, 0.5);
        EXPECT_TRUE(View::bShowNickName);
        EXPECT_EQ(View::nScreenMode, Screen_HomeScreen);
        EXPECT_FALSE(isStored());
        EXPECT_TRUE(View::bToast);
        EXPECT_FALSE(View::pToastText.empty());
        EXPECT_EQ(View::pToastText, ZUQ_Constants::Tst_NickNameMissing);
    };
    expectRefused("untouched");
    typeInField("\b");
    ASSERT_EQ(View::strNickName, "");
    expectRefused("emptied");
    typeInField("   ");
    ASSERT_EQ(View::strNickName, "   ");
    expectRefused("spaces");
    // Three backspaces remove the spaces typed before. U+3000 is the wide blank of East Asian
    // text, which a check for the ASCII space alone would let through as a name.
    typeInField("\b\b\b\u3000\u3000");
    expectRefused("full-width spaces");

    back();
    press(View::But_HS_Missions);
    EXPECT_EQ(View::strNickName, " ");
    // The blank that the field opens with gives way to the typed text, so one leading space is
    // stored, not two. A name with letters in it keeps its own spaces.
    typeInField(" Bo");
    press(View::btnNickNameOk);
    EXPECT_FALSE(View::bShowNickName);
    EXPECT_EQ(View::nScreenMode, Screen_MapScreen);
    EXPECT_EQ(stored(), " Bo");
}

TEST_F(Nickname, IsTypedOnceAndNeitherACancelNorAnEmptiedFieldLosesIt) {
    press(View::But_HS_Missions);
    typeInField("Inspector Plum");
    press(View::btnNickNameOk);
    EXPECT_EQ(View::nScreenMode, Screen_MapScreen);
    // The name is cut to ten characters, and the blank in tenth place is kept.
    EXPECT_EQ(stored(), "Inspector ");

    back();
    press(View::But_HS_Settings);
    press(View::But_Settings_EditNickName);
    EXPECT_EQ(View::strNickName, "Inspector ") << "the field opens on the stored name";
    // Ten backspaces clear the stored name exactly.
    typeInField(std::string(10, '\b') + "Bo");
    EXPECT_EQ(View::strNickName, "Bo");
    // Cancelling closes just the name field, puts the stored name back and leaves the settings
    // window open beneath it.
    back();
    EXPECT_EQ(View::strNickName, "Inspector ");
    EXPECT_TRUE(View::bHS_settings);

    press(View::But_Settings_EditNickName);
    typeInField(std::string(10, '\b'));
    press(View::btnNickNameOk);
    EXPECT_TRUE(View::bShowNickName) << "an emptied field is refused";
    EXPECT_EQ(stored(), "Inspector ");

    // The refused field is still open and empty, so this becomes the whole name.
    typeInField("Bo");
    press(View::btnNickNameOk);
    EXPECT_FALSE(View::bShowNickName);
    EXPECT_TRUE(View::bHS_settings);
    EXPECT_EQ(stored(), "Bo");
}

TEST(Settings, LanguageAndSwitchesChangeAtOnceAndSurviveARestart) {
    // Declared outside both runs, so the folder outlives the first. It is what carries the choices
    // over to the second.
    const TemporaryFolder profile;
    const auto expectGermanAndSilent = [] {
        EXPECT_EQ(View::selectedLanguage, 5);
        EXPECT_EQ(ZUQ_Constants::Settings, "Optionen");
        EXPECT_EQ(hero().nMusic, Toggle_Off);
        EXPECT_EQ(hero().nSound, Toggle_Off);
    };
    inOwnProcess({.dataFolder = profile.path}, [&](playtest::GameDriver& game) {
        bootToHome(game);
        // The order matters, since each window must be open before its buttons can be tapped.
        // Music and sound are tapped once each, which turns them off.
        for (const ZUQ_Button* button :
             {&View::But_HS_Settings, &View::But_Settings_Music, &View::But_Settings_Sound,
              &View::But_Settings_Language, &View::But_Language_Jap})
            playtest::press(game, *button);
        game.tap(playtest::middleOf(View::But_Language_OK));
        // Short enough for the back key to arrive while the language window is still closing.
        game.wait(0.2);
        game.back();  // too late to change one's mind
        game.wait(2);
        EXPECT_FALSE(View::bShowLanguageWindow);
        expectGermanAndSilent();
    });
    inOwnProcess({.dataFolder = profile.path}, [&](playtest::GameDriver& game) {
        bootToHome(game);
        expectGermanAndSilent();
    });
}

}  // namespace
