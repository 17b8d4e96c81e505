// Reads the player's saved progress. A first run stores every value's default instead.

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "missions/map_api.h"
#include "opponents/ai_player_data.h"
#include "opponents/caught_details.h"
#include "store/daily_challenge_datas.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;

/// Players who have not reached this level get the predefined daily challenges first.
constexpr int kLevelForRandomChallenges = 21;

bool isStored(const char* key) {
    return ZUQ_Preference::getInstance()->_isKey_AlreadyPresent(key);
}

/// A damaged value reads as the default, and stays as it is until its owner stores a new one.
template <class T>
T loadOrCreate(const char* key, T firstRunValue) {
    // The type of the first-run value picks both the encoder and the decoder. Changing a default
    // from 0 to 0.0 would therefore read existing saves with the wrong decoder.
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    if (!isStored(key)) settings->_Set(key, firstRunValue);
    return settings->_Get(key, firstRunValue);
}

void loadOptions(ZUQ_Hero& hero) {
    // The explicit `int` fixes the stored type, whatever type `Toggle_On` has.
    hero.nMusic = loadOrCreate<int>(C::playerPref_Music, Toggle_On);
    hero.nSound = loadOrCreate<int>(C::playerPref_Sound, Toggle_On);
    hero.nGameNotification = loadOrCreate<int>(C::playerPref_Notification, Toggle_On);
}

void loadScores(ZUQ_Hero& hero) {
    hero.nHigh_Score_Chase = loadOrCreate(C::playerPref_HighScore_Chase, 0);
    hero.nHigh_Score_Mission = loadOrCreate(C::playerPref_HighScore_Mission, 0);
    hero.nTotScore_Chase = loadOrCreate(C::playerPref_TotScore_Chase, 0);
    hero.nTotScore_Mission = loadOrCreate(C::playerPref_TotScore_Mission, 0);
    hero.nTot_KickCount = loadOrCreate(C::playerPref_KickCount, 0);
    hero.nTot_ThrowCount = loadOrCreate(C::playerPref_ThrowCount, 0);
    hero.nChaseTotAttemps = loadOrCreate(C::playerPref_chaseTotAttempts, 0);
    // The result is dropped on purpose: the call only makes sure that the key exists.
    loadOrCreate(C::playerPref_Tot3StarCount, 0);
}

void loadCaughtRobbers(ZUQ_Hero& hero) {
    hero.pZUQ_CaughtDet.clear();
    if (isStored(C::playerPref_CaugthDatas)) {
        hero.retrive_CaughtDetails();
        return;
    }
    // Makes one entry per robber, in file order, so the robber records must be loaded by now. With
    // an empty list there would be nothing to save.
    for (const ZUQ_AIPlayerData& robber : hero.pAIPlayerData)
        hero.pZUQ_CaughtDet.emplace_back().Name = robber.Name;
    hero.save_CaugthDetails();
}

void loadPossessions(ZUQ_Hero& hero) {
    // The default is the variable's own current value, so a first run stores the starting amount.
    // If the keys are deleted and this runs again, the amount held at that moment is stored.
    C::nTotNoOfCoins = loadOrCreate(C::playerPref_TotCoins, C::nTotNoOfCoins);
    C::nTotKeysCount = loadOrCreate(C::playerPref_TotKeyCount, C::nTotKeysCount);
    hero.nDealComboOffer_1 = loadOrCreate(C::playerPref_Combo1, 1);
    hero.nDealComboOffer_2 = loadOrCreate(C::playerPref_Combo2, 1);
    hero.nLuckyWheel_SpinCount = loadOrCreate(C::playerPref_SpinCount, 0);
    // 0.0 rather than 0 makes this a double, which keeps 15 digits.
    hero.fLuckyWheel_Spin_AddedTime = loadOrCreate(C::playerPref_SpinTime, 0.0);
}

void loadHints(ZUQ_Hero& hero) {
    hero.nTutorial = loadOrCreate(C::playerPref_Tutorial, 0);
    hero.nChaseNewBadge = loadOrCreate(C::playerPref_chaseNewBadge, 1);
    hero.nMissionNewBadge = loadOrCreate(C::playerPref_Mission_NewBadge, 0);
    hero.nChaseUnlockAlert = loadOrCreate(C::playerPref_ChaseUnlockAlert, 1);
    hero.nLuckyWheelHandAnim = loadOrCreate(C::playerPref_LW_HandAnim, 0);
    hero.nCoinWatchVideoHandAnim = loadOrCreate(C::playerPref_CoinWatchvideo_HandAnim, 0);
    hero.nDailyChalleng_HandAnim = loadOrCreate(C::playerPref_DailyChallenge_HandAnim, 0);
}

void loadAdState(ZUQ_Hero& hero) {
    // Kept as an int, because the store refuses `bool` at compile time.
    hero.bRemoveAds = loadOrCreate(C::playerPref_RemoveAds, 0) != 0;
    // The start time is written only along with this key. Without the early return, each launch
    // would move it forward.
    if (isStored(C::playerPref_AdsIgonreFirstInstall)) return;
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    settings->_Set(C::playerPref_AdsIgonreFirstInstall, 0);
    settings->_Set(C::playerPref_AdsIgonreFirstInstall_StrtTime,
                   static_cast<float>(ZUQ_GameView::currentTimeSecs()));
}

void loadDailyChallenges(ZUQ_Hero& hero) {
    const char* prefillKey = C::playerPref_DailyChallenge_PreFilledLev;
    const bool isNewcomer =
        !isStored(prefillKey) && ZUQ_GameView::pMapObj->getUnlockedLevel() < kLevelForRandomChallenges;
    // `isNewcomer` has to be worked out first, because this call creates the key it tests for. A
    // first run at level 20 stores 1 and one at level 21 stores 0; later runs keep that choice,
    // whatever the level.
    hero.nDailyChallenge_PrefillLevSel = loadOrCreate(prefillKey, isNewcomer ? 1 : 0);

    hero.pZUQ_DailyChallenge.clear();
    hero.Copy_v111_DailyChallengeDatas();
    hero.retrive_DailyChallenge_Details();
}

}  // namespace

// Needs the robber records and, on a first run, the map object, which is asked for the unlocked
// level.
void ZUQ_Hero::getSavedDatas() {
    loadOptions(*this);
    loadScores(*this);
    loadCaughtRobbers(*this);
    loadPossessions(*this);
    loadHints(*this);
    loadAdState(*this);
    loadDailyChallenges(*this);
    ZUQ_Preference::getInstance()->_SaveAll();

    // Not saved data but fixed values, set again on each call. Both lists go by tutorial: the
    // fourth has start path 29 and robber index 0.
    nTutorialStartPath = {25, 25, 25, 29, 15};
    nTutorialAIindex = {0, 1, 2, 0, 0};
}
