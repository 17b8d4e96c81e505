#pragma once

// Text and numbers, the same in every locale. Strings are UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// 7 significant digits, no trailing zeros, "1E+08" from exponent 7 on or below -4.
std::string floatText(float value);
/// The same with 15 digits.
std::string doubleText(double value);

// The whole text must be the number, blanks around it and a leading "+" aside.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseLong(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);
/// Lines end at CR, LF or CRLF; a last line end starts no new line.
std::vector<std::string> splitLines(std::string_view text);
std::string_view trimmed(std::string_view text);
std::string replaced(std::string text, std::string_view from, std::string_view to);

/// Bad bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
std::u16string toUtf16(std::string_view text);
/// The length in UTF-16 units: one for each character of the game's languages.
int textLength(std::string_view text);
/// The first `count` characters.
std::string firstCharacters(std::string_view text, int count);

/// A Chinese character, or a full-width mark: Chinese has no blanks between its words.
constexpr bool isIdeograph(char32_t character) {
    return character >= 0x2E80;
}

}  // namespace platform
