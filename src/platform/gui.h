#pragma once

// Immediate-mode 2D drawing, from Behaviour::onGui. Pixels, y down, positive angles clockwise.
// Every frame has one layout and one repaint pass; only the repaint pass draws. Each behaviour
// starts a pass with the identity matrix and a white tint.

#include <glm/mat3x3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texture.h"

namespace platform {

/// Every font is the game's one display face, with its fallbacks.
struct Font {
    std::string path;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    Font font;
    int fontSize = 0;  ///< pixels; 0 or less is the default size
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wordWrap = false;
    Color color = colors::kBlack;
    Texture background;  ///< behind text fields and areas
};

namespace gui {

using Matrix = glm::mat3;
enum class Pass { Layout, Repaint };

Pass pass();
inline bool isRepaint() {
    return pass() == Pass::Repaint;
}

/// Tints everything drawn, text included.
Color color();
void setColor(Color tint);

Matrix matrix();
void setMatrix(const Matrix& matrix);
// Both apply after the current matrix, about a pivot on the screen.
void rotateAround(float degrees, Vec2 pivot);
void scaleAround(Vec2 scale, Vec2 pivot);

/// Puts the matrix and the tint back at the end of its scope.
class SavedState {
public:
    SavedState() = default;
    SavedState(const SavedState&) = delete;
    ~SavedState() {
        setMatrix(matrix_);
        setColor(color_);
    }

private:
    Matrix matrix_ = matrix();
    Color color_ = color();
};

/// Until endClip, draws are placed relative to the area's corner, less `scroll`, and cut at its edges.
void beginClip(Rect area, Vec2 scroll = {});
void endClip();

void drawTexture(Rect rect, const Texture& texture);
/// `part` is in texture coordinates from the bottom left; they repeat, and a negative width mirrors.
void drawTexture(Rect rect, const Texture& texture, Rect part);
void fillRect(Rect rect, Color fill);
/// The plain dark box.
void box(Rect rect);

/// Text is placed by the rectangle but never cut at it. It may hold <b> and <color=...> tags.
void label(Rect rect, std::string_view text, const TextStyle& style);
/// The size of the text without wrapping. Works outside a GUI pass too.
Vec2 measure(std::string_view text, const TextStyle& style);
/// The height of the text when wrapped to `width`.
float measureHeight(std::string_view text, const TextStyle& style, float width);
/// The width of each line of the text when wrapped to `width`, as a label draws them.
std::vector<float> measureLines(std::string_view text, const TextStyle& style, float width);

/// A plain captioned button; true once, in the repaint pass of the frame its tap ends in.
bool button(Rect rect, std::string_view caption);

// A tap gives a field the keyboard. Both return the text with this frame's typing applied.
// `maxLength` counts characters.
std::string textField(std::string_view controlName, Rect rect, std::string text, int maxLength,
                      const TextStyle& style);
std::string textArea(std::string_view controlName, Rect rect, std::string text, const TextStyle& style);
/// The name of the control that has the keyboard, or "".
const std::string& focusedControl();
void focusControl(std::string_view controlName);

}  // namespace gui
}  // namespace platform
