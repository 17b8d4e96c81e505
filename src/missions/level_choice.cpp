// Which record a level is played by: where it comes from, where it starts and how fast it runs.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_blob_store.h"
#include "missions/level_generator.h"
#include "missions/level_setup.h"
#include "platform/random.h"
#include "run/path_info.h"
#include "store/daily_challenge_datas.h"
#include "ui/game_view.h"

using namespace level_setup;

namespace {

// Level numbers count from 0, so with 20 predefined levels 0 to 19 come from that table and level
// 20 is the first generated one.
bool isPredefined(const ZUQ_Hero& hero, int level) {
    return level < std::ssize(hero.nPreDefinedMissionLevelInfo);
}

/// Beyond the tables the recipe is left open, for the generator to choose.
LevelRecipe recipeOfLevel(const ZUQ_Hero& hero, int level) {
    if (isPredefined(hero, level)) return hero.nPreDefinedMissionLevelInfo.at(level);
    // The generated codes have an index of their own. With 20 predefined levels, level 23 reads
    // code 3 of the list; a code of 13 there means mission kind 13 / 5 = 2 and base level 13 % 5 =
    // 3.
    const auto index = level - std::ssize(hero.nPreDefinedMissionLevelInfo);
    if (index >= kGeneratedLevelCount) return {};
    const int code = hero.GeneratedLevelDatas.at(index);
    return {.missionType = missionTypeOfCode(code), .baseLevel = baseLevelOfCode(code)};
}

// Takes the start path and direction from the record instead of drawing them, so a repeated level
// begins where it did before.
void playStoredRecord(ZUQ_Hero& hero, const ZUQ_Missions& record) {
    hero.pMissionData = record;
    hero.pZuqZoneData = {.nPathID = record.nStartPathID, .bIsReverse = record.bTravRev};
}

// The generator replaces the whole record, so the start and the speed can only be written after
// it. Saving comes last, so that the stored record holds both and a replay need not draw again.
void makeNewLevel(ZUQ_Hero& hero, int level) {
    const auto [type, base] = recipeOfLevel(hero, level);
    ZUQ_LevelGenerator& generator = *hero.pZUQ_LevGenerator;
    hero.pMissionData = isPredefined(hero, level) ? generator.StarterLevelDatas(level, type, base)
                                                  : generator.LevelGenerationDatas(level, type, base);
    drawStart(hero);
    hero.pMissionData.spdFactor = hero.Mission_Spd_Adjustments(level);
    hero.Save_LevelData(level, SDT_LevelInfo, hero.pMissionData);
}

// A stored record without a mission type counts as none. Otherwise the level is replayed as saved,
// and an easing is saved back, so that the next one starts from the values already lowered.
void chooseMissionRecord(ZUQ_Hero& hero, int level) {
    const std::optional<ZUQ_Missions> stored = hero.retrive_Saved_LevelData(level, SDT_LevelInfo);
    if (!stored || stored->nMissionType == kNoMissionType) return makeNewLevel(hero, level);

    playStoredRecord(hero, *stored);
    if (!isDueForEasing(*stored)) return;
    hero.pZUQ_LevGenerator->Level_Prob_Decrement(hero.pMissionData);
    hero.Save_LevelData(level, SDT_LevelInfo, hero.pMissionData);
}

void chooseDailyRecord(ZUQ_Hero& hero, int index) {
    if (const auto stored = hero.retrive_Saved_DailyChallenge_LevelData(index, SDT_LevelInfo))
        playStoredRecord(hero, *stored);
    else
        hero.select_DailyChallengeData(index, 1);
}

/// By how many attempts the last two levels took.
float speedChangeAfter(float retries) {
    // The limits must stay in ascending order, because the first one above `retries` wins. A value
    // equal to a limit falls into the next step: 2 gives +0.02, not +0.04. Below 3 the game gets
    // faster, from 3 on slower, and from 6 on the strongest change applies.
    constexpr struct {
        float retriesBelow, change;
    } kSteps[] = {{0.3f, 0.15f},  {0.7f, 0.1f},   {1.4f, 0.07f}, {2, 0.04f}, {3, 0.02f},
                  {3.7f, -0.02f}, {4.4f, -0.04f}, {5, -0.07f},   {6, -0.1f}};
    constexpr float kStrongestChange = -0.15f;
    for (const auto& step : kSteps)
        if (retries < step.retriesBelow) return step.change;
    return kStrongestChange;
}

float clampSpeedFactor(float factor) {
    return std::clamp(factor, ZUQ_Constants::fDiffSpd_MinVal_Mission, ZUQ_Constants::fDiffSpd_MaxVal_Mission);
}

// The mission type alone decides the icon, except for challenges, where the base level picks it.
// There the base level has to lie within 0 to 4, or `at` throws.
MissionIcon iconOf(LevelRecipe recipe) {
    constexpr std::array kChallengeIcons = {Icon_Bottle, Icon_Bottle, Icon_Ball, Icon_Ball, Icon_JumpSlide};
    switch (recipe.missionType) {
        case MT_Collection:
        case MT_MultipleCollection: return Icon_Collection;
        case MT_Challenges: return kChallengeIcons.at(recipe.baseLevel);
        case MT_Catching: return Icon_Chase;
        case MT_WordFinding: return Icon_WordFinding;
        case MT_BringBackHere: return Icon_BringBack;
        default: return Icon_None;
    }
}

}  // namespace

namespace level_setup {

void chooseRecord(ZUQ_Hero& hero) {
    const int level = hero.nMissionID;
    // A reference, so the retry count and mission type reported below are those that the chosen
    // branch has just written.
    const ZUQ_Missions& record = hero.pMissionData;
    // This is tested first because in a daily challenge `nMissionID` is an index into
    // `pZUQ_DailyChallenge`, not a level number.
    if (ZUQ_GameView::bDailyChallenge) {
        chooseDailyRecord(hero, level);
        hero.Endless_Mode_DataSel();
        hero.post_Analytics_DailyChallenge(hero.pZUQ_DailyChallenge.at(level).nDay, "");
    } else if (hero.isTutorialLevel()) {
        writeTutorialRecord(hero);
        hero.post_Analytics_Missions(level, "Demo", record.nRetryCount);
    } else {
        chooseMissionRecord(hero, level);
        hero.Endless_Mode_DataSel();
        hero.post_Analytics_Missions(level, kMissionTypeNames[record.nMissionType], record.nRetryCount);
    }
}

// Needs `nZoneID` in the record already. Path and direction go into both the zone data and the
// record, since playStoredRecord rebuilds the former from the latter.
void drawStart(ZUQ_Hero& hero) {
    ZUQ_Missions& record = hero.pMissionData;
    hero.pZuqZoneData = hero.selectStartPathInfo(record.nZoneID);
    record.nStartPathID = hero.pZuqZoneData.nPathID;
    record.bTravRev = hero.pZuqZoneData.bIsReverse;

    // The hero has to come back to a bring-back level's start, so it lies well clear of the junction.
    const bool bringsBack = record.nMissionType == MT_BringBackHere;
    const int points = hero.PlayerObj->pointCount.at(record.nStartPathID);
    // On a path of 40 points a level starts at point 2, or at 37 when run in reverse. A bring-back
    // level starts at 7 or 33.
    record.nStartPointID = record.bTravRev ? points - (bringsBack ? 7 : 3) : (bringsBack ? 7 : 2);

    record.nRetryCount = 0;
    record.nLevelStarCount = kNeverCompleted;
}

// True at 2, 4, 6 and so on retries. Zero needs its own test, as it is even too. A level that was
// completed once is not eased any more.
bool isDueForEasing(const ZUQ_Missions& record) {
    return record.nLevelStarCount == kNeverCompleted && record.nRetryCount != 0 &&
           record.nRetryCount % 2 == 0;
}

}  // namespace level_setup

ZUQ_ZoneData ZUQ_Hero::selectStartPathInfo(int zone) {
    // The upper bound of randomInt is exclusive, so the zone count and the list size fit as they
    // are. The chosen zone must have at least one start.
    const auto& starts =
        ZoneData.at(zone == kAnyZone ? platform::randomInt(0, ZUQ_Constants::nZoneCount) : zone);
    return starts.at(platform::randomInt(0, static_cast<int>(starts.size())));
}

float ZUQ_Hero::Mission_Spd_Adjustments(int level) {
    constexpr float kDefaultFactor = 0.7f, kUnsetBelow = 0.1f;
    if (level < nTutorialLevelCount && !ZUQ_GameView::bDailyChallenge) return kTutorialSpeedFactor;

    const ZUQ_Missions last = retrive_Saved_LevelData(level - 1, SDT_LevelInfo).value_or(ZUQ_Missions{});
    const ZUQ_Missions beforeLast =
        retrive_Saved_LevelData(level - 2, SDT_LevelInfo).value_or(ZUQ_Missions{});
    // A factor below 0.1 means that none was stored, and 0.7 takes its place.
    const float factor = last.spdFactor < kUnsetBelow ? kDefaultFactor : last.spdFactor;
    // The last level weighs 7 parts and the one before it 3. With 2 and 4 retries this gives (14 +
    // 12) / 10 = 2.6, so a factor of 0.9 becomes 0.92 before clamping.
    const float retries = (7.0f * last.nRetryCount + 3.0f * beforeLast.nRetryCount) / 10;
    return clampSpeedFactor(factor + speedChangeAfter(retries));
}

float ZUQ_Hero::Mission_Spd_Adjustments_DecOnRetry(int retries, float factor) {
    constexpr int kRetriesAtFullSpeed = 3;
    constexpr float kSlowingPerRetry = 0.05f, kMostSlowing = 0.25f;
    // From the fourth retry on, each one takes off 0.05, up to 0.25 at the eighth. A factor of 0.8
    // is thus 0.7 at 5 retries, unless the lower limit is higher.
    if (retries < kRetriesAtFullSpeed) return factor;
    return clampSpeedFactor(factor -
                            std::min(kSlowingPerRetry * (retries - kRetriesAtFullSpeed), kMostSlowing));
}

int ZUQ_Hero::getMissionModeInfo(int level) {
    constexpr std::array kTutorialIcons = {Icon_Chase, Icon_Bottle, Icon_Ball, Icon_Chase, Icon_Collection};
    // `nTutorialLevelCount` must not exceed the five icons listed above.
    if (level < nTutorialLevelCount) return kTutorialIcons.at(level);

    const LevelRecipe recipe = recipeOfLevel(*this, level);
    if (recipe.missionType != kNoMissionType) return iconOf(recipe);
    // Past the tables the mission type is known only once the level has been generated, so its
    // saved record is asked. Until then there is no icon.
    const std::optional<ZUQ_Missions> stored = retrive_Saved_LevelData(level, SDT_LevelInfo);
    return stored ? iconOf({stored->nMissionType, stored->nBaseLevelIdx}) : Icon_None;
}
