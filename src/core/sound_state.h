#pragma once

#include <array>

#include "core/sound_ids.h"
#include "core/types.h"
#include "platform/audio.h"

/// This hero's own sounds play at a raised pitch.
inline constexpr int kHighVoicedHero = 1;
inline constexpr float kHighVoicePitch = 1.35f;

/// The repeating calls through which all music changes, each named after its tick.
enum class MusicFade {
    PlayMusicWithFade,
    PlayMusicWithFadeAfterDelay,
    StopMusicWithFade,
    StopMusicWithFadeAndPlayAnother,
    StopMusicWithFadeAndPlayAfterDelay,
    ResumeMusicWithFade,
};

/// The game's clips and the five sources that play them.
struct SoundState {
    std::array<platform::AudioClip, kSoundCount> _AudioClips;
    std::array<platform::AudioClip, kMusicTrackCount> _AudioClips_BGM;
    std::array<platform::AudioClip, kCoinSoundCount> _AudioClips_Coin;

    Ref<platform::AudioSource> _AudioSource;   ///< music
    Ref<platform::AudioSource> _AudioSource2;  ///< the street's ambience, and counting scores
    Ref<platform::AudioSource> _AudioSource3;  ///< the heartbeat
    Ref<platform::AudioSource> _AudioSource4;  ///< effects
    Ref<platform::AudioSource> _AudioSource5;  ///< effects at the pitch of the hero's voice
};
