/*
 * Runs the game in a desktop window, from opening it to the program's exit status. The window,
 * network, engine, canvas, speaker and trace are brought up in that order, `launch` is called
 * once, and then one loop runs until the game asks to quit or the window's event pump returns
 * false. Each turn waits for the beat, takes in events, runs an engine frame onto the canvas,
 * updates the sound and shows the picture. An exception from any of these stages ends the loop and
 * becomes a log line and a failing status.
 */
#include "platform/device/desktop.h"

#include <chrono>
#include <random>
#include <thread>
#include <utility>

#include "platform/assets.h"
#include "platform/device/frame_trace.h"
#include "platform/device/gl_canvas.h"
#include "platform/device/network.h"
#include "platform/device/speaker.h"
#include "platform/device/window.h"
#include "platform/engine/frame_costs.h"
#include "platform/engine/loop.h"
#include "platform/engine/overlay.h"
#include "platform/errors.h"
#include "platform/system.h"

namespace platform::device {
namespace {

/// Keeps frames on a fixed beat, so that late ones are made up for and the average is the true rate.
class Pacer {
public:
    /// Sleeps until the next frame is due, and gives its length in seconds.
    double awaitFrame() {
        constexpr int kMostFramesOwed = 2;
        const Seconds beat(1.0 / engine::targetFrameRate());
        const Moment previous = std::exchange(due_, due_ + beat);
        std::this_thread::sleep_until(due_);
        // A lag of up to two beats stays owed, so the next waits are shorter and catch up; beyond
        // that the debt is dropped and the whole gap goes into this frame's length. With a beat of
        // 20 ms, waking 30 ms late leaves `due_` alone and gives 20 ms, while waking 100 ms late
        // moves `due_` and gives 120 ms.
        if (const Moment now = Clock::now(); now > due_ + kMostFramesOwed * beat) due_ = now;
        return (due_ - previous).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    using Moment = std::chrono::time_point<Clock, Seconds>;
    Moment due_ = Clock::now();
};

std::filesystem::path userDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value counts as unset and falls through to HOME.
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "brankvel";
    const char* home = std::getenv("HOME");
    if (!home) throw FatalError("Nowhere to save: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local/share/brankvel";
}

std::string userLanguage() {
    constexpr std::pair<std::string_view, const char*> kLanguages[] = {
        {"zh", "Chinese"}, {"es", "Spanish"}, {"pt", "Portuguese"}, {"fr", "French"}, {"de", "German"},
    };
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Looks only at the first locale, the one the player prefers most: a list of Dutch, then
    // German, gives English. So does a list that cannot be had.
    for (const auto& [code, name] : kLanguages)
        if (locales && locales->language && locales->language == code) return name;
    return "English";
}

// Locals are destroyed in reverse order, so the canvas and the speaker go before the engine, and
// the window goes last.
void play(const char* title, const std::function<void()>& launch) {
    Window window(title);
    const Network network;
    const engine::RunningEngine running(
        {.dataFolder = userDataFolder(),
         .screenWidth = window.screenSize().x,
         .screenHeight = window.screenSize().y,
         .seed = std::random_device{}(),
         .language = userLanguage(),
         .urlOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }});
    window.setIcon(*loadTexture("Images/AppIcon").image());
    GlCanvas canvas;
    Speaker speaker;
    FrameTrace trace;
    launch();

    // The trace runs as the loop's step, after the body's locals are gone, so `presenting` has
    // ended before its frame is written. A `break` skips it.
    for (Pacer pacer; !engine::quitRequested(); trace.frameShown(canvas.uploads())) {
        const double seconds = pacer.awaitFrame();
        if (!window.pumpEvents()) break;
        engine::runFrame(seconds, &canvas);
        speaker.update(engine::isInBackground() || engine::isOverlayShowing());
        const engine::CostOf presenting(engine::Work::Presenting);
        canvas.present(window.pictureArea());
        window.show();
    }
}

}  // namespace

int runInWindow(const char* title, const std::function<void()>& launch) {
    try {
        play(title, launch);
        return EXIT_SUCCESS;
    } catch (const FatalError& error) {
        // The stack is unwound before a handler runs, so the window is already closed when this is
        // logged.
        log(std::string(title) + " cannot go on. " + error.what());
    } catch (const std::exception& error) {
        log(std::string(title) + " cannot go on, for a fault of its own: " + error.what());
    } catch (...) {
        log(std::string(title) + " cannot go on, for a fault of its own.");
    }
    return EXIT_FAILURE;
}

}  // namespace platform::device
