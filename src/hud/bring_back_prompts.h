#pragma once

/// Draws and advances the cloud over the hero's head and, on the level that introduces bring-back
/// missions, the demonstration of the map that follows it.
void drawBringBackPrompts();
