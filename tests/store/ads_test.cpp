/*
 * Covers the video rewards, the downloaded ad settings, the limits on how often ads and alerts
 * appear, and two helpers, the box button and the ownerless task. The tests steer time themselves:
 * game.wait runs the loop so that videos and tasks advance, while shiftUtc moves the clock by
 * which alerts are limited. Callbacks write into local variables, which therefore have to outlive
 * the waits.
 */
#include "core/constants.h"
#include "core/preference.h"
#include "platform/channel.h"
#include "platform/engine/loop.h"
#include "platform/http.h"
#include "platform/local/video_card.h"
#include "store/ad_manager.h"
#include "store/channel_ads.h"
#include "store/common_button.h"
#include "store/task_host.h"
#include "store/video_event.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

using Ads = PlatformTest;
// The margin carries a wait past the last frame of the video.
constexpr double kWholeVideo = platform::local::kVideoSeconds + 0.2;

TEST_F(Ads, AVideoGrantsOnceAndOnlyWhenWatchedToItsEnd) {
    platform::channel::onNewCanvas([](SceneObject canvas) { canvas.add<CanvasFix>(); });
    const SceneObject host = platform::createObject();
    std::vector<std::string> granted;
    const auto request = [&] {
        return EventEx::InvokVideoEvent(host, [&](const std::string& id) { granted.push_back(id); }).id;
    };

    request();
    game.wait(1);
    EXPECT_TRUE(CanvasFix::IsAdEnabled());
    // This tap closes the video about a second in, so the full wait afterwards brings no grant.
    game.tap({288, 27});
    game.wait(kWholeVideo);
    EXPECT_FALSE(CanvasFix::IsAdEnabled());
    EXPECT_TRUE(granted.empty());

    const std::string watched = request();
    // A request made while a video is running is dropped, not queued: after three lengths only the
    // first id has been granted.
    request();
    game.wait(3 * kWholeVideo);
    EXPECT_EQ(granted, std::vector{watched});

    request();
    // With its host gone the running video must not call back, so the count stays at 1.
    platform::destroy(host);
    game.wait(kWholeVideo);
    EXPECT_EQ(granted.size(), 1u);
}

TEST_F(Ads, SettingsKeepWhatComesBeforeABadField) {
    struct Case {
        const char* reply;
        int startUp, interval, videoMinutes;
    };
    // "0 x 9" keeps the 0, stops at the x and never uses the 9, so the other two fields stay at 3.
    // "0 5" just ends early, and its missing third field is 3 as well.
    for (const Case& c : {Case{"x 9", 1, 3, 3}, {"0 x 9", 0, 3, 3}, {"0 5", 0, 5, 3}, {"1 4 15", 1, 4, 15}}) {
        platform::http::serveLocally("local://ads", [c](auto&, auto&) {
            return platform::http::Response{"", c.reply};
        });
        const ZUQ_AdManager downloading("local://ads");
        game.wait(0.1);

        // Built without an address, so it has to work from what the download before it stored.
        const ZUQ_AdManager nextLaunch(std::nullopt);
        EXPECT_EQ(nextLaunch.startupAd, c.startUp) << c.reply;
        EXPECT_EQ(nextLaunch.interShowIntervel, c.interval) << c.reply;
        EXPECT_EQ(ZUQ_Constants::REWARD_VIDEO_TOTAL_TIME, c.videoMinutes) << c.reply;
    }
}

TEST_F(Ads, TheWaitBetweenVideosCountsDownFromItsFirstSecond) {
    struct Case {
        int minutes, secondsAgo;
        const char* text;
    };
    // Ten seconds into three minutes leaves 170, shown as 02:50. Past the end the text stops at
    // 00:00, and a last video dated an hour ahead shows the full 03:00 instead of a longer wait.
    for (const Case& c : {Case{3, 0, "03:00"},
                          {3, 10, "02:50"},
                          {3, 181, "00:00"},
                          {0, 0, "00:00"},
                          {3, -3600, "03:00"}}) {
        ZUQ_GameView::setRewardVideoTimeFromPhp(c.minutes);
        ZUQ_GameView::dRewardedVideoLastShowIntervelSec = ZUQ_GameView::currentTimeSecs() - c.secondsAgo;
        EXPECT_EQ(ZUQ_GameView::getRewardedVideoTimeIntervel(), c.text);
        EXPECT_EQ(ZUQ_GameView::bRewardedVideoTimeUp, c.text == std::string("00:00"));
    }
}

TEST_F(Ads, StartUpAlertsComeAtMostTwiceADay) {
    EXPECT_TRUE(ZUQ_GameView::CanShowStartUpAlerts());
    game.shiftUtc(5 * 3600);
    EXPECT_FALSE(ZUQ_GameView::CanShowStartUpAlerts());
    // Thirteen hours after the first alert, counting both shifts. The refused attempt at five
    // hours did not start the wait anew.
    game.shiftUtc(8 * 3600);
    EXPECT_TRUE(ZUQ_GameView::CanShowStartUpAlerts());
}

TEST_F(Ads, TheBoxButtonReportsAClickEveryHeldFrameAndTheRelease) {
    const Ref<CommonButton> button = platform::createObject().add<CommonButton>();
    std::string events;
    button->m_OnClick = [&] { events += 'c'; };
    button->m_OnlongPress = [&] { events += '.'; };
    button->m_OnTouchUp = [&] { events += 'u'; };

    // A press with another button is ignored, or the record would begin with two clicks.
    button->OnPointerDown(1);
    button->OnPointerDown(CommonButton::kPrimaryButton);
    for (int i = 0; i < 3; ++i) game.frame();
    button->OnPointerUp(CommonButton::kPrimaryButton);
    // One more frame after the release shows that the held event has stopped.
    game.frame();
    EXPECT_EQ(events, "c...u");
}

// The task holds just the pointer, so the flag must still exist when the second is over.
Task finishLater(bool* finished) {
    co_await platform::waitSeconds(1);
    *finished = true;
}

TEST_F(Ads, AnOwnerlessTaskLeavesNothingBehind) {
    const std::size_t objects = platform::engine::sceneObjectCount();
    bool finished = false;
    startTaskWithoutOwner(finishLater(&finished));
    game.wait(1.1);
    EXPECT_TRUE(finished);
    // Whatever the task needed in the scene while it ran must be gone once it ends.
    EXPECT_EQ(platform::engine::sceneObjectCount(), objects);
}

}  // namespace
