#pragma once

// The tables from which the view builds its widgets, and the means to write them.

#include <initializer_list>

#include "core/texture_paths.h"
#include "screens/button_id.h"
#include "ui/game_view.h"
#include "ui/reference_space.h"

namespace catalogue {

using View = ZUQ_GameView;
using Pictures = TexturePaths;

enum Shape { Stretched, SameRatio };

struct Entrance {
    ButtonEntrance kind = Entrance_None;
    float seconds = 0;
};

struct Attention {
    ButtonAttention kind = Attention_None;
    float seconds = 0;
    float pause = 0;
};
constexpr Attention kPopUp{Attention_PopUp, 1, 5};

// Plain entrances and still buttons that many screens share. These kinds draw the button as it
// stands; the times are the screens' own all the same.
constexpr Entrance kPlainSlow{Entrance_None, 5}, kPlainQuick{Entrance_None, 0.75f};
constexpr Attention kStill{Attention_None, 5, 2};

struct ButtonSpec {
    ZUQ_Button& button;
    ButtonID id;
    Rect rect;                      ///< pixels
    const char* picture = nullptr;  ///< none for a bare hit area
    Shape shape = Stretched;
    Entrance entrance{};  ///< a slide starts just off that edge of the screen
    Attention attention{};
};

/// Builds the buttons, with the view as their listener.
void build(std::initializer_list<ButtonSpec> buttons);

inline Rect at(float x, float y, float width, float height) {
    return scaledRect(x, y, width, height);
}
/// A square whose side scales with the screen's width, or with its height.
inline Rect square(float x, float y, float side) {
    return scaledSquare(x, y, side);
}
inline Rect tallSquare(float x, float y, float side) {
    return {sx(x), sy(y), sy(side), sy(side)};
}

Texture picture(const char* key);
ZUQ_Sprites tappingHand(Rect rect);
ZUQ_Scroller verticalScroller();

// Each needs the texture table.
void buildHomeWidgets();
void buildSocialWidgets();
void buildRunWidgets();
void buildShopWidgets();

}  // namespace catalogue
