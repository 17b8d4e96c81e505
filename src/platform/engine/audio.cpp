/*
 * Reads Ogg Vorbis files and keeps account of what each AudioSource is playing. A SoundFile holds
 * the format and length of a sound, and a SoundReader yields its samples piece by piece. An
 * AudioSource holds a list of voices, at most one for its clip plus any number of one-shots, whose
 * positions advance moves on by the clock, dropping those that have ended.
 */
#include "platform/audio.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/asset_files.h"
#include "platform/engine/sound_file.h"

namespace platform {
namespace {

struct VorbisStream : OggVorbis_File {
    explicit VorbisStream(const std::string& path) {
        const auto file = engine::assetFile(path, ".ogg");
        if (ov_fopen(file.c_str(), this) != 0)
            throw FatalError(file.string() + " is missing or is not a sound");
    }
    // A copy would share the decoder's memory, and both would clear it.
    VorbisStream(const VorbisStream&) = delete;
    ~VorbisStream() { ov_clear(this); }
};

// Shared by the sources, so a voice's id is unique across them; the first is 1.
std::uint64_t lastVoiceId = 0;

}  // namespace

struct engine::SoundReader::Stream : VorbisStream {
    using VorbisStream::VorbisStream;
};

engine::SoundReader::SoundReader(const SoundFile& file) : stream_(std::make_unique<Stream>(file.path)) {}
engine::SoundReader::~SoundReader() = default;

// Counts single samples, not frames, so stereo yields two for each moment. Returns fewer than
// asked for at the end of the sound.
std::size_t engine::SoundReader::read(std::span<std::int16_t> samples) {
    auto* next = reinterpret_cast<char*>(samples.data());
    long left = static_cast<long>(samples.size_bytes());
    while (left > 0) {
        // One call may give far less than asked for, hence the loop. Zero is the end and a
        // negative number an error, and either stops it. Of 1000 samples wanted, 1200 bytes read
        // leave 800, so the result is 1000 - 400 = 600.
        const long got =
            ov_read(stream_.get(), next, static_cast<int>(left), /*big endian*/ 0, 2, /*signed*/ 1, nullptr);
        if (got <= 0) break;
        next += got;
        left -= got;
    }
    return samples.size() - static_cast<std::size_t>(left) / sizeof(std::int16_t);
}

void engine::SoundReader::seek(double seconds) {
    ov_time_seek(stream_.get(), seconds);
}

engine::SoundFile::SoundFile(std::string resourcePath) : path(std::move(resourcePath)) {
    VorbisStream stream(path);
    channels = ov_info(&stream, -1)->channels;
    sampleRate = static_cast<int>(ov_info(&stream, -1)->rate);
    seconds = static_cast<float>(ov_time_total(&stream, -1));
}

std::vector<std::int16_t> engine::SoundFile::decode() const {
    SoundReader reader(*this);
    // A sample to spare for the rounding of the length.
    std::vector<std::int16_t> samples((static_cast<std::size_t>(seconds * sampleRate) + 2) * channels);
    samples.resize(reader.read(samples));
    return samples;
}

float AudioClip::length() const {
    return file_ ? file_->seconds : 0;
}
std::string AudioClip::path() const {
    return file_ ? file_->path : "";
}

void AudioSource::setClip(AudioClip clip) {
    // Setting the same clip again lets it play on undisturbed. A new clip ends the old one's voice
    // but not the one-shots.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    std::erase_if(voices_, [](const Voice& voice) { return !voice.oneShot; });
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::play() {
    const bool wasPaused = std::exchange(paused_, false);
    // A paused clip goes on from where it stood. If just one-shots were held, or nothing is left,
    // they are released and the clip starts from the beginning.
    if (wasPaused && !std::ranges::all_of(voices_, &Voice::oneShot)) return;
    std::erase_if(voices_, [](const Voice& voice) { return !voice.oneShot; });
    if (clip_ && isLive()) voices_.push_back({.id = ++lastVoiceId, .clip = clip_});
}

void AudioSource::playOneShot(AudioClip clip, float gain) {
    if (!clip || !isLive()) return;
    // The pause covers the whole source, so its held voices are dropped before the new one is
    // added.
    if (paused_) stop();
    voices_.push_back({.id = ++lastVoiceId, .clip = std::move(clip), .gain = gain, .oneShot = true});
}

void AudioSource::stop() {
    voices_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    paused_ = !voices_.empty();
}

void AudioSource::advance(float seconds) {
    if (!isPlaying()) return;
    for (Voice& voice : voices_) {
        voice.position += seconds * pitch;
        // A looping clip wraps round: position 2.3 in a 2 second clip becomes 0.3.
        if (loop && !voice.oneShot) voice.position = std::fmod(voice.position, voice.clip.length());
    }
    // Written as a negation so that a position that is not a number, as fmod gives for a length of
    // zero, also ends the voice.
    std::erase_if(voices_, [](const Voice& voice) { return !(voice.position < voice.clip.length()); });
}

void AudioSource::onAttached() {
    onActiveChanged(isLive());
}

void AudioSource::onActiveChanged(bool active) {
    stop();
    if (active && playOnStart) play();
}

}  // namespace platform
