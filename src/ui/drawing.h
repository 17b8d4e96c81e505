#pragma once

// Short forms of the view's texture cache and label drawer, for the code that draws screens.

#include <optional>
#include <string>

#include "platform/gui.h"
#include "ui/reference_space.h"

/// How a text looks, in pixels: `{.size = fontPixels(14), .stroke = 1, .shadow = 2}`.
struct TextLook {
    int size = 1;
    Color color = colors::kWhite;
    platform::TextAnchor anchor = platform::TextAnchor::MiddleCenter;
    bool wrap = false;
    bool fit = false;  ///< set smaller if it would not stay inside its rectangle
    /// Set, even to 0, for the outline layers: their width and the shadow's offset are pixels.
    std::optional<float> stroke;
    Color strokeColor = colors::kBlack;
    std::optional<float> shadow;  ///< to the right and down
    Color shadowColor = colors::kBlack;
    float angle = 0;  ///< degrees clockwise
    Vec2 pivot{};     ///< fractions of the rectangle's size, from its top left
};

void drawText(Rect rect, const std::string& text, const TextLook& look);
/// A square icon and a one-line caption, centred together. The caption is fitted.
void drawIconAndText(Rect rect, const std::string& icon, float iconSide, const std::string& text,
                     TextLook look);
void drawPicture(const std::string& key, Rect rect);
/// The font size for a caption of that length; `padding` more characters make it smaller.
int sizeByLength(const std::string& text, int padding = 0);
/// With the same-ratio height: square if the rectangle is square in the reference space.
void drawPictureInRatio(const std::string& key, Rect rect);
/// Asks for a tap to go on, under the middle of the screen, where a tap counts.
void drawTapPrompt();
/// Dims everything drawn so far, to set a window off from its screen.
void drawGreyOverlay();
