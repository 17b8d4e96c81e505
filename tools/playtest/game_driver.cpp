/*
 * Steps the engine by a fixed sixtieth of a second at a time and turns gestures into finger events
 * with frames between them. Waits and gestures go through frame() to runFrame(), which moves the
 * calendar clock, runs the engine, finishes the picture if one is drawn and then calls afterFrame.
 * The calendar moves only with frames and shiftUtc(), not with the machine's own clock.
 */
#include "playtest/game_driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "app/game.h"
#include "platform/device/offscreen_display.h"
#include "platform/errors.h"
#include "screens/screen_state.h"

namespace playtest {

using platform::Vec2;
namespace engine = platform::engine;

namespace {

constexpr int kFinger = 0;
const Vec2 kReferenceSize{320, 480};

// Rounds to the nearest frame: 0.1 s gives 6, and less than half a frame gives 0.
int framesIn(double seconds) {
    return static_cast<int>(seconds / GameDriver::kFrameSeconds + 0.5);
}

}  // namespace

void expectGameLanguage(const std::string& name) {
    const auto& languages = SettingsState::sLanguages;
    if (std::ranges::find(languages, name) != languages.end()) return;
    throw std::invalid_argument(
        fmt::format("unknown language \"{}\"; the game speaks {}", name, fmt::join(languages, ", ")));
}

std::filesystem::path makeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brankvel-XXXXXX";
    if (!mkdtemp(name.data())) throw platform::FatalError("Cannot make a temporary folder");
    return name;
}

GameDriver::GameDriver(Options options)
    : options_(std::move(options)), ownsDataFolder_(options_.dataFolder.empty()), utc_(options_.utc) {
    if (ownsDataFolder_) options_.dataFolder = makeTemporaryFolder();
    // Built once the data folder is known. The clock reads utc_ at each call, so a shiftUtc()
    // shows at the next reading.
    engine_.emplace(engine::Setup{.dataFolder = options_.dataFolder,
                                  .screenWidth = options_.width,
                                  .screenHeight = options_.height,
                                  .seed = options_.seed,
                                  .language = options_.language,
                                  .utcClock = [this] { return utc_; }});
}

GameDriver::~GameDriver() {
    // The engine goes before its folder is deleted, and before display_, which the members' own
    // order would destroy first.
    engine_.reset();
    std::error_code ignored;
    if (ownsDataFolder_) std::filesystem::remove_all(options_.dataFolder, ignored);
}

void GameDriver::launch() {
    launchGame();
}

void GameDriver::runFrame(bool draw) {
    utc_ += kFrameSeconds;
    const auto start = std::chrono::steady_clock::now();
    engine::runFrame(kFrameSeconds, draw ? &display().canvas() : nullptr);
    if (draw) display().finish();
    // Taken before afterFrame, so the callback's own work is not counted.
    lastFrameMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (afterFrame) afterFrame();
}

void GameDriver::frame() {
    runFrame(drawEveryFrame_);
}

void GameDriver::wait(double seconds) {
    for (int i = framesIn(seconds); i > 0; --i) frame();
}

bool GameDriver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // Tests before each frame and again after the last, so a condition that already holds costs no
    // frame. It can be asked twice at the same moment.
    for (int i = framesIn(seconds); i > 0 && !condition(); --i) frame();
    return condition();
}

Vec2 GameDriver::toPixels(Vec2 position) const {
    // At 720x1280 the middle, 160 240, becomes 360 640.
    return position / kReferenceSize * Vec2(options_.width, options_.height);
}

void GameDriver::tap(Vec2 position) {
    drag(position, position, 2 * kFrameSeconds);
}

void GameDriver::drag(Vec2 from, Vec2 to, double seconds) {
    engine::pressFinger(kFinger, toPixels(from));
    frame();
    // At least 2, so that a move comes between press and lift. A drag of 0.1 s is a press, 5 moves
    // and a lift, 7 frames in all.
    const int frames = std::max(framesIn(seconds), 2);
    for (int i = 1; i < frames; ++i) {
        engine::moveFinger(kFinger, toPixels(glm::mix(from, to, static_cast<float>(i) / frames)));
        frame();
    }
    engine::liftFinger(kFinger, toPixels(to));
    frame();
}

void GameDriver::swipe(Swipe direction) {
    constexpr float kLength = 100;
    // In the order of Swipe's values, with y growing downwards: Up from the middle ends at 160
    // 140.
    const Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const Vec2 middle = kReferenceSize / 2.0f;
    drag(middle, middle + kDirections[static_cast<int>(direction)] * kLength, 2 * kFrameSeconds);
}

void GameDriver::back() {
    engine::releaseBackKey();
    frame();
}

void GameDriver::type(const std::string& text) {
    engine::typeText(text);
    frame();
}

void GameDriver::setInBackground(bool background) {
    engine::setInBackground(background);
    frame();
}

void GameDriver::screenshot(const std::filesystem::path& file) {
    runFrame(true);
    display().savePicture(file);
}

platform::device::OffscreenDisplay& GameDriver::display() {
    if (!display_) display_ = std::make_unique<platform::device::OffscreenDisplay>();
    return *display_;
}

}  // namespace playtest
