#pragma once

#include "core/types.h"
#include "platform/behaviour.h"

/// The picture and progress bar that cover the loading of the game scene and its first moments.
class LoadingScreen : public platform::Behaviour {
public:
    void start() override;
    void fixedUpdate() override;
    void onGui() override;

    Texture loadingBG;
    float tempVal = 0;           ///< progress; it follows the clock, not the loading
    Rect rect_loadingBarFilled;  ///< the whole picture, whose painted bar is full
    Rect rect_loadingBG;         ///< the bar within it
    bool canSwitch = true;       ///< the game scene has not been asked for yet
};
