#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::engine {

/// An Ogg Vorbis asset. Throws FatalError if it is missing or malformed.
struct SoundFile {
    explicit SoundFile(std::string resourcePath);
    /// Interleaved samples. Safe on any thread.
    std::vector<std::int16_t> decode() const;

    std::string path;
    int channels = 0;
    int sampleRate = 0;
    float seconds = 0;
};

/// Reads a sound file's samples a piece at a time, so that a long one need never be held whole.
class SoundReader {
public:
    /// Throws FatalError if the file has gone.
    explicit SoundReader(const SoundFile& file);
    ~SoundReader();

    /// Fills `samples` with interleaved ones from where the reader stands; gives how many it filled,
    /// fewer only at the end of the sound.
    std::size_t read(std::span<std::int16_t> samples);
    void seek(double seconds);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace platform::engine
