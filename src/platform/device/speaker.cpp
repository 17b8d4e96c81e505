#include "platform/device/speaker.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/audio.h"
#include "platform/device/mixer.h"
#include "platform/engine/sound_file.h"
#include "platform/engine/world.h"
#include "platform/system.h"

namespace platform::device {
namespace {

using engine::SoundFile;

/// Anything longer is music or ambience: read from its file a little ahead of what is heard, rather
/// than held whole.
constexpr float kLongestEffectSeconds = 4;

/// A voice is never louder than its sound as recorded; asking for more holds it there.
constexpr float kLoudest = 1;

bool isStreamed(const SoundFile& file) {
    return file.seconds > kLongestEffectSeconds;
}

SampleFormat formatOf(const SoundFile& file) {
    return {.channels = file.channels, .rate = file.sampleRate};
}

std::shared_ptr<const DecodedSound> decode(const SoundFile& file) {
    return std::make_shared<const DecodedSound>(
        DecodedSound{.format = formatOf(file), .samples = file.decode()});
}

/// A long sound read from its file a tenth of a second at a time, a few pieces ahead of what is heard.
class Stream {
public:
    Stream(const SoundFile& file, double fromSeconds)
        : reader_(file), piece_(std::size_t(kFramesPerPiece) * file.channels), channels_(file.channels) {
        reader_.seek(fromSeconds);
    }

    static std::unique_ptr<SampleQueue> makeQueue(const SoundFile& file) {
        return std::make_unique<SampleQueue>(formatOf(file), kPieces * kFramesPerPiece);
    }

    /// Tops up what the voice has played; a looping sound starts again from its beginning.
    void feed(SampleQueue& queue, bool loop) {
        while (!ended_ && queue.room() >= kFramesPerPiece) {
            const std::size_t wanted = piece_.size();
            std::size_t got = reader_.read({piece_.data(), wanted});
            if (got < wanted && loop) {
                reader_.seek(0);
                got += reader_.read({piece_.data() + got, wanted - got});
            }
            queue.write({piece_.data(), got - got % channels_});
            if (got < wanted) ended_ = true;
        }
        if (ended_) queue.finish();
    }

private:
    // A tenth of a second a piece, so that a third of a second is held ahead.
    static constexpr int kPieces = 4;
    static constexpr int kFramesPerPiece = 4096;

    engine::SoundReader reader_;
    std::vector<std::int16_t> piece_;
    std::size_t channels_;
    bool ended_ = false;
};

/// The device's side of one voice of a source.
class Channel {
public:
    Channel(const SoundFile& file, std::shared_ptr<const DecodedSound> samples, double fromSeconds)
        : voice_(samples ? Voice(std::move(samples)) : Voice(Stream::makeQueue(file))) {
        if (voice_.queue()) stream_.emplace(file, fromSeconds);
    }

    /// Works out how the voice should sound now, and reads ahead if it is streamed. The mixer sees
    /// the result only at `apply`.
    void follow(const AudioSource& source, const AudioSource::Voice& voice, SceneObject ears, bool sounding) {
        Vec3 offset;
        float gain = source.mute ? 0 : source.volume() * voice.gain;
        if (source.spatial && ears) {
            offset = glm::conjugate(ears.rotation()) * (source.object().position() - ears.position());
            const float fadeLength = glm::max(source.maxDistance - source.minDistance, 0.001f);
            gain *= lerpClamped(1.0f, 0.0f, (glm::length(offset) - source.minDistance) / fadeLength);
        }
        // Heard from the side it lies on, as far as it lies to one side of the ears.
        const float distance = glm::length(offset);
        controls_ = {.gain = glm::min(gain, kLoudest),
                   .pan = distance > 0 ? offset.x / distance : 0,
                   .pitch = source.pitch,
                   .loop = source.loop && !voice.oneShot,
                   .sounding = sounding};
        if (stream_) stream_->feed(*voice_.queue(), controls_.loop);
    }

    /// Hands the mixer what `follow` worked out. Only while the mixer is not mixing.
    void apply(Mixer& mixer) {
        voice_.controls = controls_;
        if (!std::exchange(mixing_, true)) mixer.add(voice_);
    }

    void leave(Mixer& mixer) { mixer.remove(voice_); }

    bool wanted = true;

private:
    Voice voice_;
    std::optional<Stream> stream_;
    VoiceControls controls_;
    bool mixing_ = false;
};

/// Holds off the sound device's thread while the game changes what it mixes.
class MixerLock {
public:
    explicit MixerLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    MixerLock(const MixerLock&) = delete;
    ~MixerLock() { SDL_UnlockAudioDevice(device_); }

private:
    SDL_AudioDeviceID device_;
};

void SDLCALL mixFor(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

}  // namespace

class Speaker::Output {
public:
    Output() = default;
    Output(const Output&) = delete;
    ~Output() {
        if (device_) SDL_CloseAudioDevice(device_);
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        constexpr int kRate = 44100;
        constexpr int kFramesPerCall = 1024;
        initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!initialised_) return false;
        const SDL_AudioSpec wanted{.freq = kRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = kFramesPerCall,
                                   .callback = mixFor,
                                   .userdata = &mixer_};
        SDL_AudioSpec got{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!device_) return false;
        mixer_ = Mixer(got.freq);
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void update(bool hushed) {
        SceneObject ears;
        engine::forEachLive<AudioListener>([&](const AudioListener& listener) { ears = listener.object(); });
        engine::forEachLive<AudioSource>([&](const AudioSource& source) {
            for (const AudioSource::Voice& voice : source.voices()) {
                const SoundFile& file = *voice.clip.file();
                auto entry = channels_.find(voice.id);
                if (entry == channels_.end())
                    entry = channels_
                                .try_emplace(voice.id, file, isStreamed(file) ? nullptr : samplesOf(file),
                                             voice.position)
                                .first;
                Channel& channel = entry->second;
                channel.follow(source, voice, ears, source.isPlaying() && !hushed);
                channel.wanted = true;
            }
        });
        {
            const MixerLock lock(device_);
            for (auto& [id, channel] : channels_)
                channel.wanted ? channel.apply(mixer_) : channel.leave(mixer_);
        }
        for (auto entry = channels_.begin(); entry != channels_.end();)
            entry = std::exchange(entry->second.wanted, false) ? std::next(entry) : channels_.erase(entry);
    }

private:
    const std::shared_ptr<const DecodedSound>& samplesOf(const SoundFile& file) {
        std::shared_ptr<const DecodedSound>& samples = samples_[&file];
        if (!samples) samples = decode(file);
        return samples;
    }

    bool initialised_ = false;
    SDL_AudioDeviceID device_ = 0;
    Mixer mixer_{0};
    std::map<const SoundFile*, std::shared_ptr<const DecodedSound>> samples_;
    std::map<std::uint64_t, Channel> channels_;
};

Speaker::Speaker() : output_(std::make_unique<Output>()) {
    if (output_->open()) return;
    output_.reset();
    log("No sound device: the game runs silent.");
}

Speaker::~Speaker() = default;

void Speaker::update(bool hushed) {
    if (output_) output_->update(hushed);
}

}  // namespace platform::device
