/*
 * Decides whether a try costs a life, and keeps the list of caught robbers as text in the
 * preferences.
 */
#include <string>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "opponents/ai_player_data.h"
#include "opponents/caught_details.h"
#include "platform/clock.h"
#include "store/life_calc.h"

namespace {

using C = ZUQ_Constants;

// A beginner loses no lives.
constexpr int kFreeChases = 5;
// Compared with nMissionID, which is one less than the level number, so IDs 0 to 9 are free.
constexpr int kFreeLevels = 10;

bool hasLasted(double startTime) {
    return platform::gameTime() - startTime >= C::LIFE_DECREASE_MIN_TIME;
}

}  // namespace

void ZUQ_Hero::canDecrease_Life() {
    if (nGameMode == GMT_EndlessRun) {
        // Counted before the test and however short the chase was: the fifth gives 5 > 5 and is
        // free, the sixth is the first that can cost a life.
        ZUQ_Preference::getInstance()->_Set(C::playerPref_chaseTotAttempts, ++nChaseTotAttemps);
        if (nChaseTotAttemps > kFreeChases && hasLasted(dChaseModeStrtTime)) decrease_LifeCount(1);
    } else if (nMissionID >= kFreeLevels && hasLasted(dMissionStrtTime)) {
        decrease_LifeCount(1);
    }
}

void ZUQ_Hero::decrease_LifeCount(int /*count*/) {
    pZUq_LifeCalc->decreaseLifeCount(1);
}

void ZUQ_Hero::save_CaugthDetails() {
    ZUQ_Preference& settings = *ZUQ_Preference::getInstance();
    settings._Set(C::playerPref_CaugthDatas, caughtListToText(pZUQ_CaughtDet));
    settings._SaveAll();
}

void ZUQ_Hero::retrive_CaughtDetails() {
    constexpr const char* kNothingStored = "null";
    const std::string stored = ZUQ_Preference::getInstance()->_Get(C::playerPref_CaugthDatas, kNothingStored);
    pZUQ_CaughtDet = caughtListFromText(stored, pAIPlayerData);
    // Writes the initial list at once, so the next start finds a stored text instead of the
    // marker.
    if (stored == kNothingStored) save_CaugthDetails();
}
