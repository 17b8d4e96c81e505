#pragma once

// The game's own sound mixer: voices of 16-bit sounds summed into one stereo stream of floats.
// It needs no device, so that what it makes can be checked sample by sample.

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform::device {

/// How a sound's samples are laid out: interleaved, one or two channels, at `rate` frames a second.
struct SampleFormat {
    int channels = 1;
    int rate = 44100;
};

/// A short sound decoded whole, shared by every voice that plays it.
struct DecodedSound {
    SampleFormat format;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / format.channels; }
};

/// A long sound's samples arriving a piece at a time. One thread writes and one voice reads, each
/// without waiting for the other; what the voice has played makes room for more.
class SampleQueue {
public:
    SampleQueue(SampleFormat format, std::size_t capacityFrames);

    const SampleFormat& format() const { return format_; }
    /// How many frames `write` takes now.
    std::size_t room() const;
    /// Appends whole frames, no more than `room()`.
    void write(std::span<const std::int16_t> samples);
    /// Nothing more will be written: the sound ends after what has been.
    void finish() { finished_.store(true, std::memory_order_release); }

private:
    friend class Voice;

    std::vector<std::int16_t> ring_;
    SampleFormat format_;
    std::size_t capacity_;
    std::atomic<std::uint64_t> written_{0};   ///< frames ever written
    std::atomic<std::uint64_t> released_{0};  ///< frames the voice is done with
    std::atomic<bool> finished_{false};
};

/// What the game asks of a voice. The mixer reads it while it mixes, so change it only while the
/// mixer is not mixing.
struct VoiceControls {
    float gain = 1;
    float pan = 0;          ///< -1 hard left to 1 hard right, at constant power; one-channel sounds only
    float pitch = 1;        ///< the rate of playback: 2 is an octave up and twice as quick
    bool loop = false;      ///< for a decoded sound; a queued one goes on as long as it is written
    bool sounding = false;  ///< false holds the voice where it is
};

/// One sounding of a sound, from its start.
class Voice {
public:
    explicit Voice(std::shared_ptr<const DecodedSound> sound);
    explicit Voice(std::unique_ptr<SampleQueue> queue);

    /// Where the sound's samples are written, for a queued voice; null for a decoded one.
    SampleQueue* queue() const { return queue_.get(); }
    /// Frames of the sound played, at its own rate; a looping voice comes back to 0.
    double position() const { return position_; }
    /// Played to its end without looping: it stays silent.
    bool ended() const { return ended_; }

    VoiceControls controls;

private:
    friend class Mixer;

    struct Frame {
        float left = 0, right = 0;
    };
    enum class Fetch { Got, NotYet, Over };

    Fetch frameAt(std::uint64_t index, Frame& frame) const;
    /// Adds this voice into `out`, interleaved stereo; stops early if a queued sound runs short.
    void mixInto(std::span<float> out, int outputRate);

    std::shared_ptr<const DecodedSound> sound_;
    std::unique_ptr<SampleQueue> queue_;
    SampleFormat format_;
    double position_ = 0;
    bool ended_ = false;
};

/// Sums its voices. `mix` runs on the sound device's thread; it allocates nothing and waits for
/// nothing. Add, remove and change voices only while it is not mixing.
class Mixer {
public:
    explicit Mixer(int outputRate) : outputRate_(outputRate) {}

    int outputRate() const { return outputRate_; }
    /// The voice must outlive its place here.
    void add(Voice& voice);
    void remove(Voice& voice);

    /// Fills `out`, interleaved left and right, with every voice's next samples, clipped to -1..1.
    void mix(std::span<float> out);

private:
    int outputRate_;
    std::vector<Voice*> voices_;
};

}  // namespace platform::device
