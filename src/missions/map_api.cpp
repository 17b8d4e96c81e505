/*
 * Runs the buttons of the mission map and remembers stars and the chosen level in the preferences.
 * One set of buttons is placed around the loop and reused on each lap, so a button and a lap
 * together make a level. As the camera travels, its distance and direction decide which buttons
 * are shown, relabelled or hidden. A touch presses a button, and lifting the finger over the same
 * one reports its level. The buttons must be placed before they are shown, hidden or animated,
 * because they are looked up by index in the shared list.
 */
#include "missions/map_api.h"

#include <algorithm>

#include "core/preference.h"
#include "core/records_state.h"
#include "missions/level_button.h"
#include "platform/clock.h"
#include "platform/contacts.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "run/street_network.h"

namespace {

constexpr int kLastButton = MapAPI::kButtonCount - 1;

// The corners that belong to the screen's own buttons, in shares of the screen's width
constexpr float kLeftCornerEnd = 0.15625f, kRightCornerStart = 0.8125f, kCornerHeight = 0.171875f;

int levelNumberOf(int button, int lap) {
    return MapLoop::Place{.lap = lap, .button = button}.levelNumber();
}

std::string starKey(int levelNumber) {
    return std::to_string(levelNumber);
}

/// The unit vector to the right of the way from `_prev` to `_curr`.
Vec3 crossVector(Vec3 _curr, Vec3 _prev) {
    return platform::normalized(rightOf(directionTo(_prev, _curr)));
}

SceneObject objectUnder(Vec2 pixel) {
    return platform::raycast(platform::Camera::main()->screenToRay(pixel)).object;
}

}  // namespace

int MapAPI::getCurrentClickedBtnPosIdx() {
    // Reads 0 when nothing is stored, and keeps a copy in the member. setClickedPoint writes the
    // preference alone, so the copy stays old until this is called again.
    return nCurrentClickedBtnPosIdx = ZUQ_Preference::getInstance()->_Get(kCurrentCameraPosIndex, 0);
}

void MapAPI::setClickedPoint(int ClickedBtnId) {
    ZUQ_Preference::getInstance()->_Set(kCurrentCameraPosIndex, ClickedBtnId);
}

void MapAPI::levUnlockPoints(int _cmpltLevelPoint) {
    // Finishing level 7 stores 8, so the map next opens near the level to be played.
    setClickedPoint(_cmpltLevelPoint + 1);
}

// The new count replaces the stored one without comparing the two.
void MapAPI::insertLevelStarData(int _levelId, int _starCnt) {
    platform::preferences::setInt(starKey(_levelId), _starCnt);
    levUnlockPoints(_levelId);
}

void MapAPI::deleteMapData() {
    // The preferences cannot be listed, so go through the levels until a whole lap has no stars.
    for (int level = 1, last = kGeneratedLevelCount; level <= last + kButtonCount; ++level) {
        if (!platform::preferences::has(starKey(level))) continue;
        platform::preferences::remove(starKey(level));
        // Stars found beyond the limit push it outwards: with last at 1000 the search ends at
        // 1200, but stars at level 1150 carry it on to 1350.
        last = std::max(last, level);
    }
    ZUQ_Preference::getInstance()->_Delete_GivenKey(kCurrentCameraPosIndex);
}

void MapAPI::placeLevelObjects1() {
    constexpr float kAside = 0.4f;
    const Vec3 kLift{0, 0.02f, 0};
    Vec3 previous = loop.point(0) + kLift;
    for (int index = 0; index < kButtonCount; ++index) {
        const Vec3 onPath = loop.point(index + 1) + kLift;
        // Even indices go to the right of the path and odd ones to the left. The direction is
        // taken from the previous button's shifted place, not from the path point, so each
        // position depends on the one before.
        previous = onPath + crossVector(onPath, previous) * (index % 2 == 0 ? kAside : -kAside);
        levelButtonObjs.push_back(level_button::create(previous, loop.heading(index + 1)));
    }
}

// Placing appends to the list, so it must be emptied here before the buttons are placed again;
// otherwise lookups would still find the old ones.
void MapAPI::destroyMapBtnObjs() {
    for (const SceneObject& button : levelButtonObjs) platform::destroy(button);
    levelButtonObjs.clear();
}

// Going forwards at button 50, this hides 45 and shows 48 to 59; going backwards it hides 60 and
// shows 48 to 50. It handles one button at the trailing edge per call, so it relies on being
// called at each segment the camera enters.
void MapAPI::processPlaceObjectsDetails() {
    constexpr int kShownBehind = 2, kHiddenBehind = 5, kShownAhead = 9;
    // Around the loop's seam: the last buttons of a lap, and the first of the next
    constexpr int kSeamInSight = 194, kFirstAtSeam = 196, kLastBeyondSeam = 6;
    const auto [lap, here] = loop.placeAt(fCameraTravesDistance);

    if (direction > 0) {
        // Five buttons into a new lap, the tail of the previous lap is out of sight. It needs its
        // own call because a range does not cross the seam.
        if (here == kHiddenBehind && lap > 0) hideButtons(kSeamInSight, kLastButton, lap - 1);
        hideButtons(here - kHiddenBehind, here - kHiddenBehind, lap);
        if (here < kSeamInSight) return showButtons(here - kShownBehind, here + kShownAhead, lap);
        showButtons(0, kLastBeyondSeam, lap + 1);
        return showButtons(kFirstAtSeam, kLastButton, lap);
    }

    const int outOfSight = here + kShownAhead + 1;
    hideButtons(outOfSight, outOfSight, lap);
    // At button 190 the button to hide would be 200, which is the start of the next lap, so that
    // lap's first ten go instead.
    if (outOfSight == kButtonCount) hideButtons(0, kShownAhead, lap + 1);
    if (here == 0 && lap > 0) return showButtons(kFirstAtSeam, kLastButton, lap - 1);
    if (here < kLastButton - 1) showButtons(here - kShownBehind, here, lap);
}

// Clamps the range to real buttons, so callers may pass indices past either end. A range wholly
// outside, such as -2 to -2, does nothing.
void MapAPI::showButtons(int first, int last, int lap) {
    for (int index = std::max(first, 0); index <= std::min(last, kLastButton); ++index)
        btnObjectActived(index, lap);
}

void MapAPI::hideButtons(int first, int last, int lap) {
    for (int index = std::max(first, 0); index <= std::min(last, kLastButton); ++index)
        btnObjectDeActived(index, lap);
}

void MapAPI::btnObjectActived(int currIdx, int indx) {
    if (currIdx > kLastButton) return;
    const SceneObject button = levelButtonObjs.at(currIdx);
    const int level = levelNumberOf(currIdx, indx);
    // The level is compared as well as the active state, because the same button may still carry
    // the number of another lap.
    if (button.activeSelf() && level_button::levelOf(button) == level) return;
    // The level table counts from 0 and the stored stars from 1, hence level - 1 beside the plain
    // level.
    level_button::show(button, level, LevelTables::pGetMissionInfo(level - 1),
                       platform::preferences::getInt(starKey(level)));
}

void MapAPI::btnObjectDeActived(int currIdx, int indx) {
    level_button::hide(levelButtonObjs.at(currIdx), levelNumberOf(currIdx, indx));
}

void MapAPI::placeLevelNum(int _index, int _currentLevel) {
    // Positions 1 to 200 become buttons 0 to 199, and anything above 200 falls on button 0.
    // Position 0 makes at() throw.
    level_button::layOutNumber(levelButtonObjs.at(_index > kButtonCount ? 0 : _index - 1), _currentLevel);
}

void MapAPI::mapButtonEventChecking(Vec3 _pos, platform::TouchPhase _phase,
                                    const std::function<void(int)>& buttonClickPoint) {
    // Both coordinates are divided by the width. On a screen 1280 pixels wide the left corner is
    // 200 by 220 pixels and the right one begins at x = 1040.
    const Vec2 pointer = platform::pointerPosition() / static_cast<float>(platform::screenWidth());
    const bool atBottom = pointer.y <= kCornerHeight;

    if (_phase == platform::Touch_Began) {
        if (atBottom && pointer.x <= kLeftCornerEnd) return;
        if (const SceneObject hit = objectUnder(_pos); level_button::levelOf(hit)) pressButton(hit);
    } else if (_phase == platform::Touch_Ended && bButtonClick) {
        // Comes before the checks below, so the button gets its look back even when the tap is
        // then discarded.
        releaseButton();
        if (atBottom && pointer.x >= kRightCornerStart) return;
        const std::optional<int> level = level_button::levelOf(clickedGameObj);
        // Sliding off the button before lifting the finger cancels the tap.
        if (!level || objectUnder(_pos) != clickedGameObj) return;
        nClickedBtnId = *level;
        // Stored before the callback runs, so the callback already finds the new point in the
        // preferences.
        setClickedPoint(*level);
        buttonClickPoint(*level);
    }
}

void MapAPI::pressButton(SceneObject button) {
    constexpr float kPressedScale = 0.8f;
    // A button that a cancelled touch left pressed stays so.
    clickedGameObj = button;
    // Materials and scale are noted before the glow and the shrinking change them; releaseButton
    // restores exactly these.
    tmpMats = button.get<platform::MeshRenderer>()->materials;
    localScaleVect = button.localScale();
    level_button::glow(button);
    button.setLocalScale(localScaleVect * kPressedScale);
    bButtonClick = true;
}

void MapAPI::releaseButton() {
    // Cleared before the early return, so the camera is free to move again even if the button no
    // longer exists.
    bButtonClick = false;
    if (!clickedGameObj) return;
    clickedGameObj.setLocalScale(localScaleVect);
    clickedGameObj.get<platform::MeshRenderer>()->materials = tmpMats;
}

// Call this before the pulse starts: it notes the resting place that each pulse step puts the
// button back to, and makes the next step take the scale of the new button.
void MapAPI::setObject(int _buttonIndex) {
    tmpVectPosObj = buttonOfLevelId(_buttonIndex).position();
    bStartAnim = false;
}

// One call is one step of the pulse. The count climbs from 0 to 12, turns, and falls back to 0;
// with a fixed step of 0.02 seconds the button swells by 0.017 a step to about 1.2 times its size.
void MapAPI::animMapButton1(int _buttonIndex) {
    constexpr int kStepsToFullSize = 12;
    constexpr float kGrowthPerStep = 0.85f * platform::kFixedStepSeconds;
    const SceneObject button = buttonOfLevelId(_buttonIndex);
    if (!bStartAnim) {
        // Noted once per pulse. Taking it again at a later step would compound the growth.
        localScaleVect = button.localScale();
        fScaleFact = 1;
        bStartAnim = true;
    }

    const int step = bCheckAnim ? -1 : 1;
    fScaleFact += step * kGrowthPerStep;
    nCnt += step;
    if (nCnt == 0 || nCnt == kStepsToFullSize) bCheckAnim = !bCheckAnim;
    button.setPosition(tmpVectPosObj);
    button.setLocalScale(localScaleVect * fScaleFact);
}

void MapAPI::setGlowAnim(int _buttonIndex) {
    level_button::glow(buttonOfLevelId(_buttonIndex));
}

void MapAPI::animMapButtonScale(int _buttonIndex) {
    constexpr float kChosenScale = 0.88f;
    const SceneObject button = buttonOfLevelId(_buttonIndex);
    // Works on the current scale, so a second call shrinks the button further, to about 0.77.
    button.setLocalScale(button.localScale() * kChosenScale);
}
