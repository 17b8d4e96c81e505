/*
 * Feeds generated sounds through a Mixer and checks the samples that come out against computed
 * levels, lengths and pitches. A test makes a Voice from a decoded sound or a SampleQueue, sets
 * its controls, adds it to a mixer and pulls frames with mix(), whose Mix result measures level,
 * length and pitch. The mixer keeps working on the voice it was given, so a test can change
 * controls, or write more to the queue, between two pulls and read position() and ended() from the
 * same voice.
 */
#include "platform/device/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform::device;

namespace {

constexpr int kOutputRate = 44100;

/// A one-channel sine wave; `phase` in radians.
std::shared_ptr<const DecodedSound> sine(double hertz, int rate, std::size_t frames, double phase = 0) {
    auto sound = std::make_shared<DecodedSound>();
    sound->format = {.channels = 1, .rate = rate};
    for (std::size_t i = 0; i < frames; ++i)
        sound->samples.push_back(static_cast<std::int16_t>(
            16000 * std::sin(2 * std::numbers::pi * hertz * double(i) / rate + phase)));
    return sound;
}

/// A second of one value on each side; a one-channel sound takes the left one.
std::shared_ptr<const DecodedSound> steady(int channels, std::int16_t left, std::int16_t right) {
    auto sound = std::make_shared<DecodedSound>();
    sound->format = {.channels = channels, .rate = kOutputRate};
    for (int i = 0; i < kOutputRate; ++i) {
        sound->samples.push_back(left);
        if (channels == 2) sound->samples.push_back(right);
    }
    return sound;
}

/// Interleaved stereo, as the device takes it.
struct Mix {
    std::vector<float> samples;

    float left(std::size_t frame) const { return samples[2 * frame]; }
    float right(std::size_t frame) const { return samples[2 * frame + 1]; }
    std::size_t frames() const { return samples.size() / 2; }

    /// Frames up to the last one that is not silent.
    std::size_t soundingFrames() const {
        std::size_t last = 0;
        // Scans to the end instead of stopping at the first silent frame, as a sine passes through
        // zeros of its own.
        for (std::size_t f = 0; f < frames(); ++f)
            if (left(f) != 0 || right(f) != 0) last = f + 1;
        return last;
    }

    /// Upward zero crossings of the left channel a second.
    double hertz(std::size_t from, std::size_t to) const {
        int crossings = 0;
        // Starts one past from, because each step looks at the frame before it. The range must not
        // be empty, as its length is the divisor.
        for (std::size_t f = from + 1; f < to; ++f) crossings += left(f - 1) < 0 && left(f) >= 0;
        return crossings * double(kOutputRate) / double(to - from);
    }
};

/// Mixes in the device's usual pieces, as its thread would.
Mix mix(Mixer& mixer, std::size_t frames) {
    constexpr std::size_t kFramesPerCall = 1024;
    Mix result{std::vector<float>(frames * 2)};
    for (std::size_t at = 0; at < frames; at += kFramesPerCall)
        mixer.mix(std::span(result.samples).subspan(at * 2, std::min(kFramesPerCall, frames - at) * 2));
    return result;
}

VoiceControls sounding(VoiceControls controls = {}) {
    controls.sounding = true;
    return controls;
}

}  // namespace

TEST(Mixer, PlaysASoundAtItsOwnRateForTheRightLengthAndPitch) {
    struct Case {
        int soundRate;
        float pitch;
    };
    for (const Case c :
         {Case{44100, 1}, Case{22050, 1}, Case{48000, 1}, Case{44100, 1.35f}, Case{22050, 2}}) {
        SCOPED_TRACE(testing::Message() << c.soundRate << " Hz at pitch " << c.pitch);
        constexpr double kHertz = 441;
        // Half a second of source at each rate, so 220.5 periods are heard whatever the pitch. One
        // crossing more or less then moves the measured pitch by under half a percent, well within
        // the 2% allowed.
        const std::size_t soundFrames = c.soundRate / 2;
        Voice voice(sine(kHertz, c.soundRate, soundFrames));
        voice.controls = sounding({.pitch = c.pitch});
        Mixer mixer(kOutputRate);
        mixer.add(voice);

        const Mix heard = mix(mixer, kOutputRate);
        const double seconds = 0.5 / c.pitch;
        EXPECT_NEAR(double(heard.soundingFrames()), seconds * kOutputRate, 2);
        EXPECT_NEAR(heard.hertz(0, heard.soundingFrames()), kHertz * c.pitch, kHertz * c.pitch * 0.02);
        EXPECT_TRUE(voice.ended());
    }
}

TEST(Mixer, LoopsASoundWithoutAGapOrAClick) {
    // Exactly 100 periods, so that the last frame leads smoothly into the first, at the wave's crest.
    constexpr double kHertz = 441;
    Voice voice(sine(kHertz, 22050, 5000, std::numbers::pi / 2));
    voice.controls = sounding({.loop = true});
    Mixer mixer(kOutputRate);
    mixer.add(voice);

    // Each pass of 5000 source frames fills 10000 output frames, so this covers four joins and
    // stops partway through the fifth pass.
    const Mix heard = mix(mixer, 4 * 10000 + 777);
    float steepest = 0;
    for (std::size_t f = 1; f < heard.frames(); ++f)
        steepest = std::max(steepest, std::abs(heard.left(f) - heard.left(f - 1)));
    // The steepest step of an unbroken wave: amplitude, times the centre pan's share, times the
    // phase step of a frame, about 0.0217. A silent frame at a join would step by about 0.345
    // instead, since the wave is at its crest there.
    const float smoothest =
        float(16000.0 / 32768 * std::cos(std::numbers::pi / 4) * 2 * std::numbers::pi * kHertz / kOutputRate);
    EXPECT_LT(steepest, smoothest * 1.05f);
    EXPECT_EQ(heard.soundingFrames(), heard.frames());
    EXPECT_NEAR(heard.hertz(0, heard.frames()), kHertz, kHertz * 0.01);
    EXPECT_FALSE(voice.ended());
    EXPECT_LT(voice.position(), 5000);
}

TEST(Mixer, PutsGainAndPanInTheRightChannels) {
    constexpr float kHalf = 16384.0f / 32768;
    struct Case {
        int channels;
        float gain, pan, left, right;
    };
    // One-channel pan follows a quarter circle, left as cosine and right as sine of (pan + 1) * pi
    // / 4, which keeps the power constant. Centre gives sqrt(0.5) on both sides, and pan 0.5 gives
    // the angle 3 * pi / 8.
    const float centre = std::sqrt(0.5f);
    for (const Case c : {
             Case{1, 1, 0, kHalf * centre, kHalf * centre},
             Case{1, 0.5f, -1, kHalf * 0.5f, 0},
             Case{1, 1, 1, 0, kHalf},
             Case{1, 1, 0.5f, kHalf * std::cos(3 * std::numbers::pi_v<float> / 8),
                  kHalf * std::sin(3 * std::numbers::pi_v<float> / 8)},
             // A two-channel sound keeps its own sides, whatever the pan.
             Case{2, 0.5f, 1, kHalf * 0.5f, -kHalf * 0.25f},
         }) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, gain " << c.gain << ", pan " << c.pan);
        // On two channels the right side is -8192 / 32768 = -0.25, halved by the gain to -0.125,
        // which the table writes as -kHalf * 0.25.
        Voice voice(steady(c.channels, 16384, -8192));
        voice.controls = sounding({.gain = c.gain, .pan = c.pan});
        Mixer mixer(kOutputRate);
        mixer.add(voice);

        const Mix heard = mix(mixer, 50);
        EXPECT_NEAR(heard.left(10), c.left, 1e-4);
        EXPECT_NEAR(heard.right(10), c.right, 1e-4);
    }
}

TEST(Mixer, ClipsWhatTheVoicesAddUpTo) {
    // Each side adds up to 2 * 30000 / 32768, about 1.83, before the limit.
    Voice loud(steady(2, 30000, -30000)), louder(steady(2, 30000, -30000));
    loud.controls = louder.controls = sounding();
    Mixer mixer(kOutputRate);
    mixer.add(loud);
    mixer.add(louder);

    const Mix heard = mix(mixer, 100);
    EXPECT_EQ(heard.left(50), 1.0f);
    EXPECT_EQ(heard.right(50), -1.0f);
}

TEST(Mixer, HoldsAPausedVoiceWhereItIsAndGoesOnFromThere) {
    Voice voice(sine(441, kOutputRate, kOutputRate));
    voice.controls = sounding();
    Mixer mixer(kOutputRate);
    mixer.add(voice);
    const Mix before = mix(mixer, 1000);

    voice.controls.sounding = false;
    const Mix paused = mix(mixer, 5000);
    EXPECT_EQ(paused.soundingFrames(), 0u);
    EXPECT_EQ(voice.position(), 1000);

    voice.controls.sounding = true;
    const Mix after = mix(mixer, 1000);
    Mixer alone(kOutputRate);
    Voice unpaused(sine(441, kOutputRate, kOutputRate));
    unpaused.controls = sounding();
    alone.add(unpaused);
    const Mix straight = mix(alone, 2000);
    // Exact equality holds only if the pause neither skipped nor repeated a frame: the resumed
    // frame 0 has to be frame 1000 of the unpaused voice.
    for (std::size_t f = 0; f < 1000; ++f) {
        ASSERT_EQ(before.left(f), straight.left(f));
        ASSERT_EQ(after.left(f), straight.left(1000 + f)) << "at frame " << f;
    }
}

TEST(Mixer, WaitsForAQueuedSoundThatRunsShortAndEndsWhenItIsFinished) {
    const auto source = sine(441, kOutputRate, 3000);
    auto queue = std::make_unique<SampleQueue>(source->format, 2048);
    SampleQueue& written = *queue;
    Voice voice(std::move(queue));
    voice.controls = sounding();
    Mixer mixer(kOutputRate);
    mixer.add(voice);

    ASSERT_EQ(written.room(), 2048u);
    written.write(std::span(source->samples).first(2000));
    EXPECT_EQ(written.room(), 48u);
    const Mix first = mix(mixer, 2500);
    // The last frame written waits for the one after it, to lead into it.
    EXPECT_EQ(voice.position(), 1999);
    EXPECT_EQ(first.soundingFrames(), 1999u);
    EXPECT_EQ(written.room(), 2048u - 1);
    EXPECT_FALSE(voice.ended());

    written.write(std::span(source->samples).subspan(2000));
    // Without this the final frame would wait for a successor, as source frame 1999 did, and the
    // voice would not end.
    written.finish();
    const Mix rest = mix(mixer, 2000);
    EXPECT_TRUE(voice.ended());
    // The frame held back and the 1000 new ones: 1999 + 1001 makes the whole 3000, none lost or
    // played twice.
    EXPECT_EQ(rest.soundingFrames(), 1001u);
    EXPECT_NEAR(rest.left(0), source->samples[1999] / 32768.0f * std::sqrt(0.5f), 1e-5);
}
