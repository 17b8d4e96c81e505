// Word hunts: where the letters stand, and which are needed and which are decoys.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "platform/clock.h"
#include "track/obj_placing.h"
#include "track/pickup_spots.h"
#include "track/placement_rules.h"

namespace {

// Gives -1 for a character outside the alphabet, which isInWord's `at` would reject with an
// exception.
int indexOfLetter(char letter) {
    return ZUQ_PathInfo::getIndexBasedonGivenValueinArray(ZUQ_ObjPlacing::Alphabetics, letter);
}

int anyLetter() {
    return platform::randomInt(0, static_cast<int>(ZUQ_ObjPlacing::Alphabetics.size()));
}

bool isInWord(const std::string& word, int letterIndex) {
    return word.find(static_cast<char>(ZUQ_ObjPlacing::Alphabetics.at(letterIndex))) != std::string::npos;
}

// Draws from the word until it hits a letter with a closed cell. The limit on tries ends the
// search when the word is complete; then, as for an empty word, any letter will do.
int neededLetter(const std::string& word) {
    for (int tries = 0; tries < 50 && !word.empty(); ++tries) {
        const char letter = pickOne(word);
        const bool isMissing = std::ranges::any_of(placingHero().pCharArray, [&](const ZUQ_CharArray& cell) {
            return cell.character == letter && !cell.isEnable;
        });
        if (isMissing) return indexOfLetter(letter);
    }
    return anyLetter();
}

// The limit keeps a word that uses the whole alphabet from looping forever; the last resort may
// then be a letter of the word.
int foreignLetter(const std::string& word) {
    for (int tries = 0; tries < 50; ++tries)
        if (const int letter = anyLetter(); !isInWord(word, letter)) return letter;
    return anyLetter();
}

// A decoy that looks useful: a letter whose cell is already open. If ten draws find none, a
// foreign letter takes its place.
int collectedLetter(const std::string& word) {
    const std::vector<ZUQ_CharArray>& cells = placingHero().pCharArray;
    for (int tries = 0; tries < 10 && !cells.empty(); ++tries)
        if (const ZUQ_CharArray cell = pickOne(cells); cell.isEnable) return indexOfLetter(cell.character);
    return foreignLetter(word);
}

struct LetterSpot {
    float distance = 0, lane = 0, height = 0;
};

/// The spot for a letter at or just beyond the cursor, if there is one. Moves the cursor on.
std::optional<LetterSpot> nextSpot(const ZUQ_PathInfo& walker, float& cursor, float end, float lane) {
    constexpr int kRewardPercent = 20;
    constexpr float kLetterReach = 2, kLettersApart = 5, kClearance = 1;
    const float here = cursor;
    const Obstruction next = obstructionBeyond(walker, here, {.distance = end, .gap = 0.5f});
    // Drawn once and used twice, for the step to the next letter and for the room wanted before
    // the obstacle.
    const float extraRoom = itemSpacingDraw();
    // With a gap of 0.5 and 1 of extra room, the next letter is tried 0.5 + 2 + 1 + 5 = 8.5
    // further on.
    const float stride = next.gap + kLetterReach + extraRoom + kLettersApart;

    // Now and then a letter goes right at an obstacle he can jump or slide under, provided its
    // middle is close enough to the cursor.
    if (percentDraw() < kRewardPercent && next.isJumpOrSlide() &&
        next.distance - here < next.width / 2 + next.gap + kLetterReach) {
        cursor = next.distance + stride;
        return LetterSpot{next.distance, rewardLane(walker, next), rewardHeight(next)};
    }
    if (next.approach() <= here + kClearance + extraRoom) {
        // Too little room before the obstacle: go on from behind it, with no letter this time.
        cursor = next.farEdge();
        return std::nullopt;
    }

    // Moved before the last check, so a refused spot still brings the search forward.
    cursor = here + stride;
    const int previous = walker.findNxtObjIdBasedDistinRevPath(here);
    // An obstacle he has just passed also needs its clearance.
    if (previous >= 0 && here - walker.pObj->obj.at(previous).fDistFrmStrtPnt <= kClearance)
        return std::nullopt;
    return LetterSpot{here, lane, kOpenRoadItemHeight};
}

void layLetters(ZUQ_PathInfo& walker, int path, int count) {
    constexpr int kMaxIterations = 50;
    constexpr float kLetterGap = 4;
    const std::string& word = currentLevel().WordTobeFind;
    const float end = walker.pathLength.at(path) - kStreetEndMargin;
    walker.objDetInCurPath(path);

    bool hasWordLetter = false;
    float cursor = kStreetStartMargin;
    // Refused spots use up iterations but not `count`, so a crowded street can end with fewer
    // letters than asked for. The lane changes with each iteration.
    for (int iteration = 0; count > 0 && iteration < kMaxIterations && cursor < end; ++iteration) {
        const std::optional<LetterSpot> spot = nextSpot(walker, cursor, end, lanesOf(walker)[iteration % 3]);
        if (!spot || spot->distance >= end) continue;

        const float tested = walker.offset_Adjustment_fr_Splpowers(spot->lane, path, spot->distance);
        const MissionItemShape shape{
            .length = 0.25f, .width = 1, .height = spot->height, .height1 = 0.35f, .lifetime = 10};
        std::optional<ZUQ_ObjInfo> placed =
            placedClear(walker, missionItem(0, shape, kLetterGap), path, spot->distance,
                        lanesFrom(walker, tested, spot->lane), Lift::WithObstacle);
        if (!placed) continue;

        // The letter is chosen once the spot is certain. findLetterIdx may restart the clock for
        // guaranteed letters, and choosing earlier could spend that on a letter that is never
        // placed.
        placed->objID = ZUQ_PathInfo::findLetterIdx(word, hasWordLetter);
        // Once a letter of the word stands on this street, the others laid in this call are drawn
        // as decoys.
        hasWordLetter = hasWordLetter || isInWord(word, placed->objID);
        walker.pObj->missionObj_PlacedDetails.push_back(*placed);
        --count;
    }
}

}  // namespace

void ZUQ_PathInfo::WF_CharPlacementSel(const std::vector<int>& PIDx, int charPer20m) {
    constexpr float kRefillSeconds = 20;
    for (const int path : PIDx) {
        if (!isDueForMissionItems(*this, path, kRefillSeconds)) continue;
        collItemPlacdTimeInPath.at(path) = platform::gameTime();
        // Rounded down: a street of 50 with 3 letters per 20 gives 7.5, so 7.
        layLetters(*this, path, static_cast<int>(pathLength.at(path) * charPer20m / 20));
    }
    ZUQ_ObjPlacing::wordPlacing(pObj->missionObj_PlacedDetails);
}

// Passing true skips the needed letters and goes straight to the decoys. Otherwise a needed letter
// comes when the guaranteed wait is over, or by the level's percentage.
int ZUQ_PathInfo::findLetterIdx(const std::string& givenWord, bool isSelectOriginalChar) {
    constexpr int kCollectedDecoyPercent = 20;
    if (!isSelectOriginalChar) {
        float& lastGuaranteed = ZUQ_Constants::fWF_OriginalCharPlacedTime;
        if (platform::gameTime() - lastGuaranteed > ZUQ_Constants::WF_ORIGINAL_CHAR_ELAPSE_TIME) {
            // Just the guaranteed letter restarts the wait; one that comes by chance leaves the
            // clock running.
            lastGuaranteed = platform::gameTime();
            return neededLetter(givenWord);
        }
        if (percentDraw() < currentLevel().nWF_OringinalCharPlacingProb) return neededLetter(givenWord);
    }
    return percentDraw() < kCollectedDecoyPercent ? collectedLetter(givenWord) : foreignLetter(givenWord);
}

// Returns the first match, or -1 when the value is absent.
int ZUQ_PathInfo::getIndexBasedonGivenValueinArray(std::span<const int> arr, int val) {
    const auto found = std::ranges::find(arr, val);
    return found == arr.end() ? -1 : static_cast<int>(found - arr.begin());
}
