/*
 * Scrambles bytes by a reversal followed by a chain of swaps, and restores them by undoing both in
 * the opposite order.
 */
#include "core/encode_decode.h"

#include <algorithm>

namespace {

// Saved games depend on it.
constexpr std::size_t kSwapDistance = 3;

}  // namespace

ByteArray& ZUQ_EncodeDecode::encrypt(ByteArray& array) {
    reverseByteArray(array);
    // For 1 2 3 4 5 the reversal gives 5 4 3 2 1, and the swaps then give 2 1 3 5 4.
    for (std::size_t i = kSwapDistance; i < array.size(); ++i) std::swap(array[i - kSwapDistance], array[i]);
    return array;
}

ByteArray& ZUQ_EncodeDecode::decrypt(ByteArray& array) {
    // From seven bytes on the swaps overlap, so they must be undone last to first.
    for (std::size_t i = array.size(); i-- > kSwapDistance;) std::swap(array[i - kSwapDistance], array[i]);
    return reverseByteArray(array);
}

ByteArray& ZUQ_EncodeDecode::reverseByteArray(ByteArray& array) {
    std::ranges::reverse(array);
    return array;
}
