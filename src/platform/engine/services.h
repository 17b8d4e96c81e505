#pragma once

// What the frame loop asks of the engine's other parts.

#include "platform/engine/loop.h"

namespace platform::engine {

void startSystem(const Setup& setup);
void loadConfig();

enum class Retry { AfterAWhile, Now };

void openPreferences();
/// Writes this frame's changes in one transaction. What cannot be written is tried again later.
void commitPreferences(Retry retry = Retry::AfterAWhile);
void closePreferences();

/// Completes the requests whose replies have come.
void deliverHttpReplies();

/// Carries out a waiting loadScene().
void switchSceneIfAsked();

/// Moves the flying bodies and reports the contacts that began.
void stepContacts();

}  // namespace platform::engine
