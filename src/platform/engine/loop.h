#pragma once

// What a host (the window, or a test) uses to drive the engine.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform::engine {

class Canvas;

struct Setup {
    std::filesystem::path dataFolder;
    int screenWidth = 720, screenHeight = 1280;
    std::uint64_t seed = 1;
    std::string language = "English";
    /// Seconds since 1970.
    std::function<double()> utcClock;
    /// Without one, links are only recorded.
    std::function<bool(const std::string&)> urlOpener;
};

/// "assets" beside the running program.
const std::filesystem::path& assetFolder();

/// The engine runs for as long as this exists.
class RunningEngine {
public:
    /// Opens the profile, with an empty scene. Throws FatalError if the profile is in use.
    explicit RunningEngine(const Setup& setup);
    RunningEngine(const RunningEngine&) = delete;
    /// Tells the behaviours that the application ends, and saves; unless an exception has cut a
    /// frame short, whose half-made changes are then dropped.
    ~RunningEngine();
};

/// Runs one frame that took `seconds`, drawing it if there is a canvas.
void runFrame(double seconds, Canvas* canvas = nullptr);
void setInBackground(bool background);
bool isInBackground();
bool quitRequested();
int targetFrameRate();

// Input for the coming frames. Positions are pixels from the top left.
void pressFinger(int finger, Vec2 position);
void moveFinger(int finger, Vec2 position);
void liftFinger(int finger, Vec2 position);
void cancelFingers();
void releaseBackKey();
/// UTF-8; '\b' deletes a character and '\n' is the enter key.
void typeText(const std::string& text);
void setAcceleration(Vec3 acceleration);

/// What went wrong in callbacks so far, oldest first.
const std::vector<std::string>& faults();
/// The optional assets that were asked for and not found.
const std::vector<std::string>& missingAssets();
std::size_t sceneObjectCount();

}  // namespace platform::engine
