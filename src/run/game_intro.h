#pragma once

#include <memory>

#include "core/types.h"
#include "platform/behaviour.h"

class ZUQ_PathInfo;

/// Moves the target that the camera rides on outside a run: along the intro path at start-up, then
/// from the scene of the theft to where the chase begins.
class GameIntro : public platform::Behaviour {
public:
    GameIntro();
    ~GameIntro() override;

    void start() override;
    void fixedUpdate() override;
    /// Back to the scene of the theft. Does nothing before the start.
    void resetAll();
    /// Where the target is in this frame, which falls between two of the steps that move it.
    Vec3 smoothPosition() const;

    static inline bool bIntroOver = false;

    std::unique_ptr<ZUQ_PathInfo> pPathinfo;
    SceneObject player;  ///< the target
    float offset = 0;
    int currentCamJointIdx = 0;

private:
    void PlayerMovement();
    void CameraJointMovement();
    void MovingInPath(Vec3 curpos, Vec3 nextpos);
    void placeAt(Vec3 position);

    Vec3 velocity;
    float lastStepTime = 0;
};
