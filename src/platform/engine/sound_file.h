#pragma once

#include <cstdint>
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

}  // namespace platform::engine
