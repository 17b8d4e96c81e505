#include "playtest/tour.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "core/hero.h"
#include "platform/config.h"
#include "platform/http.h"
#include "platform/local/video_card.h"
#include "playtest/autopilot.h"
#include "playtest/game_state.h"
#include "playtest/navigation.h"
#include "playtest/own_process.h"
#include "social/leaderboard_achievements.h"
#include "social/rate_it.h"
#include "store/channel_ads.h"
#include "store/day_count_down.h"
#include "store/lucky_wheel.h"
#include "ui/game_view.h"

namespace playtest {
namespace {

using platform::Json;
using View = ZUQ_GameView;

constexpr double kLongestPlaySeconds = 600;

/// The game, and a camera to point at it.
class Tourist {
public:
    Tourist(const Options& options, std::filesystem::path folder, std::string leg)
        : game(options), folder_(std::move(folder)), leg_(std::move(leg)) {}

    /// Saves a picture, if the tour has indeed arrived where it meant to.
    void shoot(const std::string& name, bool arrived) {
        if (!arrived) throw std::runtime_error(fmt::format("did not reach {}: {}", name, describeState()));
        game.screenshot(folder_ / fmt::format("{}-{:02}-{}.png", leg_, ++shots, name));
    }
    void shootScreen(const std::string& name, ScreenModes screen) { shoot(name, currentScreen() == screen); }

    /// Presses the button, and shoots the window whose flag that raises.
    void open(const ZUQ_Button& button, const std::string& name, const bool& shown) {
        press(button);
        shoot(name, shown);
    }
    void open(const ZUQ_Button& button, const std::string& name, ScreenModes screen) {
        press(button);
        shootScreen(name, screen);
    }

    void press(const ZUQ_Button& button) { playtest::press(game, button); }
    void tap(Vec2 position, double thenWait = 1.5) {
        game.tap(position);
        game.wait(thenWait);
    }
    void back() {
        game.back();
        game.wait(1.5);
    }
    void scrollToEnd() {
        for (int drags = 0; drags < 2; ++drags) {
            game.drag({160, 340}, {160, 110}, 0.6);
            game.wait(2);
        }
    }

    /// Lets the autopilot play until the condition holds or the run is over.
    template <class Condition>
    bool playUntil(Condition condition) {
        Autopilot pilot(game);
        for (double played = 0; played < kLongestPlaySeconds && !condition(); played += kStintSeconds)
            if (pilot.play(kStintSeconds) != Autopilot::Outcome::OutOfTime) break;
        return condition();
    }
    void win(int level) {
        for (int tries = 0; tries < 3; ++tries) {
            if (currentScreen() != Screen_MissionInfoScreen && currentScreen() != Screen_Tutorial)
                startLevel(game, level);
            if (Autopilot(game).play(kLongestPlaySeconds) == Autopilot::Outcome::Won) return game.wait(3);
        }
        throw std::runtime_error(fmt::format("cannot win level {}", level));
    }

    GameDriver game;
    int shots = 0;

private:
    static constexpr double kStintSeconds = 0.25;

    std::filesystem::path folder_;
    std::string leg_;
};

Vec2 shopRow(int row) {
    return {270, 122 + 57.0f * row};
}

void visitHome(Tourist& t) {
    t.shootScreen("home", Screen_HomeScreen);
    t.game.tap(middleOf(View::But_HS_Chase));
    t.game.wait(0.3);
    t.shoot("chase-locked", View::bChaseLockedAlert);
    t.game.wait(4);
    t.game.tap(middleOf(View::But_HS_DailyChallenge));
    t.game.wait(0.3);
    t.shoot("daily-locked", View::bDailyChallenge_LockedAlert);
    t.game.wait(3);
    t.back();
    t.shoot("exit", View::bExitAlert);
    t.back();
    t.open(View::But_HS_Life, "lives", View::bNoMoreLiveAlert);
    t.back();

    t.open(View::But_HS_Settings, "settings", View::bHS_settings);
    t.open(View::But_Settings_Language, "languages", View::bShowLanguageWindow);
    t.back();
    t.back();
    t.open(View::But_HS_Missions, "nickname", View::bShowNickName);
    t.press(View::btnNickNameOk);
    t.shoot("nickname-refused", View::bShowNickName && View::bToast);
    enterNickname(t.game);
    t.shootScreen("map", Screen_MapScreen);
}

void visitMenu(Tourist& t) {
    t.open(View::But_HS_Menu, "menu", Screen_Menu);
    t.open(View::But_Menu_Right, "hero-for-sale", Screen_Menu);
    t.press(View::But_Menu_About);
    t.game.wait(6);
    t.shoot("about", View::bHS_about);
    t.back();
    t.open(View::But_Menu_Share, "share", View::bHS_allshare);
    t.tap(middleOf(View::btn_Whatsapp), 0.3);
    t.shoot("app-missing", View::bAppNotInstalledAlert);
    t.back();

    t.open(View::But_Menu_LeaderBoard, "leaderboard-choice", View::bLeaderBoardbtnClick);
    t.open(View::But_Menu_FBLB, "leaderboard-friends", View::bFBbtnClick);
    t.open(View::But_FBLB_Global, "leaderboard-world", View::bFBLBglobal);
    t.open(View::But_FBLB_AlertMission, "leaderboard-missions", View::bFB_MsnEnablebtnClick);
    t.back();

    t.press(View::But_Menu_Achievement);
    t.shoot("services-achievements", View::pLeaderBoard->isLogInSucess());
    t.back();
    t.press(View::But_Menu_LeaderBoard);
    t.open(View::But_Menu_GoogleLB, "services-leaderboards", Screen_Menu);
}

void visitShop(Tourist& t) {
    t.open(View::But_HS_Shop, "store", Screen_PurchaseScreen);
    t.open(View::But_Combo, "deals", Screen_PurchaseScreen);
    t.scrollToEnd();
    t.shootScreen("deals-end", Screen_PurchaseScreen);
    t.open(View::But_Boost, "boosts", Screen_PurchaseScreen);
    t.tap(shopRow(0));
    t.shoot("too-dear", View::bUpgradeAlert);
    t.press(View::But_Upgrade_Store);

    t.tap(shopRow(0), 1);
    t.shoot("video", CanvasFix::IsAdEnabled());
    t.game.wait(platform::local::kVideoSeconds + 3);
    t.press(View::But_Boost);
    t.scrollToEnd();
    t.tap(shopRow(2), 3);
    t.shootScreen("boosts-end", Screen_PurchaseScreen);
    t.open(View::But_Free, "free", Screen_PurchaseScreen);

    t.press(View::But_Store);
    platform::http::setReachable(false);
    t.tap(shopRow(0));
    t.shoot("offline", View::bNoInternetAlert);
    t.back();
    t.back();
    t.shootScreen("home-rich", Screen_HomeScreen);
    t.open(View::But_HS_Menu, "menu-rich", Screen_Menu);
}

void visitWheel(Tourist& t) {
    const auto spin = [&] { t.game.drag({250, 200}, {250, 310}, 0.06); };
    t.open(View::But_HS_LuckyWheel, "wheel", View::bLuckyWheel);
    spin();
    t.game.waitUntil([] { return View::pLuckyWheel->nWheelRotationState == Wheel_Idle; }, 30);
    t.game.wait(0.6);
    t.shoot("prize", hero().nLuckyWheel_SpinCount == 0);
    t.game.wait(4);
    spin();
    t.game.wait(1.5);
    t.shoot("no-spins", View::pLuckyWheel->bNoSpinAlert);
}

void visitFriends(Tourist& t) {
    t.open(View::But_HS_MailBox, "mailbox-logged-out", View::bHS_mailbox);
    t.open(View::But_MailBox_FBConnect, "logged-in", View::bToast);
    t.game.wait(3);
    t.open(View::But_HS_MailBox, "mailbox", View::bHS_mailbox);
    t.press(View::But_Mail_CheckAll);
    t.press(View::But_Mail_Accept);
    t.game.wait(3);
    t.open(View::But_HS_MailBox, "mailbox-empty", View::bHS_mailbox);
    t.back();
    t.press(View::But_HS_SendLife);
    t.tap({240, 178});
    t.shoot("send-life", View::bHS_sendlife);
    t.back();
    t.press(View::But_HS_Life);
    t.open(View::But_NoLives_AskFriends, "ask-life", View::bHS_asklife);
    t.back();

    t.press(View::But_HS_Menu);
    t.press(View::But_Menu_LeaderBoard);
    t.open(View::But_Menu_FBLB, "leaderboard", View::bFBbtnClick);
    t.back();
    t.win(5);
    t.shoot("post-story", View::bPostFBAlert);
    t.open(View::But_postFB_No, "mission-friends", Screen_MissionCompleted);
}

void visitLessons(Tourist& t) {
    startLevel(t.game, 1);
    t.game.wait(2);
    t.shootScreen("goal", Screen_MissionInfoScreen);
    const bool hinted =
        t.playUntil([] { return currentScreen() == Screen_Tutorial && View::nArrowAnimType != Hint_None; });
    t.shoot("hint", hinted);
    t.win(1);
    t.shootScreen("won", Screen_MissionCompleted);
    t.open(View::But_MC_FB_Global, "won-world", Screen_MissionCompleted);

    startLevel(t.game, 2);
    t.shoot("tap-hint", t.playUntil([] {
        return View::nArrowAnimType == Hint_Tap && currentScreen() == Screen_Tutorial;
    }));
    t.win(2);
    t.win(5);
    t.open(View::But_MissonCompleted_Home, "chase-unlocked", View::bChaseLockedAlert);
    t.open(View::But_ChsUnlockAlert_Play, "home-new-chase", Screen_HomeScreen);
}

void abandonRun(Tourist& t) {
    if (currentScreen() == Screen_GameScreen) t.press(View::But_Gamescreen_Pause);
    goHome(t.game);
}

void visitMissions(Tourist& t) {
    // One of each display: throwing, time, kicking, items, hurdles, two kinds, bringing back, coins,
    // distance, a word, three kinds.
    for (const int level : {6, 7, 8, 9, 10, 13, 14, 16, 17, 18, 20}) {
        startLevel(t.game, level);
        t.game.wait(2);
        t.shootScreen(fmt::format("goal-{}", level), Screen_MissionInfoScreen);
        t.playUntil([] { return currentScreen() == Screen_GameScreen; });
        if (View::bBringBackAlert) {
            t.game.wait(0.8);
            t.shoot("go-get-it", View::bBringBackAlert);
            if (t.game.waitUntil([] { return View::bBringBackDemoTapToContinueAlert; }, 3))
                t.shoot("radar-lesson", true);
        }
        Autopilot(t.game).play(8);
        t.shootScreen(fmt::format("run-{}", level), Screen_GameScreen);
        abandonRun(t);
    }
}

void visitResults(Tourist& t) {
    constexpr int kFirstRatedLevel = 10;
    startLevel(t.game, 6);
    t.playUntil([] { return currentScreen() == Screen_GameScreen; });
    reachScreen(t.game, Screen_GameOverScreen, kLongestPlaySeconds);
    t.game.wait(2);
    t.shootScreen("failed", Screen_GameOverScreen);

    ZUQ_RateIt& rating = *View::pRateit;
    t.win(kFirstRatedLevel);
    t.shoot("rate", rating.bShowRateItAlert);
    t.press(rating.btnStars.at(1));
    t.game.wait(1.5);
    t.shoot("feedback", rating.bShowRateItAlert);
    t.back();
    t.game.shiftUtc(3 * kSecondsPerDay);
    t.win(kFirstRatedLevel + 1);
    t.press(rating.btnStars.at(4));
    t.game.wait(1.5);
    t.shoot("rate-now", rating.bShowRateItAlert);
}

void visitChase(Tourist& t) {
    startChase(t.game);
    t.playUntil([] { return currentScreen() == Screen_LevelupScreen; });
    t.game.wait(1);
    t.shoot("achievement", View::bAchievementAlert);
    t.back();
    t.shootScreen("caught", Screen_LevelupScreen);
    t.playUntil([] { return currentScreen() == Screen_GameScreen; });
    Autopilot(t.game).play(5);
    t.shootScreen("run", Screen_GameScreen);
    t.shoot("power",
            t.playUntil([] { return hero().bSplPowersActivated && currentScreen() == Screen_GameScreen; }));
    t.open(View::But_Gamescreen_Pause, "pause", Screen_PauseScreen);
    t.game.tap(middleOf(View::But_Pause_Resume));
    t.game.wait(0.7);
    t.shootScreen("count-down", Screen_CountDownScreen);

    reachScreen(t.game, Screen_SurviveScreen, kLongestPlaySeconds);
    t.game.wait(1.5);
    t.shootScreen("save-me", Screen_SurviveScreen);
    t.open(View::But_Survive_TotKey, "more-keys", Screen_NotEnoughKeys);
    t.press(View::But_NotEnoughKeys_Close);
    reachScreen(t.game, Screen_GameOverScreen);
    t.game.wait(5);
    if (View::pRateit->bShowRateItAlert) t.back();
    t.shootScreen("over", Screen_GameOverScreen);
    t.open(View::But_TopchaseScroll, "top-chases", Screen_GameOverScreen);
    t.open(View::But_BustedScroll, "robbers-caught", Screen_GameOverScreen);
}

/// Quitting costs a life, and asks first, only in a paid level that has run for a while.
void visitAbort(Tourist& t) {
    startLevel(t.game, 12);
    Autopilot(t.game).play(38);
    t.press(View::But_Gamescreen_Pause);
    t.open(View::But_Pause_Back, "abort", View::bAbortAlert);
}

void visitDailyChallenge(Tourist& t) {
    platform::config::set("dailyChallenges", "true");
    t.press(View::But_HS_DailyChallenge);
    t.game.shiftUtc(1.1 * kSecondsPerDay);
    t.game.wait(1.5);
    t.shootScreen("calendar", Screen_DailyChallenge);
    t.tap({275, 138}, 3);
    t.shootScreen("goal", Screen_MissionInfoScreen);
    Autopilot(t.game).play(kLongestPlaySeconds);
    t.game.wait(3);
    t.shootScreen("won", Screen_MissionCompleted);
    t.back();
    t.shootScreen("claim", Screen_DailyChallenge);
}

struct Leg {
    std::string name;
    void (*visit)(Tourist&);
};

const Leg kLegs[] = {
    {"missions", visitMissions},
    {"chase", visitChase},
    {"results", visitResults},
    {"home", visitHome},
    {"menu", visitMenu},
    {"shop", visitShop},
    {"wheel", visitWheel},
    {"friends", visitFriends},
    {"lessons", visitLessons},
    {"abort", visitAbort},
    {"daily", visitDailyChallenge},
};

Json takeLeg(Options options, const std::filesystem::path& folder, const Leg& leg) {
    options.dataFolder.clear();
    Tourist tourist(options, folder, leg.name);
    Json result{{"leg", leg.name}};
    try {
        tourist.game.launch();
        tourist.game.wait(0.3);
        if (leg.visit == visitHome) tourist.shoot("loading", currentScreen() != Screen_HomeScreen);
        reachScreen(tourist.game, Screen_HomeScreen);
        tourist.game.wait(2.5);
        leg.visit(tourist);
    } catch (const std::runtime_error& error) {
        result["error"] = error.what();
    }
    if (!platform::engine::faults().empty()) result["error"] = platform::engine::faults().front();
    result.update({{"shots", tourist.shots}, {"missing", platform::engine::missingAssets()}});
    return result;
}

}  // namespace

bool takeTour(const Options& options, const std::filesystem::path& folder,
              const std::vector<std::string>& names) {
    std::vector<Leg> legs;
    for (const std::string& name : names) {
        const Leg* leg = std::ranges::find(kLegs, name, &Leg::name);
        if (leg == std::end(kLegs)) throw std::invalid_argument("the tour has no leg \"" + name + '"');
        legs.push_back(*leg);
    }
    if (legs.empty()) legs.assign(std::begin(kLegs), std::end(kLegs));
    std::filesystem::create_directories(folder);

    int shots = 0, failedLegs = 0;
    std::set<std::string> missing;
    const auto take = [&](int number) { return takeLeg(options, folder, legs.at(number - 1)); };
    for (const Json& result : runInOwnProcesses(1, legs.size(), take)) {
        shots += result.value("shots", 0);
        failedLegs += result.contains("error");
        missing.merge(result.value("missing", std::set<std::string>{}));
    }
    std::cout << Json{{"shots", shots}, {"missing_assets", missing.size()}, {"failed_legs", failedLegs}}
              << std::endl;
    return failedLegs == 0 && missing.empty();
}

}  // namespace playtest
