#include "platform/engine/line_breaks.h"

#include <string_view>

namespace platform::engine {
namespace {

constexpr char32_t kFirstIdeograph = 0x2E80;

// Full-width marks lie above the first ideograph, so they are named here to keep them from
// breaking like one.
constexpr std::u32string_view kNoBreakBefore = U" ,.!?:;)]}…’”，。！？：；、）］｝〉》」』】〕〗～";
constexpr std::u32string_view kNoBreakAfter = U"([{‘“（［｛〈《「『【〔〖";

bool isAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

}  // namespace

bool canBreakBetween(char32_t before, char32_t after) {
    if (isAmong(after, kNoBreakBefore) || isAmong(before, kNoBreakAfter)) return false;
    return before == U' ' || before == U'-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

}  // namespace platform::engine
