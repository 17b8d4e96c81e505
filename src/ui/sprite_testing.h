#pragma once

#include "platform/behaviour.h"
#include "ui/textures.h"

/// A bench for developers: add it to any object to watch a strip of eight frames play, and to log them.
class spriteTesting : public platform::Behaviour {
public:
    void start() override;
    void update() override;
    void onGui() override;

private:
    ZUQ_Textures pictures_;
    float frameClock_ = 0;  ///< in frames
};
