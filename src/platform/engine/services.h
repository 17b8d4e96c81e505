#pragma once

// What the frame loop asks of the engine's other parts.

#include "platform/engine/loop.h"

namespace platform::engine {

void startSystem(const Setup& setup);
void loadConfig();

void openPreferences();
/// Writes this frame's changes in one transaction. What cannot be written is tried again later.
void commitPreferences();
void closePreferences();

/// Completes the requests whose replies have come.
void deliverHttpReplies();

/// Carries out a waiting loadScene().
void switchSceneIfAsked();

/// Moves the flying bodies and reports the contacts that began.
void stepContacts();

}  // namespace platform::engine
