#pragma once

#include <cstdint>
#include <vector>

using ByteArray = std::vector<std::uint8_t>;

/// The byte scramble that keeps saved data from being edited by hand. It is no cipher. Each
/// operation works in place and returns its argument.
class ZUQ_EncodeDecode {
public:
    static ByteArray& encrypt(ByteArray& array);
    static ByteArray& decrypt(ByteArray& array);
    static ByteArray& reverseByteArray(ByteArray& array);
};
