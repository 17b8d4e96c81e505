#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/network.h"
#include "platform/engine/loop.h"

namespace platform::device {
class OffscreenDisplay;
}

namespace playtest {

struct Options {
    std::uint64_t seed = 1;
    /// Empty for a fresh profile that is deleted afterwards.
    std::filesystem::path dataFolder;
    int width = 720, height = 1280;
    double utc = 1'800'000'000;
    std::string language = "English";
};

/// Throws std::invalid_argument, naming the game's languages, unless the name is one of them. The
/// game would start in English on any other.
void expectGameLanguage(const std::string& name);

enum class Swipe { Left, Right, Up, Down };

/// The platform on a virtual clock, without a window, worked by scripted touches. The same options
/// and calls give the same run. Positions use the layout's 320x480 units, from the top left.
class GameDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Starts the platform with an empty scene.
    explicit GameDriver(Options options = {});
    ~GameDriver();

    /// Loads the game's first scene. The game's statics make this a once-a-process affair.
    void launch();

    void frame();
    void wait(double seconds);
    /// Runs frames until the condition holds; false if it does not within the time.
    bool waitUntil(const std::function<bool()>& condition, double seconds);

    // Each gesture runs the few frames it takes.
    void tap(platform::Vec2 position);
    void drag(platform::Vec2 from, platform::Vec2 to, double seconds);
    void swipe(Swipe direction);
    void back();
    void type(const std::string& text);
    void setInBackground(bool background);
    /// Sets the calendar clock forwards, or backwards, without running any frame.
    void shiftUtc(double seconds) { utc_ += seconds; }

    /// Runs one frame, drawn off screen, and saves it as a PNG.
    void screenshot(const std::filesystem::path& file);
    /// Draws every frame from now on, as a window would.
    void drawEveryFrame(bool draw) { drawEveryFrame_ = draw; }
    bool drawsEveryFrame() const { return drawEveryFrame_; }
    platform::device::OffscreenDisplay& display();
    /// How long the last frame really took, drawing included.
    double lastFrameMilliseconds() const { return lastFrameMilliseconds_; }

    /// Called after every frame, whoever runs it.
    std::function<void()> afterFrame;

    const Options& options() const { return options_; }
    platform::Vec2 toPixels(platform::Vec2 position) const;

private:
    void runFrame(bool draw);

    Options options_;
    bool ownsDataFolder_ = false;
    bool drawEveryFrame_ = false;
    double utc_;
    double lastFrameMilliseconds_ = 0;
    platform::device::Network network_;
    std::optional<platform::engine::RunningEngine> engine_;
    std::unique_ptr<platform::device::OffscreenDisplay> display_;
};

/// A new, empty folder among the system's temporary files.
std::filesystem::path makeTemporaryFolder();

}  // namespace playtest
