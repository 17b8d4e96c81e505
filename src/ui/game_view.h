#pragma once

#include "core/types.h"
#include "platform/behaviour.h"

// Widgets

// Screens

// Missions

// HUD and leaderboards

// Social

// Store, lives and rewards

/// Every screen and window, and what their buttons do. Its state lives in the structs it inherits,
/// each beside the code that owns it.
// clang-format off
class ZUQ_GameView
    : public platform::Behaviour
    // Widgets

    // Screens

    // Missions

    // HUD and leaderboards

    // Social

    // Store, lives and rewards

{
    // clang-format on
public:
    ZUQ_GameView();
    ~ZUQ_GameView() override;

    // ---- Widgets (ui/)

    // ---- Screens (screens/)

    // ---- Missions (missions/)

    // ---- HUD and leaderboards (hud/)

    // ---- Social (social/)

    // ---- Store, lives and rewards (store/)
};
