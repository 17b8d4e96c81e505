#pragma once

#include "platform/engine/canvas.h"
#include "platform/gui.h"

namespace platform::engine {

void beginGuiPass(gui::Pass pass, Canvas* canvas);
/// Back to the identity matrix, a white tint and no clipping.
void resetGuiState();
void endGuiPass();
/// Takes the keyboard from a control that this frame did not draw.
void endGuiFrame();

/// Where the repaint pass draws; null in any other phase, and when nothing is drawn.
Canvas* activeCanvas();
/// Draws through the current matrix, tint and clipping. `part` counts from the top left.
void drawImage(Rect rect, Image& image, Rect part, Color tint);
/// A screen position, from the top left, in the space that draws are placed in.
Vec2 toGuiSpace(Vec2 screenPosition);

}  // namespace platform::engine
