#pragma once

#include "core/types.h"
#include "missions/map_loop.h"
#include "platform/input.h"

/// Moves the main camera along the mission map's loop: a short glide on entry, then drags and
/// coasting.
class MapLevelCamMove {
public:
    MapLevelCamMove();

    /// Starts the glide towards the chosen point, from a little way back.
    void setCameraStartPos();
    /// The map's share of the late update.
    void checkCamStep();

    static inline bool bMapScreenStartAnim = false;  ///< the glide is running

    int idx = 0;            ///< the segment the camera is in
    float camMoveDist = 0;  ///< how far along it

private:
    void updateTravesDistance(int lap) const;
    void moveCameraToMapPoint();
    void readTouch(const platform::Touch& touch);
    void drag(float height);
    void setVelocityForTouchDistance(float seconds);
    // One step each: backwards for a positive `_distance`, forwards for a negative one
    void findCameraMovePos(float _distance);
    void findCameraMovePosVelocity(float _distance);
    void moveAlongLoop(bool forwards, float pace, bool mayBackIntoLastLap);
    /// A glide step has come to the chosen level's button, or as near as the loop lets it.
    bool isGlideAtItsEnd() const;
    void setCameTraveDistance(float dist);
    /// Which level's button the camera's segment begins at.
    int getCurrButtonIndex() const;
    void resetCameraPos(Vec3 camPos) const;
    Vec3 getCameraLookAtPos() const;

    const MapLoop loop;
    int prevIdx = 0;         ///< the segment up to which the map's distance is counted
    int cameraStartIdx = 0;  ///< over all laps; negative near level 1
    float velocityFact = 0;  ///< the pace of coasting

    // The finger's heights, in pixels from the top
    float touchBegenY = 0;             ///< where it came down or last turned
    float prevTouchY = 0, pPrevY = 0;  ///< the last two seen
    float touchDistance = 0;           ///< how far it has gone up since `touchBegenY`
    float fStartTime = 0;
};
