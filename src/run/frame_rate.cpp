// Measures the frame rate and chooses the picture quality from it.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "ui/game_view.h"

namespace {

// The picture settings that go with one mode. FpsBased3dModelUsage applies them together.
struct Quality {
    float farClip;
    platform::QualityLevel level;
    float scoreRefreshSeconds;
};

/// By `Game3dModelUsageMode`.
constexpr Quality kQualities[] = {
    {23, platform::Quality_Best, 0.25f},
    {21, platform::Quality_Medium, 0.5f},
    {17, platform::Quality_Low, 1},
};

// Frames that the home screen drew in its opening second
constexpr int kProbeHopeless = 20;
// Frames are compared in rising order: fewer than 37 means Low, 37 to 49 means Medium, and 50 or
// more leaves the mode as it was.
constexpr int kProbeForMedium = 37;
constexpr int kProbeForHigh = 50;

// A run's average frame rate
constexpr float kHighHoldsAbove = 58.5f;
// With the limit above, a High run averaging 50 drops to Medium and one averaging 44 goes straight
// to Low. Exactly 45 still counts as Medium.
constexpr float kHighDropsToLowBelow = 45;
constexpr float kMediumHoldsFrom = 53;
constexpr float kClimbsAbove = 59;
constexpr int kLowFrameRate = 30;

// In seconds of game time. A shorter run is not judged at all.
constexpr float kShortestMeasuredRun = 10;
/// A quality that proved too much is not tried again for this long.
constexpr float kSecondsBeforeClimbing = 600;

// What analytics reports in place of the mode
constexpr int kReportedAsSlow = 3;
constexpr int kReportedAsHopeless = 4;

// The mode must be stored before FpsBased3dModelUsage, which compares it with the one in force.
// The start time is stamped even if the mode does not change, so the wait before climbing begins
// again.
void chooseMode(ZUQ_Hero& hero, Game3dModelUsageMode mode, int frameRate) {
    hero.n3dModelUsageMode = mode;
    if (mode == Low) hero.fLowFpsMode_StrtTime = platform::gameTime();
    if (mode == Medium) hero.fMediumFpsMode_StrtTime = platform::gameTime();
    hero.FpsBased3dModelUsage(frameRate);
}

// The stored flag outlives the session, so a device that has been reported once returns early from
// then on.
void reportHopelessDeviceOnce(ZUQ_Hero& hero, int frames) {
    ZUQ_Preference* settings = ZUQ_Preference::getInstance();
    if (settings->_Get(ZUQ_Constants::playerPref_ForcedLowMode, 0) != 0) return;
    hero.post_Analytics_Performance(frames, kReportedAsHopeless);
    settings->_Set(ZUQ_Constants::playerPref_ForcedLowMode, 1);
}

/// Nothing to stay as it is.
std::optional<Game3dModelUsageMode> modeAfterRun(const ZUQ_Hero& hero, float average) {
    // Both tests are strict, and `since` is the game time at which the present mode was last
    // chosen.
    const auto mayClimb = [&](float since) {
        return average > kClimbsAbove && platform::gameTime() - since > kSecondsBeforeClimbing;
    };
    const int mode = hero.n3dModelUsageMode;
    // High always gives an answer, even when that answer is High again.
    if (mode == High)
        return average > kHighHoldsAbove ? High : average >= kHighDropsToLowBelow ? Medium : Low;
    // A Medium run averaging 52 drops to Low. From 53 to 59 it stays, and above 59 it climbs once
    // the wait is over.
    if (mode == Medium && average < kMediumHoldsFrom) return Low;
    if (mode == Medium && mayClimb(hero.fMediumFpsMode_StrtTime)) return High;
    if (mode == Low && mayClimb(hero.fLowFpsMode_StrtTime)) return Medium;
    return std::nullopt;
}

void judgeRun(ZUQ_Hero& hero, float average) {
    ZUQ_GameView::pSpdParams = ": " + platform::floatText(average);
    hero.post_Analytics_FpsGameAvg(average);
    if (const auto mode = modeAfterRun(hero, average)) {
        // Cleared before the mode is applied, because FpsBased3dModelUsage reads it to decide what
        // to report.
        hero.b30FpsMode = false;
        chooseMode(hero, *mode, static_cast<int>(average));
    } else if (hero.n3dModelUsageMode == Low && average < kLowFrameRate) {
        hero.b30FpsMode = true;
    }
}

// Closes an interval slightly longer than a second, so the count is divided by its real length.
void closeSecond(ZUQ_Hero& hero, double seconds) {
    hero.nMinFramTime = static_cast<int>(hero.fMinFrameTime);
    hero.nMinFrameCount = std::min(hero.nMinFrameCount, hero.nMinFramTime);
    hero.fMinFrameTime = FrameRateState{}.fMinFrameTime;
    // Cut to two decimals, not rounded: 61 frames in 1.02 seconds give 59.80. The count may be
    // cleared only after this.
    hero.fDispFPS = std::trunc(hero.nDispFrames / seconds * 100) / 100;
    hero.nDispFrames = 0;
    ZUQ_Hero::fLastFPSTick = ZUQ_Hero::startFrame;

    // Time spent on other screens updates the display but stays out of the run's average.
    if (ZUQ_GameView::nScreenMode != Screen_GameScreen && ZUQ_GameView::nScreenMode != Screen_Tutorial)
        return;
    // One rate is added per closed interval, so the average is a plain mean of those rates.
    hero.nTotFps += hero.fDispFPS;
    hero.nTotSec += 1;
}

}  // namespace

void ZUQ_Hero::calcFPS() {
    fMinFrameTime = std::min(fMinFrameTime, 1 / platform::frameTime());
    // Closing comes before counting, so the present frame is the first of the new interval.
    if (const double seconds = startFrame - fLastFPSTick; seconds > 1) closeSecond(*this, seconds);
    ++nDispFrames;
    nDispFPS = static_cast<int>(fDispFPS);
    ZUQ_GameView::pFps = std::to_string(nDispFPS);
}

void ZUQ_Hero::probeFrameRate() {
    // The count leaves out the present call, and nothing is decided until more than a second has
    // passed.
    const int frames = nDispFrames_3dModelUsage++;
    if (platform::gameTime() - fTimeForFpsBased3dModelUsage <= 1) return;

    bFpsBased3dModelUsage_FirstTime = false;
    // A hopeless device is reported and then still falls through to Low below.
    if (frames < kProbeHopeless) reportHopelessDeviceOnce(*this, frames);
    if (frames < kProbeForMedium)
        Load_LowMode();
    else if (frames < kProbeForHigh)
        chooseMode(*this, Medium, frames);
    ZUQ_GameView::pSpdParams = fmt::format(": {} : {}", frames, n3dModelUsageMode);
}

// Applies the chosen mode only if it differs from the one in force, so repeated choices neither
// reload nor report anything.
void ZUQ_Hero::FpsBased3dModelUsage(int framerate) {
    if (n3dModelUsageMode == n3dModelUsageMode_Prev) return;
    HeroComponentsSel();
    post_Analytics_Performance(framerate, b30FpsMode ? kReportedAsSlow : n3dModelUsageMode);
    fogSelection(0);

    const Quality& quality = kQualities[n3dModelUsageMode];
    _MainCam.get<platform::Camera>()->farClip = quality.farClip;
    platform::setQualityLevel(quality.level);
    fDispChaseScoreTotTime = quality.scoreRefreshSeconds;
    // Recorded last. From here on the same mode counts as already applied.
    n3dModelUsageMode_Prev = n3dModelUsageMode;
}

void ZUQ_Hero::FpsBased3dModelUsage_Calc() {
    const double runSeconds =
        platform::gameTime() - (nGameMode == GMT_EndlessRun ? dChaseModeStrtTime : dMissionStrtTime);
    // A result screen that is entered again has nothing new to measure.
    if (runSeconds >= kShortestMeasuredRun && nTotSec > 0) judgeRun(*this, nTotFps / nTotSec);
    // Cleared even after a run too short to judge, so that its seconds do not leak into the next
    // average.
    nTotFps = nTotSec = 0;
}

void ZUQ_Hero::Load_LowMode() {
    // The frame rate passed on for the report is a fixed figure here, not a measurement.
    chooseMode(*this, Low, kLowFrameRate);
}
