#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/types.h"
#include "missions/map_loop.h"
#include "platform/input.h"
#include "platform/rendering.h"

/// The mission map: a loop of 200 level buttons through the town, labelled anew on every lap, of
/// which only those near the camera are active. Level *numbers* count from 1, level *ids* from 0.
class MapAPI {
public:
    static constexpr const char* kCurrentCameraPosIndex = "kcurrentcameraposindex";
    static constexpr int kButtonCount = MapLoop::kSegmentCount;
    /// The stored stars of a level that was skipped.
    static constexpr int kSkippedStars = -1;

    /// Every level is open.
    int getUnlockedLevel() const { return nBtnUnlockedCnt; }

    // The chosen point: the level number near which the camera starts next time, 0 for none
    int getCurrentClickedBtnPosIdx();
    void setClickedPoint(int ClickedBtnId);
    /// Moves the chosen point to the level after this one.
    void levUnlockPoints(int _cmpltLevelPoint);
    /// Stores the stars of a level number and moves the chosen point on.
    void insertLevelStarData(int _levelId, int _starCnt);
    /// Forgets the stars and the chosen point.
    void deleteMapData();

    // Buttons
    void placeLevelObjects1();
    void destroyMapBtnObjs();
    SceneObject buttonOfLevelId(int levelId) const { return levelButtonObjs.at(levelId % kButtonCount); }
    /// Keeps only the camera's neighbourhood of buttons visible.
    void processPlaceObjectsDetails();
    /// Shows button `currIdx` as its level of lap `indx`.
    void btnObjectActived(int currIdx, int indx);
    void btnObjectDeActived(int currIdx, int indx);
    /// Lays out the number's digits on button `_index` - 1.
    void placeLevelNum(int _index, int _currentLevel);

    /// One touch, in pixels from the bottom left. A completed tap reports its level number.
    void mapButtonEventChecking(Vec3 _pos, platform::TouchPhase _phase,
                                const std::function<void(int)>& buttonClickPoint);

    // The pulse of the next level's button, by level id
    void setObject(int _buttonIndex);
    void animMapButton1(int _buttonIndex);
    void setGlowAnim(int _buttonIndex);
    void animMapButtonScale(int _buttonIndex);

    const MapLoop loop;
    const double fCameraTravesTotalDistance = loop.length();
    double fCameraTravesDistance = 0;  ///< how far the camera has come, over all laps
    float direction = 1;               ///< +1 towards higher levels, -1 towards lower ones
    int nClickedBtnId = 0;
    int nCurrentClickedBtnPosIdx = 0;
    bool bButtonClick = false;  ///< a button is held, which stops the camera
    int nBtnUnlockedCnt = std::numeric_limits<int>::max();
    std::vector<SceneObject> levelButtonObjs;

private:
    void showButtons(int first, int last, int lap);
    void hideButtons(int first, int last, int lap);
    void pressButton(SceneObject button);
    void releaseButton();

    // The pressed button, and how it looked
    SceneObject clickedGameObj;
    std::vector<platform::Material> tmpMats;
    Vec3 localScaleVect;  ///< also of the pulsing button

    // The pulse
    Vec3 tmpVectPosObj;
    float fScaleFact = 1;
    int nCnt = 0;             ///< steps grown
    bool bCheckAnim = false;  ///< shrinking
    bool bStartAnim = false;  ///< the button's own scale is noted
};
