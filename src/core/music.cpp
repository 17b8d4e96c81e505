// Chooses the music and fades it. Several fades may tick at once; each tick first cancels one rival.

#include <algorithm>
#include <initializer_list>

#include "core/hero.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ui/game_view.h"

namespace {

constexpr float kMusicVolume = 0.4f;
// From silence to 0.4 takes about 40 ticks.
constexpr float kFadeInStep = 0.01f;
// From 0.4 the volume passes zero on about the 14th step, and the tick after that stops the music.
constexpr float kFadeOutStep = 0.03f;
constexpr float kSilenceAfterRunSeconds = 5;

constexpr MusicFade kFadeIn = MusicFade::PlayMusicWithFade;
constexpr MusicFade kLateFadeIn = MusicFade::PlayMusicWithFadeAfterDelay;
constexpr MusicFade kFadeOut = MusicFade::StopMusicWithFade;
constexpr MusicFade kSwitch = MusicFade::StopMusicWithFadeAndPlayAnother;
constexpr MusicFade kLateSwitch = MusicFade::StopMusicWithFadeAndPlayAfterDelay;
constexpr MusicFade kResume = MusicFade::ResumeMusicWithFade;

// Ties a fade's repeat name to the method it runs. The name is the handle by which a running fade
// is found and cancelled.
struct FadeCall {
    const char* name;
    void (ZUQ_Hero::*tick)();
};

/// In the order of `MusicFade`.
constexpr FadeCall kFadeCalls[] = {
    {"PlayMusicWithFade", &ZUQ_Hero::PlayMusicWithFade},
    {"PlayMusicWithFadeAfterDelay", &ZUQ_Hero::PlayMusicWithFadeAfterDelay},
    {"StopMusicWithFade", &ZUQ_Hero::StopMusicWithFade},
    {"StopMusicWithFadeAndPlayAnother", &ZUQ_Hero::StopMusicWithFadeAndPlayAnother},
    {"StopMusicWithFadeAndPlayAfterDelay", &ZUQ_Hero::StopMusicWithFadeAndPlayAfterDelay},
    {"ResumeMusicWithFade", &ZUQ_Hero::ResumeMusicWithFade},
};

// Uses the enum value as an index, so `kFadeCalls` must keep the order of `MusicFade`; a swapped
// pair would start or cancel the wrong fade.
const FadeCall& callOf(MusicFade fade) {
    return kFadeCalls[static_cast<int>(fade)];
}

void cancel(ZUQ_Hero& hero, MusicFade fade) {
    hero.cancelRepeating(callOf(fade).name);
}

/// True when one of them was running.
bool cancelFirstRunning(ZUQ_Hero& hero, std::initializer_list<MusicFade> rivals) {
    // Stops at the first match, so the order of the list is a priority: later rivals that are also
    // running survive this tick and may be cancelled by a later one.
    const auto running =
        std::ranges::find_if(rivals, [&](MusicFade rival) { return hero.isRepeating(callOf(rival).name); });
    if (running == rivals.end()) return false;
    cancel(hero, *running);
    return true;
}

// The result lets callers skip the rest of their cancelling when music is switched off.
bool cancelIfMusicOff(ZUQ_Hero& hero, MusicFade fade) {
    if (hero.nMusic != Toggle_Off) return false;
    cancel(hero, fade);
    return true;
}

// Steps up until the target is reached, then sets the exact volume, since adding steps can
// overshoot it, and ends the fade.
void raiseVolume(ZUQ_Hero& hero, MusicFade fade) {
    platform::AudioSource& music = *hero._AudioSource;
    if (music.volume() < kMusicVolume) {
        music.setVolume(music.volume() + kFadeInStep);
        return;
    }
    music.setVolume(kMusicVolume);
    cancel(hero, fade);
}

void fadeIn(ZUQ_Hero& hero, MusicFade fade) {
    platform::AudioSource& music = *hero._AudioSource;
    if (music.isPlaying()) {
        raiseVolume(hero, fade);
    } else if (hero.nMusic == Toggle_On) {
        // Starts silent and leaves the first rise to the next tick, so the track does not begin
        // with a burst of sound.
        music.setVolume(0);
        music.play();
    } else if (cancelIfMusicOff(hero, fade)) {
        music.stop();
    }
}

/// Lowers playing music by a step. True once it is silent, and then stops it and the fade.
bool fadeOut(ZUQ_Hero& hero, MusicFade fade) {
    platform::AudioSource& music = *hero._AudioSource;
    // Stopping is left to the tick after the volume reaches zero, so a caller gets true once, and
    // only then may it change the clip.
    if (music.volume() > 0) {
        music.setVolume(music.volume() - kFadeOutStep);
        return false;
    }
    music.stop();
    cancel(hero, fade);
    return true;
}

bool isMenuScreen(int screen) {
    constexpr int kMenuScreens[] = {
        Screen_HomeScreen, Screen_GameOverScreen, Screen_MapScreen, Screen_MissionCompleted,
        Screen_Settings,   Screen_Menu,           Screen_None};
    return std::ranges::count(kMenuScreens, screen) > 0;
}

// Leaves out the clip that is loaded now, so a chase does not get the same track twice running:
// after `BG_Chase` the draw is between the other two. With no clip loaded, all three are in the
// draw.
BGM anotherChaseTrack(const ZUQ_Hero& hero) {
    std::vector<BGM> tracks = {BG_Matrix, BG_ChaseAction, BG_Chase};
    std::erase_if(tracks, [&](BGM track) {
        return hero._AudioSource->clip() && hero._AudioClips_BGM[track] == hero._AudioSource->clip();
    });
    return tracks[platform::randomInt(0, std::ssize(tracks))];
}

// Tutorial levels alternate by mission id, odd ones getting `BG_ChaseAction` and even ones
// `BG_Chase`. An empty result tells the caller to keep the current clip.
std::optional<BGM> missionTrack(const ZUQ_Hero& hero) {
    if (hero.isTutorialLevel()) return hero.nMissionID % 2 == 1 ? BG_ChaseAction : BG_Chase;
    switch (hero.pMissionData.nMissionType) {
        case MT_Collection:
        case MT_MultipleCollection: return BG_Chase;
        case MT_Challenges: return BG_Matrix;
        case MT_Catching: return BG_ChaseAction;
        case MT_WordFinding:
        case MT_BringBackHere: return BG_HybridTension;
        default: return std::nullopt;
    }
}

}  // namespace

// Only selects the clip; starting it is up to the fades or `PlayMusic`. The menu test comes first,
// so a menu screen gets the menu track even in endless mode.
void ZUQ_Hero::MusicAudioSelector() {
    if (isMenuScreen(ZUQ_GameView::nScreenMode)) {
        _AudioSource->setClip(_AudioClips_BGM[BG_Menu]);
    } else if (nGameMode == GMT_EndlessRun || ZUQ_GameView::nScreenMode == Screen_SurviveScreen) {
        _AudioSource->setClip(_AudioClips_BGM[anotherChaseTrack(*this)]);
        // Length and start time are recorded together, and their sum tells when the track runs
        // out. They are set only for chase tracks.
        ZUQ_GameView::audioclipLength = _AudioSource->clip().length();
        ZUQ_GameView::audioclipstartTime = platform::gameTime();
    } else if (const std::optional<BGM> track = missionTrack(*this)) {
        _AudioSource->setClip(_AudioClips_BGM[*track]);
    }
}

// Registers the repeat under the fade's name, which is what `isRepeating` and `cancelRepeating`
// look for. `delay` comes before the first tick and `period` between ticks.
void ZUQ_Hero::startMusicFade(MusicFade fade, float delay, float period) {
    const FadeCall& call = callOf(fade);
    startRepeating(call.name, delay, period, [this, tick = call.tick] { (this->*tick)(); });
}

// A running fade-out is cancelled first, and the other rivals are looked at only if there was none
// and music is not switched off.
void ZUQ_Hero::PlayMusicWithFade() {
    if (!cancelFirstRunning(*this, {kFadeOut}) && !cancelIfMusicOff(*this, kFadeIn))
        cancelFirstRunning(*this, {kResume, kSwitch, kLateSwitch});
    fadeIn(*this, kFadeIn);
}

// The delay lies in how this fade is started, not in the method: each tick does the same work as
// the plain fade-in.
void ZUQ_Hero::PlayMusicWithFadeAfterDelay() {
    if (!cancelFirstRunning(*this, {kFadeIn, kFadeOut, kSwitch}) && !cancelIfMusicOff(*this, kLateFadeIn))
        cancelFirstRunning(*this, {kResume});
    fadeIn(*this, kLateFadeIn);
}

void ZUQ_Hero::StopMusicWithFade() {
    cancelFirstRunning(*this, {kFadeIn, kSwitch, kLateFadeIn});
    if (_AudioSource->isPlaying()) fadeOut(*this, kFadeOut);
}

// Fades out, then hands over to the fade-in. If nothing is playing there is nothing to lower, so
// the fade-in starts at once.
void ZUQ_Hero::StopMusicWithFadeAndPlayAnother() {
    if (!cancelFirstRunning(*this, {kFadeOut}) && !cancelIfMusicOff(*this, kFadeIn))
        cancelFirstRunning(*this, {kResume, kLateSwitch, kLateFadeIn});

    if (!_AudioSource->isPlaying()) {
        // The fade-in's first tick ends this call.
        if (nMusic == Toggle_On) startMusicFade(kFadeIn);
    } else if (fadeOut(*this, kSwitch)) {
        // A new track is drawn only in endless mode; elsewhere the clip already set is played
        // again. This waits for the fade-out to finish, so the old track is not cut off.
        if (nGameMode == GMT_EndlessRun) MusicAudioSelector();
        startMusicFade(kFadeIn);
    }
    if (nMusic == Toggle_Off) {
        _AudioSource->stop();
        cancelAllRepeating();
    }
}

void ZUQ_Hero::StopMusicWithFadeAndPlayAfterDelay() {
    cancelFirstRunning(*this, {kFadeIn, kLateFadeIn});

    if (!_AudioSource->isPlaying()) {
        // `fadeOut` would end this repeat itself, but this branch does not call it, so the repeat
        // has to be cancelled here or it would start the late fade-in again on each tick.
        cancel(*this, kLateSwitch);
        if (nMusic == Toggle_On) startMusicFade(kLateFadeIn, kSilenceAfterRunSeconds);
    } else if (fadeOut(*this, kLateSwitch)) {
        // The next track is chosen at the start of the silence, and the late fade-in plays it
        // after five seconds.
        MusicAudioSelector();
        startMusicFade(kLateFadeIn, kSilenceAfterRunSeconds);
    }
    if (cancelIfMusicOff(*this, kLateSwitch)) _AudioSource->stop();
}

void ZUQ_Hero::PauseMusicWithFade() {
    cancelFirstRunning(*this, {kFadeOut, kSwitch, kResume, kFadeIn});
    // The volume goes to zero so that `ResumeMusicWithFade` can raise it again from silence.
    _AudioSource->setVolume(0);
    _AudioSource->pause();
}

void ZUQ_Hero::ResumeMusicWithFade() {
    cancelFirstRunning(*this, {kFadeOut, kSwitch, kFadeIn});
    if (!_AudioSource->isPlaying() && nMusic == Toggle_On) {
        _AudioSource->unpause();
        // Unpausing has no effect on a source that was stopped rather than paused, so in that case
        // the clip is started afresh.
        if (!_AudioSource->isPlaying()) _AudioSource->play();
    }
    raiseVolume(*this, kResume);
}

void ZUQ_Hero::PlayMusic() {
    if (nMusic == Toggle_On) _AudioSource->play();
    if (nMusic == Toggle_Off) _AudioSource->stop();
}

void ZUQ_Hero::StopMusic() {
    _AudioSource->setVolume(0);
    _AudioSource->stop();
}

// Draws from the whole list of tracks, the menu's included, and may pick the current one again. It
// does not start playback.
void ZUQ_Hero::Change_BGM() {
    _AudioSource->setClip(_AudioClips_BGM[platform::randomInt(0, kMusicTrackCount)]);
}
