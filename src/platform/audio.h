#pragma once

// Sound. Sources keep their own time, so they behave the same with and without a sound device.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace platform {

namespace engine {
struct SoundFile;
}

/// An empty clip is silent and has no length.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const engine::SoundFile> file) : file_(std::move(file)) {}

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const AudioClip&) const = default;
    float length() const;      ///< seconds
    std::string path() const;  ///< the resource path
    const engine::SoundFile* file() const { return file_.get(); }

private:
    std::shared_ptr<const engine::SoundFile> file_;
};

/// Falls silent when its object is deactivated or destroyed.
class AudioSource : public Component {
public:
    static constexpr bool kCopiesFields = true;

    /// One sounding of a clip.
    struct Voice {
        std::uint64_t id = 0;
        AudioClip clip;
        float gain = 1;
        float position = 0;  ///< seconds into the clip
        bool oneShot = false;
    };

    const AudioClip& clip() const { return clip_; }
    /// A different clip stops the one that is playing.
    void setClip(AudioClip clip);
    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void setVolume(float volume);

    /// From the start, or, when paused, from where it was.
    void play();
    /// Sounds over whatever else the source plays, at the source's pitch and volume.
    void playOneShot(AudioClip clip, float gain = 1);
    void stop();
    void pause();
    /// Does nothing unless paused.
    void unpause() { paused_ = false; }
    /// False while paused.
    bool isPlaying() const { return !paused_ && !voices_.empty(); }

    void advance(float seconds);
    const std::vector<Voice>& voices() const { return voices_; }

    bool loop = false;
    bool mute = false;
    float pitch = 1;
    bool playOnStart = false;  ///< plays whenever its object becomes active
    /// Heard from the object's place, fading linearly from `minDistance` to `maxDistance`.
    bool spatial = false;
    float minDistance = 1, maxDistance = 500;

private:
    void onAttached() override;
    void onActiveChanged(bool active) override;

    AudioClip clip_;
    float volume_ = 1;
    bool paused_ = false;
    std::vector<Voice> voices_;
};

/// The ears for spatial sounds.
class AudioListener : public Component {};

}  // namespace platform
