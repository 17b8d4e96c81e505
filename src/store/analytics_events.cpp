#include "core/hero.h"
#include "platform/analytics.h"

namespace {

void post(const ZUQ_Hero& hero, const char* name, const platform::analytics::Values& values) {
    if (!hero.bAnalyticsDisabled) platform::analytics::logEvent(name, values);
}

}  // namespace

void ZUQ_Hero::post_Analytics_EndlessRun(int RobberIdx) const {
    post(*this, "EndlessRun", {{"Robber_", RobberIdx + 1}});
}

void ZUQ_Hero::post_Analytics_Missions(int levelId, const std::string& missionName, int attempts) const {
    post(*this, "Mission", {{"Lev_", levelId}, {"MissionType", missionName}, {"Attempts", attempts}});
}

void ZUQ_Hero::post_Analytics_DailyChallenge(int day, const std::string& /*difficulty*/) const {
    post(*this, "DC_Day", {{"Day_", day}});
}

void ZUQ_Hero::post_Analytics_RateIt(const std::string& windowName) const {
    post(*this, "RateIt", {{"Name", windowName}});
}

void ZUQ_Hero::post_Analytics_Performance(int fps, int Gmode) const {
    post(*this, "Performance", {{"fps", fps}, {"Graphics", Gmode}});
}

void ZUQ_Hero::post_Analytics_FpsGameAvg(float fps) const {
    post(*this, "FpsGameAverage", {{"fps", fps}});
}

void ZUQ_Hero::post_Analytics_Upgrades(int item, int state) const {
    post(*this, "BoostUpgrades", {{"Index", item}, {"state", state}});
}

void ZUQ_Hero::post_Analytics_CharacterPurchase(int CharIdx) const {
    post(*this, "Character", {{"Char_", CharIdx + 1}});
}
