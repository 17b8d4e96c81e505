/*
 * Converts between numbers, text and the Unicode encodings, and provides the basic string
 * operations. Strings are UTF-8 outside; work on characters decodes them to code points first and
 * encodes them again afterwards. Number parsing reports failure as an empty optional, and broken
 * UTF-8 turns into replacement characters, so neither throws on bad input.
 */
#include "platform/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts no plus sign, so one is removed. In "+-5" it stays, because removing it
    // would let the text pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" fails, as does a number too large for the type.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars also reads words such as "inf" and "nan", which are refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

/// Takes one character off the front of `text`.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // These bytes can't begin a character: stray followers, the leads C0 and C1 that could only
    // spell ASCII the long way, and leads beyond the Unicode range.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload bits, and the loop adds six per follower. E2 82 AC starts as 2,
    // becomes 0x82 and ends as 0x20AC.
    char32_t character = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        // The byte that doesn't fit is left in the text, so it is read again as the start of the
        // next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : kReplacementCharacter;
}

}  // namespace

std::string floatText(float value) {
    // Negative zero equals zero, so this prints it as 0 without a sign.
    return fmt::format("{:.7G}", value == 0 ? 0.0 : value);
}

std::string doubleText(double value) {
    return fmt::format("{:.15G}", value == 0 ? 0.0 : value);
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<std::int64_t> parseLong(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

// Gives one piece more than there are separators: "a,,b" yields a, an empty piece and b, and empty
// text yields one empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitLines(std::string_view text) {
    // The pairs must go first, or "\r\n" would turn into two line ends.
    auto lines = split(replaced(replaced(std::string(text), "\r\n", "\n"), "\r", "\n"), '\n');
    // A final line end doesn't open another line, so "a\n" is one line and empty text is none.
    // back() is valid because split returns at least one piece.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop would not end.
    if (from.empty()) return text;
    // Skipping past the inserted text keeps it from being searched again, so replacing "a" with
    // "aa" finishes.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t character : text) {
        // Counts the bytes after the lead. 0xE9 needs one: the lead is C0 | 3 = C3 and the
        // follower 80 | 29 = A9.
        const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(kLeads[followers] | character >> 6 * followers);
        for (int i = followers - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (char32_t character : decodeUtf8(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // Characters above 0xFFFF become a surrogate pair: 0x1F600 gives D83D and DE00. The
            // low half needs no subtraction, as 0x10000 has no bits in the lowest ten.
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

// Counts UTF-16 units, so a character above 0xFFFF counts as two, whereas firstCharacters counts
// it as one.
int textLength(std::string_view text) {
    return static_cast<int>(toUtf16(text).size());
}

std::string firstCharacters(std::string_view text, int count) {
    // A negative count would turn into a huge unsigned length, so it is raised to zero.
    return encodeUtf8(decodeUtf8(text).substr(0, std::max(count, 0)));
}

}  // namespace platform
