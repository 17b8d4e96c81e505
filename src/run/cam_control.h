#pragma once

#include <memory>

#include "platform/behaviour.h"
#include "run/cam_follow.h"

class MapLevelCamMove;

/// Sits on the main camera and decides who moves it: the map, or the run.
class ZUQ_CamControl : public platform::Behaviour {
public:
    ZUQ_CamControl();
    ~ZUQ_CamControl() override;

    /// Called by the hero's start-up.
    void _Start();
    void lateUpdate() override;

    std::unique_ptr<CamFollow> pCamFollow;
    std::unique_ptr<MapLevelCamMove> pMapCamMove;
    bool bSetPos = false;  ///< the camera has been put on the map since that screen opened
};
