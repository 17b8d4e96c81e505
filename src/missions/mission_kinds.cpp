// What each of the six kinds of mission adds to the set-up.

#include "core/constants.h"
#include "core/hero.h"
#include "core/translator.h"
#include "missions/level_setup.h"
#include "opponents/ai_player.h"
#include "platform/clock.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

using namespace level_setup;

namespace {

using Tuning = ZUQ_Constants;
using Texts = ZUQ_Constants;
using Pictures = ZUQ_Constants;
using View = ZUQ_GameView;

constexpr float kItemHuntSpeed = 3.25f;
constexpr int kRobberLead = 4;  ///< waypoints

std::string translated(const std::string& id) {
    return ZUQ_Hero::pZuqTranslator->getString(id);
}

// The number in quotes is the placeholder that the text must contain for the target to appear in
// it. Anything but a kick, a throw or a jump gets the sliding text.
std::string challengeText(int challenge, const std::string& target) {
    switch (challenge) {
        case CT_Kick: return View::ReplaceWord(Texts::KickBall, "2", target);
        case CT_Throw: return View::ReplaceWord(Texts::ThrowBottle, "2", target);
        case CT_Jump: return View::ReplaceWord(Texts::JumpHurdles, "99", target);
        default: return View::ReplaceWord(Texts::SlideObstacles, "99", target);
    }
}

// Only the time and distance limits have a number to fill in; the energy text is returned as it is
// and the target goes unused.
std::string catchText(int limit, const std::string& target) {
    if (limit == CT_Energy) return Texts::CatchRobber;
    return View::ReplaceWord(translated(limit == CT_Dist ? "CatchRobInMts" : "CatchRobInSec"), "999", target);
}

// `kChallengePictures` follows the order of ChallengesTypes from CT_Kick to CT_Slide, so the two
// must change together. The `at` calls throw on an inner type outside their table. A multiple
// collection shows the item of its first row, and the kinds without a case get `kNoPicture`.
std::string goalPicture(const ZUQ_Missions& record) {
    constexpr std::array kChallengePictures = {Pictures::_Ball, Pictures::_Bottle, Pictures::_Jump,
                                               Pictures::_Slide};
    switch (record.nMissionType) {
        case MT_Collection: return Pictures::collectionItemsImg.at(record.nCollectionInnerItemType);
        case MT_Challenges: return kChallengePictures.at(record.nChallengesInnerItemType);
        case MT_BringBackHere: return Pictures::BringBackItemsImg.at(record.nBringBackItemInnerType);
        case MT_MultipleCollection:
            return Pictures::collectionItemsImg.at(record.nMultipleCollectionDatas[0][MCD_ObjType]);
        default: return kNoPicture;
    }
}

/// Gives the factor too.
float applySpeedFactor(const ZUQ_Missions& record) {
    // The factor is also left in a global, which is why some callers drop the result: they need
    // the stored value and don't set the hero's speed here.
    return Tuning::fDiffSpd_CurVal_Mission =
               ZUQ_Hero::Mission_Spd_Adjustments_DecOnRetry(record.nRetryCount, record.spdFactor);
}

// `fMission_Spd_Multiplier` must hold its value before this runs, since the product is taken once
// and isn't renewed when the multiplier changes.
void runAtLevelSpeed(ZUQ_Hero& hero) {
    hero.PlayerObj->speed =
        hero.PlayerObj->BaseSpeed * applySpeedFactor(hero.pMissionData) * Tuning::fMission_Spd_Multiplier;
}

// Takes a percentage and stores a fraction: 75 becomes 0.75 in the three meter values and in the
// bar alike.
void setEnergy(ZUQ_PathInfo& walker, float& bar, int percent) {
    walker.nEnergyMeter = walker.nEnergyMeterPrev = walker.nEnergyMeterNext = bar = percent / 100.0f;
}

// With a robber in the level, `AI_PlayerObj` is dereferenced, so he has to be placed before this
// is called.
void setStartEnergies(ZUQ_Hero& hero) {
    setEnergy(*hero.PlayerObj, View::nHealth_hero, hero.pMissionData.HeroStartEnergy);
    if (hero.isAIplayerAvailable)
        setEnergy(*ZUQ_AIPlayer::AI_PlayerObj, View::nHelath_Enemy, hero.pMissionData.EnemyStartEnergy);
}

void setUpCollection(ZUQ_Hero& hero, const ZUQ_Missions& record) {
    constexpr float kCoinHuntSpeed = 3.75f;
    Tuning::fMinDistBtwCollectionItems = record.fMinDistBtwCollectionObj;
    Tuning::nCollItemPlacingProb = record.nCollectionItemPlacingProb;
    Tuning::fMissionItemMissingProb = record.fCollectionItem_MissingProb;
    // The pace starts from a fixed speed, not from the hero's `BaseSpeed`, so the choice of hero
    // doesn't count in it. With a factor of 0.9, coins give 3.75 * 0.9 = 3.375.
    hero.PlayerObj->speed = (record.nCollectionInnerItemType == Coins ? kCoinHuntSpeed : kItemHuntSpeed) *
                            applySpeedFactor(record);
}

// Sets no spacing or placing probability, unlike a plain collection: the table has a column of its
// own for both, row by row.
void setUpMultipleCollection(ZUQ_Hero& hero, const ZUQ_Missions& record) {
    Tuning::fMissionItemMissingProb = record.fCollectionItem_MissingProb;
    hero.PlayerObj->speed = kItemHuntSpeed * applySpeedFactor(record);
}

void setUpChallenge(ZUQ_Hero& hero, const ZUQ_Missions& record) {
    constexpr float kThrowingDistance = 3;
    if (hero.isAIplayerAvailable) {
        placeRobber(hero, kRobberLead);
        ZUQ_PathInfo& robber = *ZUQ_AIPlayer::AI_PlayerObj;
        // Has to follow `placeRobber`, which creates the walker if there is none and may tune its
        // speeds from the same hero. Here `speed` and `BaseSpeed` are set whichever way he was
        // placed.
        robber.speed = robber.BaseSpeed = hero.pHeroData.at(hero.nHeroIndex).BaseSpeed;
    }
    resetHandOver(hero);
    Tuning::fMissionItemMissingProb = record.fCollectionItem_MissingProb;
    Tuning::fChallengeItemCrossedProb = record.fChallengeCrossedProb;
    // Placing a new robber sets this gap to his chasing radius, so the throwing distance must be
    // written afterwards or it would be lost.
    Tuning::INITIAL_DISTGAP_BTW_HERO_ENEMY = kThrowingDistance;
    applySpeedFactor(record);
    setStartEnergies(hero);
}

// A distance chase depends on the obstacle setting as well: a `nStaticObjEnablingInPathVal` of 0
// gives 1.08, and 1 or more gives 1.12. The default covers the energy chase.
float catchSpeedMultiplier(const ZUQ_Missions& record) {
    switch (record.nCatchingInnerItemType) {
        case CT_Time: return 1.05f;
        case CT_Dist: return record.nStaticObjEnablingInPathVal < 1 ? 1.08f : 1.12f;
        default: return 1.1f;
    }
}

void setUpCatch(ZUQ_Hero& hero, ZUQ_Missions& record) {
    constexpr int kRetriesBeforeHelp = 5;
    constexpr float kPlentyOfBallsAndBottles = 3;
    Tuning::fMission_Spd_Multiplier = catchSpeedMultiplier(record);
    // `record` refers to the hero's own mission data, so the raised value stays there after the
    // set-up. With four failed attempts the level's value stands; from the fifth on it is replaced
    // by 3, in time chases only.
    if (record.nCatchingInnerItemType == CT_Time && record.nRetryCount >= kRetriesBeforeHelp)
        record.nKickThrowAdjVal = kPlentyOfBallsAndBottles;
    // Unlike a challenge, this places the robber without asking `isAIplayerAvailable`;
    // `levelRecordFromJson` accepts a catching record only if it wants a robber.
    placeRobber(hero, kRobberLead);
    resetHandOver(hero);
    applySpeedFactor(record);
    setStartEnergies(hero);
}

/// Where the word stands on the run screen, in reference units.
struct WordLayout {
    float x, y, cell, font;
};

// Words of three to five letters are centred on x = 265: 235 + 3 * 20 / 2, 225 + 4 * 20 / 2 and
// 215 + 5 * 20 / 2. Beyond six letters the layout no longer shrinks, so a longer word just reaches
// further right: eight letters end at 205 + 8 * 16 = 333.
WordLayout wordLayout(std::size_t letters) {
    if (letters <= 3) return {.x = 235, .y = 4, .cell = 20, .font = 20};
    if (letters == 4) return {.x = 225, .y = 4, .cell = 20, .font = 20};
    if (letters == 5) return {.x = 215, .y = 4, .cell = 20, .font = 15};
    if (letters == 6) return {.x = 212, .y = 4, .cell = 18, .font = 14};
    return {.x = 205, .y = 6, .cell = 16, .font = 12};
}

// Two to four letters give 90 seconds, five or six give 120. Any other length, a single letter
// included, gives 150.
int secondsForWord(std::size_t letters) {
    if (letters < 2 || letters > 6) return 150;
    return letters <= 4 ? 90 : 120;
}

void setUpWordFinding(ZUQ_Hero& hero, const std::string& word) {
    const WordLayout layout = wordLayout(word.size());
    hero.pCharArray.clear();
    for (const char letter : word) {
        // The array's size is read before the new letter goes in, so it is that letter's index,
        // which is why the array is cleared first. The third letter of a three-letter word stands
        // at 235 + 2 * 20 = 275.
        hero.pCharArray.push_back({.character = letter,
                                   .X = sx(layout.x + hero.pCharArray.size() * layout.cell),
                                   .Y = sy(layout.y),
                                   .fwidth = sx(layout.cell),
                                   .fHeight = sy(layout.cell),
                                   .fFontSize = fontPixels(layout.font)});
    }
    Tuning::fWF_OriginalCharPlacedTime = platform::gameTime();
    hero.dLiftTime_of_WordFindingMode = hero.nTimeLeft_in_WordFindingMode = secondsForWord(word.size());
    setStartEnergies(hero);
    runAtLevelSpeed(hero);
}

void setUpBringBack(ZUQ_Hero& hero) {
    constexpr int kSeconds = 180;
    constexpr float kLessonSpeed = 2.75f;
    placeBringBackItem(hero);
    // The lesson keeps one pace whatever the hero's base speed or the number of retries.
    if (hero.isBringBackLesson())
        hero.PlayerObj->speed = kLessonSpeed;
    else
        runAtLevelSpeed(hero);
    hero.dLifeTime_of_BringBackMode = hero.nTimeLeft_in_BringBackMode = kSeconds;
    setStartEnergies(hero);
    View::bBringBackDemoTapToContinueAlert = View::bBringBackAlert = false;
}

}  // namespace

namespace level_setup {

// `beforeLimit` goes in front of the number in catching levels and is ignored for the other kinds.
// With "\n" and a target of 120, the placeholder becomes a line break followed by 120. Both
// collection kinds share the default text.
std::string goalText(const ZUQ_Missions& record, std::string_view beforeLimit) {
    const std::string target = std::to_string(record.nTargetCount);
    switch (record.nMissionType) {
        case MT_Challenges: return challengeText(record.nChallengesInnerItemType, target);
        case MT_Catching: return catchText(record.nCatchingInnerItemType, std::string(beforeLimit) + target);
        case MT_WordFinding: return Texts::FindWord;
        case MT_BringBackHere: return translated(kBringBackItemNames[record.nBringBackItemInnerType]);
        default: return Texts::CollectBelowObjects;
    }
}

void setUpMissionKind(ZUQ_Hero& hero) {
    ZUQ_Missions& record = hero.pMissionData;
    // Leaves before the goal's text and picture are touched, so a level without a kind keeps
    // whatever they held.
    if (record.nMissionType == kNoMissionType) return;

    View::MissionInfo = goalText(record, "\n");
    View::pMissionInfo_TextureName = goalPicture(record);
    switch (record.nMissionType) {
        case MT_Collection: return setUpCollection(hero, record);
        case MT_Challenges: return setUpChallenge(hero, record);
        case MT_Catching: return setUpCatch(hero, record);
        case MT_WordFinding: return setUpWordFinding(hero, record.WordTobeFind);
        case MT_BringBackHere: return setUpBringBack(hero);
        case MT_MultipleCollection: return setUpMultipleCollection(hero, record);
    }
}

}  // namespace level_setup
