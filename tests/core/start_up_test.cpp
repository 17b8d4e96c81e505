/*
 * Starts the whole game and checks the state it comes up with, then the models and sounds of a
 * started one. The start-up tests run each life in its own process, because the game keeps its
 * state in statics that a second start in one process would inherit. Where progress has to
 * survive, two lives share a data folder. The later tests use a game that the fixture has already
 * booted and drive it by changing the hero's fields and letting game time pass.
 */
#include <set>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "platform/contacts.h"
#include "platform/preferences.h"
#include "run/anim_states_cntrler.h"
#include "run/path_info.h"
#include "store/daily_challenge_datas.h"
#include "store/life_calc.h"
#include "store/purchase_items_data.h"
#include "support/fixtures.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using playtest::GameDriver;

ZUQ_Preference& settings() {
    return *ZUQ_Preference::getInstance();
}

TEST(StartUp, AFreshProfileReachesHomeInTheDevicesLanguageWithMusic) {
    inOwnProcess({.language = "German"}, [](GameDriver& game) {
        bootToHome(game);
        EXPECT_FALSE(platform::findObject("Loading Camera"));
        EXPECT_EQ(C::nTotNoOfCoins, 100);
        EXPECT_EQ(C::nTotKeysCount, 3);
        EXPECT_EQ(hero().pZUq_LifeCalc->getCurrentLifeCount(), 12);
        EXPECT_EQ(C::Yes, "Ja");
        // The music fades in, so the test waits for the full volume of 0.4 and not just for
        // playing to begin.
        EXPECT_TRUE(game.waitUntil(
            [] { return hero()._AudioSource->isPlaying() && hero()._AudioSource->volume() == 0.4f; }, 6));
        EXPECT_EQ(hero()._AudioSource->clip().path(), "Audio/bg_menu");
        for (int sound = Sound_None + 1; sound < kSoundCount; ++sound)
            EXPECT_TRUE(hero()._AudioClips[sound]) << sound;
    });
}

TEST(StartUp, ProgressSurvivesARestartButAnEditedValueDoesNot) {
    // Lives in the outer process, so the folder is still there for the second life.
    const TemporaryFolder profile;
    inOwnProcess({.dataFolder = profile.path}, [](GameDriver& game) {
        bootToHome(game);
        settings()._Set(C::playerPref_TotKeyCount, 41);
        settings()._Set(C::playerPref_HighScore_Chase, 123456);
        settings()._Set(C::playerPref_Upgrade_CurStateKey[8], 1);
        settings()._Set(C::playerPref_Language_Idx, "2");
        settings()._Set(C::playerPref_TotCoins, 5000);
        // The extra character makes the stored coins an edited value. The second life must
        // therefore show the 100 coins of a fresh profile, not 5000, while the entries left alone
        // are kept.
        platform::preferences::setString(C::playerPref_TotCoins,
                                         "z" + platform::preferences::getString(C::playerPref_TotCoins));
        hero().pZUQ_DailyChallenge = {ZUQ_DailyChallengeDatas(7, "Jump", DailyChallenge_RewardType::Spin, 2)};
        hero().save_DailyChallenge_Details();
        game.frame();
    });
    inOwnProcess({.dataFolder = profile.path, .language = "German"}, [](GameDriver& game) {
        bootToHome(game);
        EXPECT_EQ(C::nTotKeysCount, 41);
        EXPECT_EQ(hero().nHigh_Score_Chase, 123456);
        EXPECT_EQ(hero().pPurchaseItemsData_Boost.at(8).nCurUpgradeState, 1);
        EXPECT_EQ(hero().pPurchaseItemsData_Boost.at(0).nCurUpgradeState, 0);
        ASSERT_EQ(hero().pZUQ_DailyChallenge.size(), 1u);
        EXPECT_EQ(hero().pZUQ_DailyChallenge[0].nDay, 7);
        // The stored language index 2 wins over the device's language, which would have given
        // "Ja".
        EXPECT_EQ(C::Yes, "Sí");
        EXPECT_EQ(C::nTotNoOfCoins, 100);
    });
}

TEST(StartUp, StoredIndexesThatAreOutOfRangeReadAsTheFirst) {
    inOwnProcess({}, [](GameDriver& game) {
        // The number of languages is one past the last valid index, so this is the smallest value
        // that is too large. The upgrade state below covers the other side of the range with -1.
        settings()._Set(C::playerPref_Language_Idx, std::to_string(ZUQ_GameView::sLanguages.size()));
        settings()._Set(C::playerPref_hero_menu, 5);
        settings()._Set(C::playerPref_Upgrade_CurStateKey[0], -1);
        bootToHome(game);
        EXPECT_EQ(ZUQ_GameView::selectedLanguage, 0);
        EXPECT_EQ(hero().nHeroIndex, 0);
        EXPECT_EQ(C::nUpgrade_CurState[0], 0);
    });
}

TEST(StartUp, TheSwipeThresholdGrowsWithTheScreen) {
    // Both sides grow by half, yet the threshold rises from 22 to 38, more than the 33 that half
    // as much again would give.
    EXPECT_EQ(ZUQ_Hero::swipeThreshold(720, 1280), 22);
    EXPECT_EQ(ZUQ_Hero::swipeThreshold(1080, 1920), 38);
}

using StartedGame = BootedGame;

TEST_F(StartedGame, TheZonesStartOnEveryStreetOnceInEachDirection) {
    // A multiset keeps duplicates, so a street that starts two zones in the same direction counts
    // as 2 and fails.
    std::multiset<std::pair<int, bool>> starts;
    for (const auto& zone : hero().ZoneData) {
        for (const ZUQ_ZoneData& start : zone) starts.emplace(start.nPathID, start.bIsReverse);
    }
    for (int path = 0; path < hero().PlayerObj->pathCount(); ++path) {
        // The comparison yields 1 for an ordinary path and 0 for the intro path, which is exactly
        // the count expected of each.
        for (bool reverse : {false, true})
            EXPECT_EQ(starts.count({path, reverse}), path != kIntroPath) << path;
    }
}

TEST_F(StartedGame, AMissingLuckyWheelNeedsNoHiding) {
    platform::destroy(hero()._LuckywheelCam);
    EXPECT_NO_THROW(ZUQ_GameView::LuckyWheel_Setup(false));
}

TEST_F(StartedGame, ChangingHeroLeavesOneModelWithOneSetOfParts) {
    // Picks the same hero twice running, then another, then goes back to the first, so that parts
    // added again or left over from an earlier visit would show.
    for (int index : {1, 1, 3, 1}) {
        hero().changeCharacter(index);
        game.frame();
    }
    for (SceneObject model : hero().HeroCharacters_Low) {
        // Exactly the current model may be active, and it alone may carry the animation
        // controller.
        EXPECT_EQ(model.activeSelf(), model == hero().player);
        EXPECT_EQ(model.get<ZUQ_AnimStatesCntrler>() != nullptr, model == hero().player);
    }
    EXPECT_EQ(hero().player.findChild(C::Path_Hero_Wrist).children().size(), 1u);
    const SceneObject chest = hero().player.findChild(C::Path_Hero_Chest);
    // Reading a component does not tell how many there are. Removing one and finding none left
    // shows that repeated changes did not pile up colliders.
    chest.remove<platform::BoxCollider>();
    EXPECT_FALSE(chest.get<platform::BoxCollider>());
    EXPECT_EQ(hero().PlayerObj->BaseSpeed, hero().pHeroData[1].BaseSpeed);
}

class Sounds : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        // Lets the opening fade of the music finish, so that the tests start from a steady volume.
        game.wait(6);
    }

    platform::AudioSource& music() { return *hero()._AudioSource; }
};

TEST_F(Sounds, OnlyTheHighVoicedHerosBodyIsPitchedAndSoundOffSilencesAll) {
    hero().nSound = Toggle_Off;
    hero().playSound(Sound_Jump, 1, false);
    // The last argument differs from the call above, so both ways of playing are tried with the
    // sound off.
    hero().playSound(0, 1, true);
    EXPECT_FALSE(hero()._AudioSource4->isPlaying());

    hero().nSound = Toggle_On;
    hero().changeCharacter(kHighVoicedHero);
    hero().playSound(Sound_Jump, 1, false);
    hero().playSound(Sound_Coin, 1, false);
    // The jump goes to a source of its own because pitch belongs to the source, not the clip: on
    // the shared source the coin would be raised as well. Asking for voice 0 throws if nothing was
    // played there.
    EXPECT_EQ(hero()._AudioSource5->voices().at(0).clip, hero()._AudioClips[Sound_Jump]);
    EXPECT_EQ(hero()._AudioSource4->voices().at(0).clip, hero()._AudioClips[Sound_Coin]);
    EXPECT_GT(hero()._AudioSource5->pitch, 1);
}

TEST_F(Sounds, APauseMutesTheMusicAtOnceAndResumingFadesItBack) {
    hero().isPausedSounds(true);
    EXPECT_FALSE(music().isPlaying());
    hero().isPausedSounds(false);
    game.wait(2);
    // Two seconds give half of the full 0.4, so the fade takes about four seconds. The further 2.5
    // seconds go past its end, where the volume must be exactly 0.4.
    EXPECT_NEAR(music().volume(), 0.2f, 0.02f);
    game.wait(2.5);
    EXPECT_EQ(music().volume(), 0.4f);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(Sounds, AfterARunTheMusicFadesOutAndRestsForFiveSeconds) {
    hero().startMusicFade(MusicFade::StopMusicWithFadeAndPlayAfterDelay);
    ASSERT_TRUE(game.waitUntil([&] { return !music().isPlaying(); }, 1.5));
    // The two waits bracket the rest: still silent after 4.9 seconds, playing again by 5.1.
    EXPECT_FALSE(game.waitUntil([&] { return music().isPlaying(); }, 4.9));
    EXPECT_TRUE(game.waitUntil([&] { return music().isPlaying(); }, 0.2));
}

TEST_F(Sounds, NoFadeBringsBackMusicThatIsSwitchedOff) {
    hero().nMusic = Toggle_Off;
    // The music is stopped first, so any playing seen during the waits below must have been
    // started by a fade.
    music().stop();
    for (MusicFade fade : {MusicFade::PlayMusicWithFade, MusicFade::StopMusicWithFadeAndPlayAnother,
                           MusicFade::StopMusicWithFadeAndPlayAfterDelay, MusicFade::ResumeMusicWithFade}) {
        hero().startMusicFade(fade);
        EXPECT_FALSE(game.waitUntil([&] { return music().isPlaying(); }, 6));
    }
}

}  // namespace
