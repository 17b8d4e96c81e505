#include "platform/engine/line_breaks.h"

#include <string_view>

#include "platform/text.h"

namespace platform::engine {
namespace {

// Full-width marks count as ideographs, so they are named here to keep them from breaking like one.
constexpr std::u32string_view kNoBreakBefore = U" ,.!?:;)]}…’”，。！？：；、）］｝〉》」』】〕〗～";
constexpr std::u32string_view kNoBreakAfter = U"([{‘“（［｛〈《「『【〔〖";

bool isAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

}  // namespace

bool canBreakBetween(char32_t before, char32_t after) {
    if (isAmong(after, kNoBreakBefore) || isAmong(before, kNoBreakAfter)) return false;
    return before == U' ' || before == U'-' || isIdeograph(before) || isIdeograph(after);
}

}  // namespace platform::engine
