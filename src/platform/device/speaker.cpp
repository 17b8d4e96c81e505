#include "platform/device/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "platform/audio.h"
#include "platform/engine/sound_file.h"
#include "platform/engine/world.h"
#include "platform/system.h"

namespace platform::device {
namespace {

using engine::SoundFile;

/// Anything longer is music or ambience: read from its file a little ahead of what is heard, rather
/// than held whole.
constexpr float kLongestEffectSeconds = 4;

bool isStreamed(const SoundFile& file) {
    return file.seconds > kLongestEffectSeconds;
}

ALenum formatOf(const SoundFile& file) {
    return file.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

/// A short sound, decoded whole when it is first played and kept for the next time.
class Samples {
public:
    explicit Samples(const SoundFile& file) {
        const std::vector<std::int16_t> samples = file.decode();
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, formatOf(file), samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), file.sampleRate);
    }
    Samples(const Samples&) = delete;
    ~Samples() { alDeleteBuffers(1, &buffer_); }

    ALuint buffer() const { return buffer_; }

private:
    ALuint buffer_ = 0;
};

/// A long sound on one source, a few short buffers queued ahead of what is heard.
class Stream {
public:
    Stream(const SoundFile& file, double fromSeconds)
        : file_(file), reader_(file), pieces_(std::size_t(kFramesPerBuffer) * file.channels) {
        reader_.seek(fromSeconds);
        alGenBuffers(kBuffers, buffers_.data());
        for (ALuint buffer : buffers_) fill(buffer);
    }
    Stream(const Stream&) = delete;
    ~Stream() { alDeleteBuffers(kBuffers, buffers_.data()); }

    /// Refills what the source has played; starts it again if it ran dry while it should sound.
    void feed(ALuint source, bool loop, bool sounding) {
        loop_ = loop;
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            fill(buffer);
        }
        if (queued_.empty()) return;
        alSourceQueueBuffers(source, static_cast<ALsizei>(queued_.size()), queued_.data());
        queued_.clear();
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (sounding && state == AL_STOPPED) alSourcePlay(source);
    }

private:
    // A tenth of a second a buffer, so that a third of a second is queued ahead.
    static constexpr int kBuffers = 4;
    static constexpr int kFramesPerBuffer = 4096;

    void fill(ALuint buffer) {
        const std::size_t wanted = pieces_.size();
        std::size_t got = reader_.read({pieces_.data(), wanted});
        if (got < wanted && loop_) {
            reader_.seek(0);
            got += reader_.read({pieces_.data() + got, wanted - got});
        }
        if (got == 0) return;
        alBufferData(buffer, formatOf(file_), pieces_.data(), static_cast<ALsizei>(got * sizeof pieces_[0]),
                     file_.sampleRate);
        queued_.push_back(buffer);
    }

    const SoundFile& file_;
    engine::SoundReader reader_;
    std::array<ALuint, kBuffers> buffers_{};
    std::vector<std::int16_t> pieces_;
    std::vector<ALuint> queued_;
    bool loop_ = true;
};

/// The device's side of one voice.
class Channel {
public:
    Channel(const SoundFile& file, std::shared_ptr<Samples> samples)
        : file_(file), samples_(std::move(samples)) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    Channel(const Channel&) = delete;
    ~Channel() {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        stream_.reset();
        alDeleteSources(1, &source_);
    }

    void follow(const AudioSource& source, const AudioSource::Voice& voice, SceneObject ears, bool sounding) {
        Vec3 offset;
        float gain = source.mute ? 0 : source.volume() * voice.gain;
        if (source.spatial && ears) {
            offset = glm::conjugate(ears.rotation()) * (source.object().position() - ears.position());
            const float fadeLength = glm::max(source.maxDistance - source.minDistance, 0.001f);
            gain *= lerpClamped(1.0f, 0.0f, (glm::length(offset) - source.minDistance) / fadeLength);
        }
        const bool loop = source.loop && !voice.oneShot;
        alSource3f(source_, AL_POSITION, offset.x, offset.y, -offset.z);
        alSourcef(source_, AL_GAIN, gain);
        alSourcef(source_, AL_PITCH, source.pitch);
        if (!samples_) {
            if (!stream_) stream_.emplace(file_, voice.position);
            stream_->feed(source_, loop, sounding);
        } else if (!std::exchange(loaded_, true)) {
            alSourcei(source_, AL_BUFFER, static_cast<ALint>(samples_->buffer()));
        }
        if (samples_) alSourcei(source_, AL_LOOPING, loop);
        if (std::exchange(sounding_, sounding) != sounding)
            (sounding ? alSourcePlay : alSourcePause)(source_);
    }

    bool wanted = true;

private:
    const SoundFile& file_;
    std::shared_ptr<Samples> samples_;  ///< none for a streamed sound
    std::optional<Stream> stream_;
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
                const SoundFile& file = *voice.clip.file();
                auto entry = channels_.find(voice.id);
                if (entry == channels_.end())
                    entry =
                        channels_.try_emplace(voice.id, file, isStreamed(file) ? nullptr : samplesOf(file))
                            .first;
                Channel& channel = entry->second;
                channel.follow(source, voice, ears, source.isPlaying() && !hushed);
                channel.wanted = true;
            }
        });
        for (auto entry = channels_.begin(); entry != channels_.end();)
            entry = std::exchange(entry->second.wanted, false) ? std::next(entry) : channels_.erase(entry);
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
