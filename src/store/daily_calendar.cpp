// The list of daily challenges: when it grows, and how it is stored.

#include <optional>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "missions/map_api.h"
#include "platform/config.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "store/daily_challenge_datas.h"
#include "store/day_count_down.h"
#include "ui/game_view.h"

namespace {

using C = ZUQ_Constants;
using Calendar = std::vector<ZUQ_DailyChallengeDatas>;
using platform::Json;

// The stored calendar is each entry's JSON followed by this.
constexpr char kEntryEnd = '~';

constexpr int kLevelsBeforeHint = 10;
constexpr int kLevelsBeforeHintAfterChase = 5;

std::string entryText(const ZUQ_DailyChallengeDatas& entry) {
    const Json json = {{"nDay", entry.nDay},
                       {"sDescription", entry.sDescription},
                       {"nRewardCount", entry.nRewardCount},
                       {"nRewardType", entry.nRewardType},
                       {"bFinished", entry.bFinished},
                       {"bClaimed", entry.bClaimed}};
    return platform::replaced(json.dump(), "~", "\\u007e") + kEntryEnd;
}

ZUQ_DailyChallengeDatas parseEntry(const std::string& text) {
    const Json json = Json::parse(text);
    ZUQ_DailyChallengeDatas entry(json.value("nDay", 0), json.value("sDescription", ""),
                                  json.value("nRewardType", 0), json.value("nRewardCount", 0));
    entry.bFinished = json.value("bFinished", false);
    entry.bClaimed = json.value("bClaimed", false);
    return entry;
}

/// A damaged calendar is discarded with its time stamp, so that a fresh one starts at once.
Calendar readCalendarOrDiscard() {
    std::vector<std::string> pieces =
        platform::split(platform::preferences::getString(C::playerPref_DailyChallengeDatas_New), kEntryEnd);
    pieces.pop_back();
    try {
        Calendar calendar;
        for (const std::string& piece : pieces) calendar.push_back(parseEntry(piece));
        return calendar;
    } catch (const Json::exception&) {
        platform::preferences::remove(C::playerPref_DailyChallengeDatas_New);
        platform::preferences::remove(C::playerPref_DailyChallenge_LastAddedTime);
        return {};
    }
}

void loadTimeStamp(ZUQ_Hero& hero) {
    hero.fDaily_Challenge_AddedTime = ZUQ_Preference::getInstance()->_Get(
        C::playerPref_DailyChallenge_LastAddedTime, hero.fDaily_Challenge_AddedTime);
}

double secondsSinceLastEntry(const ZUQ_Hero& hero) {
    return ZUQ_GameView::currentTimeSecs() - hero.fDaily_Challenge_AddedTime;
}

}  // namespace

bool ZUQ_Hero::bCanPlayDailyChallenges() {
    return platform::config::flag("dailyChallenges");
}

bool ZUQ_Hero::bCan_DC_Play() const {
    const int needed = nChaseNewBadge == 1 ? kLevelsBeforeHintAfterChase : kLevelsBeforeHint;
    return ZUQ_GameView::pMapObj->getUnlockedLevel() > needed;
}

void ZUQ_Hero::canAdd_DailyChallenge() {
    loadTimeStamp(*this);
    const double elapsed = secondsSinceLastEntry(*this);
    if (elapsed <= dailyChallenge_Interval) return;

    // The days that the player missed get no entry.
    const int daysPassed = static_cast<int>(elapsed / dailyChallenge_Interval);
    const int day = pZUQ_DailyChallenge.empty() ? 1 : pZUQ_DailyChallenge.back().nDay + daysPassed;
    select_DailyChallengeData(static_cast<int>(pZUQ_DailyChallenge.size()), day);
    loadTimeStamp(*this);
}

std::string ZUQ_Hero::getRemainingTimeFor_DailyChallenge() {
    const double elapsed = secondsSinceLastEntry(*this);
    if (elapsed > dailyChallenge_Interval) canAdd_DailyChallenge();
    return dayCountDownText(elapsed);
}

void ZUQ_Hero::save_DailyChallenge_Details() const {
    std::string text;
    for (const ZUQ_DailyChallengeDatas& entry : pZUQ_DailyChallenge) text += entryText(entry);
    platform::preferences::setString(C::playerPref_DailyChallengeDatas_New, text);
}

void ZUQ_Hero::retrive_DailyChallenge_Details() {
    if (platform::preferences::getString(C::playerPref_DailyChallengeDatas_New) == "null")
        select_DailyChallengeData(static_cast<int>(pZUQ_DailyChallenge.size()), 1);
    else
        pZUQ_DailyChallenge = readCalendarOrDiscard();
    ZUQ_GameView::nDailyChallengeCount = static_cast<int>(pZUQ_DailyChallenge.size()) + 1;
}

void ZUQ_Hero::Copy_v111_DailyChallengeDatas() {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    if (settings->_isKey_AlreadyPresent(C::playerPref_DailyChallengeDatas_v111)) return;
    if (!settings->_isKey_AlreadyPresent(C::playerPref_DailyChallengeDatas)) return;

    settings->_Set(C::playerPref_DailyChallengeDatas_v111, 1);
    platform::preferences::setString(C::playerPref_DailyChallengeDatas_New,
                                     settings->_Get(C::playerPref_DailyChallengeDatas, std::string()));
    readCalendarOrDiscard();
}
