/*
 * Opens the game's window with its OpenGL ES 3 context, fits a picture of fixed size into whatever
 * size the window takes, and turns system events into calls on the engine. Construction goes in
 * order: SDL starts, the picture size is chosen from the display, then the window and its context
 * are made. After that, pumpEvents drains the event queue through handle, which converts mouse and
 * touch positions to picture units before passing them on, and show presents what was drawn.
 */
#include "platform/device/window.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/image.h"
#include "platform/engine/loop.h"
#include "platform/errors.h"
#include "platform/gui.h"
#include "platform/system.h"

namespace platform::device {
namespace {

constexpr int kMouseFinger = -1;
constexpr int kKeyboardFinger = -2;

[[noreturn]] void fail(const std::string& what) {
    throw FatalError(what + ": " + SDL_GetError());
}

/// 9 by 16, with room around it on the display.
glm::ivec2 sizeForDisplay() {
    // The size is counted in units of 9 by 16 pixels, which keeps the shape exact. A usable height
    // of 1080 gives 1080 * 9 / 10 / 16 = 60 units, so 540 by 960; the limits give 324 by 576 and
    // 720 by 1280. A rectangle left at zero leads to the smallest size.
    constexpr int kFewestUnits = 36, kMostUnits = 80;
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(0, &usable);
    return glm::ivec2(9, 16) * std::clamp(usable.h * 9 / 10 / 16, kFewestUnits, kMostUnits);
}

void openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
}

/// A quick stroke from the middle of the screen; with no direction, a tap.
void strokeByKey(Vec2 direction) {
    const Vec2 middle = Vec2(screenWidth(), screenHeight()) / 2.0f;
    engine::pressFinger(kKeyboardFinger, middle);
    engine::liftFinger(kKeyboardFinger, middle + direction * (screenWidth() * 0.4f));
}

void pressKey(const SDL_KeyboardEvent& key) {
    // Letters typed into a focused control arrive as SDL_TEXTINPUT, but backspace and return do
    // not, so they are sent from here. This comes before the repeat test, so a held backspace goes
    // on deleting.
    if (!gui::focusedControl().empty()) {
        if (key.keysym.sym == SDLK_BACKSPACE) engine::typeText("\b");
        if (key.keysym.sym == SDLK_RETURN) engine::typeText("\n");
        return;
    }
    if (key.repeat) return;
    switch (key.keysym.sym) {
        case SDLK_LEFT: return strokeByKey({-1, 0});
        case SDLK_RIGHT: return strokeByKey({1, 0});
        case SDLK_UP: return strokeByKey({0, -1});
        case SDLK_DOWN: return strokeByKey({0, 1});
        case SDLK_SPACE: return strokeByKey({});
    }
}

}  // namespace

Window::Library::Library() {
    // Hints go before SDL_Init. The first keeps a touch from being reported a second time as a
    // mouse click; the second lets the click that focuses the window count as a press too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("No usable display");
    // With no display the library falls back to drawing where nobody can look.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        throw FatalError("No usable display: is DISPLAY or WAYLAND_DISPLAY set?");
    openAccelerometer();
}

// library_ is declared before screenSize_, so SDL is already running when sizeForDisplay asks for
// the display's bounds.
Window::Window(const char* title) : screenSize_(sizeForDisplay()) {
    // SDL uses these attributes while it makes the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenSize_.x,
                                   screenSize_.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window_) fail("Cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("The display has no OpenGL ES 3");

    // Only a display that shows 60 pictures a second may set the pace.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(0, &mode);
    SDL_GL_SetSwapInterval(std::abs(mode.refresh_rate - 60) <= 1 ? 1 : 0);
}

Vec2 Window::size() const {
    glm::ivec2 pixels;
    SDL_GetWindowSize(window_.get(), &pixels.x, &pixels.y);
    // At least 1 each way, because toScreen divides by a width derived from this size.
    return glm::max(pixels, 1);
}

Rect Window::pictureArea() const {
    // The tighter direction decides the scale. A 540 by 960 picture in a 1080 by 960 window fits 2
    // and 1 times, so it keeps its size with margins of 270 at the left and right.
    const Vec2 fits = size() / Vec2(screenSize_);
    const Vec2 picture = Vec2(screenSize_) * std::min(fits.x, fits.y);
    const Vec2 margin = (size() - picture) / 2.0f;
    return {margin.x, margin.y, picture.x, picture.y};
}

Vec2 Window::toScreen(Vec2 windowPosition) const {
    const Rect area = pictureArea();
    // Positions in the margins are not clamped: they come out negative or beyond the screen size.
    return (windowPosition - Vec2(area.x, area.y)) * (screenSize_.x / area.width);
}

void Window::setIcon(engine::Image& icon) {
    // The surface borrows the image's pixels, in packed rows of four bytes a pixel, so freeing it
    // leaves them with the image.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.editRow(0), icon.width(), icon.height(), 32, icon.width() * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::show() {
    SDL_GL_SwapWindow(window_.get());
}

bool Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        handle(event);
    }
    return true;
}

void Window::handle(const SDL_Event& event) {
    const auto click = [&] { return toScreen({event.button.x, event.button.y}); };
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId); };
    // SDL gives touch positions as shares of the window from 0 to 1, unlike the mouse, so they are
    // scaled by its size first.
    const auto touch = [&] { return toScreen(Vec2(event.tfinger.x, event.tfinger.y) * size()); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) engine::pressFinger(kMouseFinger, click());
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) engine::liftFinger(kMouseFinger, click());
            break;
        case SDL_MOUSEMOTION:
            engine::moveFinger(kMouseFinger, toScreen({event.motion.x, event.motion.y}));
            break;
        case SDL_FINGERDOWN: engine::pressFinger(finger(), touch()); break;
        case SDL_FINGERMOTION: engine::moveFinger(finger(), touch()); break;
        case SDL_FINGERUP: engine::liftFinger(finger(), touch()); break;
        case SDL_KEYDOWN: pressKey(event.key); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                engine::releaseBackKey();
            break;
        case SDL_TEXTINPUT: engine::typeText(event.text.text); break;
        case SDL_SENSORUPDATE:
            // Metres per second squared become multiples of gravity with the sign turned: a
            // reading of 9.80665 along y becomes -1.
            engine::setAcceleration(Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                    -SDL_STANDARD_GRAVITY);
            break;
        case SDL_APP_WILLENTERBACKGROUND: engine::setInBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: engine::setInBackground(false); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::setInBackground(false);
            break;
    }
}

}  // namespace platform::device
