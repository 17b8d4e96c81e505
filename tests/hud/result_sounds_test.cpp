// The counting sounds of the result screens: the score's loop, and the coins' loop after a video
// has doubled them. Both share the hero's second sound source and its score-up clip.

#include <gmock/gmock.h>

#include <cstdint>
#include <set>
#include <utility>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/audio.h"
#include "platform/local/video_card.h"
#include "playtest/autopilot.h"
#include "playtest/navigation.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using View = ZUQ_GameView;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRunCoins = 37;

struct ResultCase {
    const char* name;
    int screen;
    bool soundOn;
};

void PrintTo(const ResultCase& result, std::ostream* out) {
    *out << result.name;
}

/// The voice that the counting source sounds in this frame, or 0 while it is silent.
std::uint64_t countingVoice() {
    const platform::AudioSource& source = *hero()._AudioSource2;
    return source.isPlaying() ? source.voices().front().id : 0;
}

int coinsShown() {
    ZUQ_Animator counted = View::pAnim_NoSpin;
    return static_cast<int>(
        counted.easeFunctions(View::fCoinWatchVideoPrevVal, C::nNoOfCollectedCoins, 1, Linear));
}

class ResultSounds : public BootedGame, public testing::WithParamInterface<ResultCase> {
protected:
    void reachResultScreen() {
        if (GetParam().screen == Screen_GameOverScreen) {
            playtest::startChase(game);
            // However soon the unsteered hero crashes, the result has coins to offer to double.
            C::nNoOfCollectedCoins = kRunCoins;
            ASSERT_TRUE(reachScreen(game, Screen_GameOverScreen, 180));
        } else {
            playtest::startLevel(game, 5);
            ASSERT_EQ(playtest::Autopilot(game).play(300), playtest::Autopilot::Outcome::Won);
            ASSERT_TRUE(reachScreen(game, Screen_MissionCompleted, 3));
        }
    }

    /// Watches the offer's video, and stops on the frame in which it pays.
    void doubleTheCoins() {
        C::nNoOfCollectedCoins = kRunCoins;
        playtest::press(game, View::But_CoinWatchVideo);
        ASSERT_TRUE(game.waitUntil([] { return C::nNoOfCollectedCoins == 2 * kRunCoins; },
                                   platform::local::kVideoSeconds + 2));
    }

    /// Every voice heard from now on, one entry for each new one.
    std::set<std::uint64_t> voices;
    void listen() {
        game.afterFrame = [this] {
            if (const std::uint64_t voice = countingVoice()) voices.insert(voice);
        };
    }
};

TEST_P(ResultSounds, TheScoreAndTheDoubledCoinsEachLoopOnceWhileTheyCount) {
    hero().nSound = GetParam().soundOn ? Toggle_On : Toggle_Off;
    reachResultScreen();
    listen();

    game.wait(0.3);
    // A won mission's street sound still holds the source as the screen opens, and keeps it
    // until the score has counted; a lost chase has stopped its own.
    if (GetParam().soundOn && GetParam().screen == Screen_GameOverScreen) {
        EXPECT_NE(countingVoice(), 0u) << "the score counts up aloud";
        EXPECT_EQ(hero()._AudioSource2->clip().path(), hero()._AudioClips.at(Sound_ScoreUp).path());
    }
    ASSERT_TRUE(game.waitUntil([] { return View::pAnim_HS_menuBG.isAnimFinished(); }, 1));
    game.wait(0.1);
    EXPECT_EQ(countingVoice(), 0u) << "the score's loop ends with its count-up";

    const std::set<std::uint64_t> scoreVoices = std::exchange(voices, {});
    doubleTheCoins();
    game.wait(0.05);
    const std::uint64_t coinVoice = countingVoice();
    game.wait(0.25);
    EXPECT_EQ(countingVoice(), coinVoice) << "still the first sounding of the loop";
    ASSERT_TRUE(game.waitUntil([] { return View::pAnim_NoSpin.isAnimFinished(); }, 1));
    game.wait(0.1);

    EXPECT_EQ(countingVoice(), 0u);
    EXPECT_EQ(coinsShown(), 2 * kRunCoins);
    if (GetParam().soundOn) {
        EXPECT_NE(coinVoice, 0u);
        EXPECT_THAT(voices, ElementsAre(coinVoice)) << "started once for the whole count-up";
        EXPECT_FALSE(View::bCoinWatchVideo_Sound);
    } else {
        EXPECT_THAT(scoreVoices, IsEmpty());
        EXPECT_THAT(voices, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, ResultSounds,
                         testing::Values(ResultCase{"ChaseOverAloud", Screen_GameOverScreen, true},
                                         ResultCase{"ChaseOverSilent", Screen_GameOverScreen, false},
                                         ResultCase{"MissionWonAloud", Screen_MissionCompleted, true},
                                         ResultCase{"MissionWonSilent", Screen_MissionCompleted, false}),
                         [](const testing::TestParamInfo<ResultCase>& info) { return info.param.name; });

}  // namespace
