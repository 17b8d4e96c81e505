#pragma once

#include "core/types.h"
#include "platform/behaviour.h"

// Start-up, saved data and sound

// The run

// Track objects

// Robbers and the end of a run

// Missions

// Widgets

// Screens

// HUD and leaderboards

// Social

// Store, lives and rewards

/// The centre of the game scene: it starts every manager and runs the chase. Its state lives in the
/// structs it inherits, each beside the code that owns it.
// clang-format off
class ZUQ_Hero
    : public platform::Behaviour
    // Start-up, saved data and sound

    // The run

    // Track objects

    // Robbers and the end of a run

    // Missions

    // Widgets

    // Screens

    // HUD and leaderboards

    // Social

    // Store, lives and rewards

{
    // clang-format on
public:
    ZUQ_Hero();
    ~ZUQ_Hero() override;

    // ---- Start-up, saved data and sound (core/)

    // ---- The run (run/)

    // ---- Track objects (track/)

    // ---- Robbers and the end of a run (opponents/)

    // ---- Missions (missions/)

    // ---- Widgets (ui/)

    // ---- Screens (screens/)

    /// Acts on the back key: closes the top-most window, or leaves the screen (back_key.cpp).
    void AndroidMobileButtonEvents_Update();

    // ---- HUD and leaderboards (hud/)

    // ---- Social (social/)

    // ---- Store, lives and rewards (store/)
};
