#pragma once

#include <SDL.h>

#include <memory>

#include "platform/math.h"

namespace platform::engine {
class Image;
}

namespace platform::device {

/// A portrait window with an OpenGL ES 3 context. Throws FatalError without a usable display.
class Window {
public:
    explicit Window(const char* title);

    /// The size of the game's picture, which stays as the window opened.
    glm::ivec2 screenSize() const { return screenSize_; }
    /// Where the picture lies in the window: as large as fits, in its own shape.
    Rect pictureArea() const;
    void setIcon(engine::Image& icon);
    void show();

    /// Passes the system's events on to the engine. False once the window is closed.
    bool pumpEvents();

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        ~Library() { SDL_Quit(); }
    };

    Vec2 size() const;
    Vec2 toScreen(Vec2 windowPosition) const;
    void handle(const SDL_Event& event);

    Library library_;
    glm::ivec2 screenSize_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace platform::device
