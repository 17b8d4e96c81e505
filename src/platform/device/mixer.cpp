/*
 * Resamples each voice to the output rate by linear interpolation and sums them all into one
 * stereo block. A voice reads either a whole decoded sound or a ring that another thread fills;
 * `frameAt` hides the difference from `mixInto`. Writer and voice share the ring through atomic
 * counters of frames, which only grow and are taken modulo the capacity to find a slot.
 */
#include "platform/device/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::device {
namespace {

constexpr float kFullScale = 32768;
/// Beyond this a voice would skip most of its samples; nothing in the game comes near it.
constexpr float kHighestPitch = 16;

}  // namespace

SampleQueue::SampleQueue(SampleFormat format, std::size_t capacityFrames)
    : ring_(capacityFrames * format.channels), format_(format), capacity_(capacityFrames) {}

// For the writing thread, which owns `written_`. Acquiring `released_` ensures that the voice has
// finished reading a slot before it is written again. With a capacity of 100, 250 written and 180
// released, 70 are held and 30 fit.
std::size_t SampleQueue::room() const {
    const std::uint64_t held =
        written_.load(std::memory_order_relaxed) - released_.load(std::memory_order_acquire);
    return capacity_ - static_cast<std::size_t>(held);
}

void SampleQueue::write(std::span<const std::int16_t> samples) {
    const auto channels = static_cast<std::size_t>(format_.channels);
    std::uint64_t frame = written_.load(std::memory_order_relaxed);
    // An incomplete frame at the end is left out. With a capacity of 4, frame 5 lands in slot 1.
    for (std::size_t i = 0; i + channels <= samples.size(); i += channels, ++frame)
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(i), channels,
                    ring_.begin() + static_cast<std::ptrdiff_t>(frame % capacity_ * channels));
    // Published after the copying, so a voice that sees the new count sees the samples too.
    written_.store(frame, std::memory_order_release);
}

// `format_` is declared after `sound_` and `queue_`, so it can be read through the member that has
// just taken the pointer.
Voice::Voice(std::shared_ptr<const DecodedSound> sound) : sound_(std::move(sound)), format_(sound_->format) {}

Voice::Voice(std::unique_ptr<SampleQueue> queue) : queue_(std::move(queue)), format_(queue_->format()) {}

Voice::Fetch Voice::frameAt(std::uint64_t index, Frame& frame) const {
    const std::int16_t* samples = nullptr;
    if (sound_) {
        const std::size_t frames = sound_->frames();
        if (index >= frames) {
            if (!controls.loop || frames == 0) return Fetch::Over;
            // Wrapping here also lets the last frame of a loop blend into the first.
            index %= frames;
        }
        samples = sound_->samples.data() + index * format_.channels;
    } else {
        // Finished first: once it reads true, every frame written before it is in sight.
        const bool finished = queue_->finished_.load(std::memory_order_acquire);
        if (index >= queue_->written_.load(std::memory_order_acquire))
            return finished ? Fetch::Over : Fetch::NotYet;
        samples = queue_->ring_.data() + index % queue_->capacity_ * format_.channels;
    }
    frame.left = samples[0] / kFullScale;
    // With one channel this is the same sample as the left.
    frame.right = samples[format_.channels - 1] / kFullScale;
    return Fetch::Got;
}

void Voice::mixInto(std::span<float> out, int outputRate) {
    if (ended_ || !controls.sounding) return;
    // Frames of the sound per output frame: 22050 a second at pitch 2 into 44100 gives 1.
    const double step = double(std::clamp(controls.pitch, 0.0f, kHighestPitch)) * format_.rate / outputRate;
    float toLeft = controls.gain, toRight = controls.gain;
    if (format_.channels == 1) {
        // Pan -1 to 1 becomes an angle from 0 to a quarter turn. The middle gives each side about
        // 0.707, whose squares add up to 1.
        const float angle = (std::clamp(controls.pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
        toLeft *= std::cos(angle);
        toRight *= std::sin(angle);
    }
    const double loopLength = sound_ && controls.loop ? double(sound_->frames()) : 0;

    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        const auto index = static_cast<std::uint64_t>(position_);
        const auto along = static_cast<float>(position_ - double(index));
        // `to` stays silent if the sound ends after `from`, so the last frame slides to zero.
        Frame from, to;
        const Fetch fetched = frameAt(index, from);
        if (fetched == Fetch::Over) ended_ = true;
        // A queued sound that has run short waits where it is for the rest of its samples.
        if (fetched != Fetch::Got || frameAt(index + 1, to) == Fetch::NotYet) break;
        out[i] += toLeft * (from.left + (to.left - from.left) * along);
        out[i + 1] += toRight * (from.right + (to.right - from.right) * along);
        position_ += step;
        // Keeps the fraction: in a loop of 100 frames, 100.5 becomes 0.5. The remainder also copes
        // with a step longer than the loop.
        if (loopLength > 0 && position_ >= loopLength) position_ = std::fmod(position_, loopLength);
    }
    // At position 7.3, frames 0 to 6 are given back; frame 7 is still needed for blending.
    if (queue_) queue_->released_.store(static_cast<std::uint64_t>(position_), std::memory_order_release);
}

void Mixer::add(Voice& voice) {
    // A voice listed twice would be added twice and advance at double speed.
    if (std::find(voices_.begin(), voices_.end(), &voice) == voices_.end()) voices_.push_back(&voice);
}

void Mixer::remove(Voice& voice) {
    std::erase(voices_, &voice);
}

void Mixer::mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice* voice : voices_) voice->mixInto(out, outputRate_);
    // Clipped only after the sum, so loud voices that cancel each other pass unharmed.
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace platform::device
