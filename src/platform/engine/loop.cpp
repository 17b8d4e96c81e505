/*
 * Drives the engine frame by frame, and starts and ends it. A frame first takes in replies,
 * deferred calls and a scene switch, then ticks the clock and reads input. After that either the
 * game runs, with logic, cameras and two GUI passes, or the front overlay runs over the drawn
 * scene while the game's logic stands still. In the background a frame does no more than tick the
 * clock.
 */
#include "platform/engine/loop.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine/behaviours.h"
#include "platform/engine/frame_clock.h"
#include "platform/engine/frame_costs.h"
#include "platform/engine/gui_pass.h"
#include "platform/engine/input_queue.h"
#include "platform/engine/overlay.h"
#include "platform/engine/services.h"
#include "platform/random.h"
#include "platform/rendering.h"

namespace platform::engine {
namespace {

// Shown one at a time from the front; the others wait.
std::deque<std::unique_ptr<Overlay>> overlays;
bool inBackground = false;

template <class Kind>
void advanceAll(float seconds) {
    forEachLive<Kind>([=](Kind& component) { component.advance(seconds); });
}

void runGameLogic() {
    const CostOf cost(Work::Logic);
    while (beginFixedStep()) {
        Behaviours::callAll([](Behaviour& behaviour) { behaviour.fixedUpdate(); });
        if (!isSceneHeld()) stepContacts();
    }
    Behaviours::callAll([](Behaviour& behaviour) { behaviour.update(); });
    Behaviours::runSchedules();
    // Animation advances between update and lateUpdate, so lateUpdate can adjust this frame's
    // poses. Emitters and trails come after it and follow the final positions.
    advanceAll<Animator>(frameTime());
    advanceAll<ClipPlayer>(frameTime());
    Behaviours::callAll([](Behaviour& behaviour) { behaviour.lateUpdate(); });
    advanceAll<ParticleEmitter>(frameTime());
    advanceAll<Trail>(frameTime());
    advanceAll<AudioSource>(unscaledFrameTime());
    destroyOverdueObjects();
}

void drawCameras(Canvas& canvas) {
    std::vector<Camera*> cameras;
    forEachLive<Camera>([&](Camera& camera) { cameras.push_back(&camera); });
    // Lower depths are drawn first. The sort is stable, so cameras of equal depth keep the order
    // they were visited in and do not swap between frames.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (const Camera* camera : cameras) {
        const CostOf cost(Work::Cameras);
        canvas.drawCamera(*camera);
    }
}

void runGuiPass(gui::Pass pass, Canvas* canvas) {
    const CostOf cost(Work::Gui);
    beginGuiPass(pass, canvas);
    Behaviours::callAll([](Behaviour& behaviour) {
        // Without this, the matrix, tint or clipping that one behaviour sets would carry over to
        // the next.
        resetGuiState();
        behaviour.onGui();
    });
    endGuiPass();
}

void runGameFrame(Canvas* canvas) {
    runGameLogic();
    if (canvas) {
        drawCameras(*canvas);
        canvas->beginGui();
    }
    // Both passes run even without a canvas, because GUI callbacks hold game logic.
    runGuiPass(gui::Pass::Layout, nullptr);
    runGuiPass(gui::Pass::Repaint, canvas);
    endGuiFrame();
}

// The game's GUI passes are game logic, so under an overlay only its scene shows.
void runOverlayFrame(Canvas* canvas) {
    // The reference is to the overlay itself, not to its place in the queue, so update may queue
    // another one.
    Overlay& overlay = *overlays.front();
    const bool staysOpen = overlay.update(unscaledFrameTime(), touches(), backKeyReleased());
    if (canvas) {
        drawCameras(*canvas);
        canvas->beginGui();
        beginGuiPass(gui::Pass::Repaint, canvas);
        overlay.draw();
        endGuiPass();
    }
    if (staysOpen) return;
    // Removed after drawing, so the overlay is still visible in the frame that closes it. If
    // another is queued, it takes over in the next frame.
    overlays.pop_front();
    forgetTouches();
}

}  // namespace

RunningEngine::RunningEngine(const Setup& setup) {
    startSystem(setup);
    startClock(setup.utcClock);
    seedRandom(setup.seed);
    resetInput();
    loadConfig();
    openPreferences();
    // This variable is static, so a previous engine in the same process may have left it set.
    inBackground = false;
}

RunningEngine::~RunningEngine() {
    if (std::uncaught_exceptions() == 0) {
        forEachLive<Behaviour>(
            [](Behaviour& behaviour) { guarded(behaviour, [&] { behaviour.onApplicationQuit(); }); });
        commitPreferences(Retry::Now);
    }
    // The queue is static as well and would otherwise outlive the engine.
    overlays.clear();
    clearScene(true);
    closePreferences();
}

void runFrame(double seconds, Canvas* canvas) {
    if (inBackground) {
        tickClock(seconds, false);
        return;
    }
    deliverHttpReplies();
    runDeferredCalls();
    switchSceneIfAsked();

    // Decided once per frame: an overlay queued during the game's logic starts with the next
    // frame.
    const bool gameRuns = overlays.empty();
    tickClock(seconds, gameRuns);
    beginInputFrame();
    if (canvas) canvas->beginFrame();
    if (gameRuns)
        runGameFrame(canvas);
    else
        runOverlayFrame(canvas);
    if (canvas) {
        const CostOf cost(Work::Gui);
        canvas->endFrame();
    }

    freeDestroyed();
    commitPreferences();
}

void setInBackground(bool background) {
    // Repeating the current state does nothing, so behaviours hear of each change once.
    if (std::exchange(inBackground, background) == background) return;
    cancelFingers();
    Behaviours::callAll([=](Behaviour& behaviour) { behaviour.onApplicationPause(background); });
    // Saved here because background frames return before their own commit.
    commitPreferences();
}

bool isInBackground() {
    return inBackground;
}
void showOverlay(std::unique_ptr<Overlay> overlay) {
    overlays.push_back(std::move(overlay));
}
bool isOverlayShowing() {
    return !overlays.empty();
}

}  // namespace platform::engine
