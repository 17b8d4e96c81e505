#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/canvas.h"

namespace platform::device {

/// The window's renderer without a window. Throws FatalError if there is no graphics driver.
class OffscreenDisplay {
public:
    OffscreenDisplay();
    ~OffscreenDisplay();

    engine::Canvas& canvas();
    /// Waits until the last frame is really drawn.
    void finish();
    void savePicture(const std::filesystem::path& file);

    // Of the last frame drawn.
    int drawCalls() const;
    int triangles() const;
    /// Held by the renderer now.
    std::size_t pictureBytes() const;

private:
    struct Graphics;
    std::unique_ptr<Graphics> graphics_;
};

}  // namespace platform::device
