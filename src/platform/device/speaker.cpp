#include "platform/device/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <future>
#include <map>
#include <utility>

#include "platform/audio.h"
#include "platform/engine/sound_file.h"
#include "platform/engine/world.h"
#include "platform/system.h"

namespace platform::device {
namespace {

using engine::SoundFile;

/// Anything longer is music: decoded off the main thread, and not kept once it has ended.
constexpr float kLongestEffectSeconds = 4;

class Samples {
public:
    explicit Samples(const SoundFile& file)
        : file_(file),
          decoding_(
              std::async(isMusic() ? std::launch::async : std::launch::deferred, &SoundFile::decode, &file)) {
        alGenBuffers(1, &buffer_);
    }
    Samples(const Samples&) = delete;
    ~Samples() { alDeleteBuffers(1, &buffer_); }

    bool isMusic() const { return file_.seconds > kLongestEffectSeconds; }

    /// 0 while they are still being decoded.
    ALuint buffer() {
        if (!decoding_.valid()) return buffer_;
        if (decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;
        const std::vector<std::int16_t> samples = decoding_.get();
        alBufferData(buffer_, file_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), file_.sampleRate);
        return buffer_;
    }

private:
    const SoundFile& file_;
    std::future<std::vector<std::int16_t>> decoding_;
    ALuint buffer_ = 0;
};

/// The device's side of one voice.
class Channel {
public:
    explicit Channel(std::shared_ptr<Samples> samples) : samples_(std::move(samples)) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    Channel(const Channel&) = delete;
    ~Channel() { alDeleteSources(1, &source_); }

    void follow(const AudioSource& source, const AudioSource::Voice& voice, SceneObject ears, bool sounding) {
        Vec3 offset;
        float gain = source.mute ? 0 : source.volume() * voice.gain;
        if (source.spatial && ears) {
            offset = glm::conjugate(ears.rotation()) * (source.object().position() - ears.position());
            const float fadeLength = glm::max(source.maxDistance - source.minDistance, 0.001f);
            gain *= lerpClamped(1.0f, 0.0f, (glm::length(offset) - source.minDistance) / fadeLength);
        }
        alSource3f(source_, AL_POSITION, offset.x, offset.y, -offset.z);
        alSourcef(source_, AL_GAIN, gain);
        alSourcef(source_, AL_PITCH, source.pitch);
        alSourcei(source_, AL_LOOPING, source.loop && !voice.oneShot);
        if (!loaded_ && !load(voice)) return;
        if (std::exchange(sounding_, sounding) != sounding)
            (sounding ? alSourcePlay : alSourcePause)(source_);
    }

    bool wanted = true;

private:
    bool load(const AudioSource::Voice& voice) {
        const ALuint buffer = samples_->buffer();
        if (buffer == 0) return false;
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        if (samples_->isMusic()) alSourcef(source_, AL_SEC_OFFSET, voice.position);
        return loaded_ = true;
    }

    std::shared_ptr<Samples> samples_;
    ALuint source_ = 0;
    bool loaded_ = false;
    bool sounding_ = false;
};

void closeContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

class Speaker::Output {
public:
    bool open() {
        if (device_) context_.reset(alcCreateContext(device_.get(), nullptr));
        if (!context_ || !alcMakeContextCurrent(context_.get())) return false;
        alDistanceModel(AL_NONE);
        return true;
    }

    void update(bool hushed) {
        SceneObject ears;
        engine::forEachLive<AudioListener>([&](const AudioListener& listener) { ears = listener.object(); });
        engine::forEachLive<AudioSource>([&](const AudioSource& source) {
            for (const AudioSource::Voice& voice : source.voices()) {
                Channel& channel =
                    channels_.try_emplace(voice.id, samplesOf(*voice.clip.file())).first->second;
                channel.follow(source, voice, ears, source.isPlaying() && !hushed);
                channel.wanted = true;
            }
        });
        for (auto entry = channels_.begin(); entry != channels_.end();)
            entry = std::exchange(entry->second.wanted, false) ? std::next(entry) : channels_.erase(entry);
        std::erase_if(samples_, [](const auto& entry) {
            return entry.second.use_count() == 1 && entry.second->isMusic() && entry.second->buffer() != 0;
        });
    }

private:
    const std::shared_ptr<Samples>& samplesOf(const SoundFile& file) {
        std::shared_ptr<Samples>& samples = samples_[&file];
        if (!samples) samples = std::make_shared<Samples>(file);
        return samples;
    }

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device_{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context_{nullptr, closeContext};
    std::map<const SoundFile*, std::shared_ptr<Samples>> samples_;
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
