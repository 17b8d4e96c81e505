/*
 * Turns ints, floats, doubles and texts into codes and back, and keeps each code in the platform's
 * preferences next to its checksum. Writing goes from `_Set` through an encoder to `store`;
 * reading goes from `_Get` through `verifiedCode` to the decoder that the default's type picks.
 * Ints and the whole part of floats use a base-29 digit alphabet, while texts and doubles go
 * through the byte transform of `ZUQ_EncodeDecode`. An encoder and its decoder must change
 * together, or values that are already saved no longer read back.
 */
#include "core/preference.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/preferences.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// Saved games depend on these three. They make a hand edit show; they are not secrets.
constexpr std::string_view kDigits = "0123456789qzkvmbrxfjwhtdnlgycpsaeuio";
constexpr int kBase = 29;
constexpr std::string_view kSalt = "stop-thief:Brankvel-beat#27";
static_assert(kDigits.size() == 36 && kSalt.size() == 27);

constexpr char kChecksumMark = '@';

/// Least significant digit first. The last digit may be the base itself.
std::string encodeDigits(std::int64_t value) {
    // 100 gives 100 % 29 = 13, "v", then 3, so "v3". 841 leaves a quotient of exactly 29, which
    // ends the loop and becomes the one digit "p", so "0p". The value must not be negative,
    // because a negative remainder would index outside the alphabet.
    std::string code;
    do {
        code += kDigits[value % kBase];
        value /= kBase;
    } while (value > kBase);
    if (value > 0) code += kDigits[value];
    return code;
}

std::string encodeWholeFloat(float whole) {
    // In single precision the quotients of large values round, and their digits come out wrong.
    double value = whole;
    std::string code;
    do {
        code += kDigits[static_cast<int>(std::fmod(value, kBase))];
        value /= kBase;
    } while (value > kBase);
    // The quotient keeps its fraction here, so 5 leaves 0.17 and is written as "50". The extra
    // digit is the most significant one and worth 0, so the code still decodes to 5.
    if (value > 0) code += kDigits[static_cast<int>(value)];
    return code;
}

double decodeDigits(std::string_view code) {
    double value = 0;
    double weight = 1;
    for (char digit : code) {
        // An unknown character adds nothing but still takes up its place.
        if (const std::size_t worth = kDigits.find(digit); worth != kDigits.npos) value += worth * weight;
        weight *= kBase;
    }
    return value;
}

/// Takes a leading minus off the code.
int takeSign(std::string_view& code) {
    if (!code.starts_with('-')) return 1;
    code.remove_prefix(1);
    return -1;
}

std::string transformed(std::string_view text, ByteArray& (*transform)(ByteArray&)) {
    ByteArray bytes(text.begin(), text.end());
    // The returned reference is ignored, so a transform has to change the array in place.
    transform(bytes);
    return {bytes.begin(), bytes.end()};
}

std::string checksumText(std::string_view code) {
    return std::to_string(ZUQ_Preference::CRC(code));
}

}  // namespace

ZUQ_Preference* ZUQ_Preference::getInstance() {
    static ZUQ_Preference pZUQ_Pref;
    return &pZUQ_Pref;
}

int ZUQ_Preference::getIndex(const std::string& key, int count) const {
    const int index = _Get(key, 0);
    // A count of 0 also gives 0, so callers with an empty list must not use the result as an
    // index.
    return index >= 0 && index < count ? index : 0;
}

bool ZUQ_Preference::_isKey_AlreadyPresent(const std::string& key) const {
    return platform::preferences::has(key);
}

void ZUQ_Preference::_deleteAll() {
    platform::preferences::removeAll();
}

void ZUQ_Preference::_Delete_GivenKey(const std::string& key) {
    platform::preferences::remove(key);
}

void ZUQ_Preference::store(const std::string& key, const std::string& code) {
    platform::preferences::setString(key, code + kChecksumMark + checksumText(code));
}

std::optional<std::string> ZUQ_Preference::verifiedCode(const std::string& key) {
    const std::string stored = platform::preferences::getString(key);
    // The last mark, because the code of a text may hold one too.
    const std::size_t mark = stored.rfind(kChecksumMark);
    if (mark == stored.npos) return std::nullopt;
    std::string code = stored.substr(0, mark);
    // The checksum is compared as text, so it must match digit for digit.
    if (stored.substr(mark + 1) != checksumText(code)) return std::nullopt;
    return code;
}

std::string ZUQ_Preference::_Encode_Int(int value) {
    // Widened first, because the absolute value of the smallest int does not fit in an int.
    return (value < 0 ? "-" : "") + encodeDigits(std::abs(std::int64_t{value}));
}

int ZUQ_Preference::_Decode_Int(std::string_view code) {
    const int sign = takeSign(code);
    const double value = sign * decodeDigits(code);
    // Only a code that was stored as something else can be too large.
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : 0;
}

std::string ZUQ_Preference::_Encode_Float(float value) {
    // NaN and the infinities have no digits to encode, so they are stored as 0.
    if (!std::isfinite(value)) value = 0;
    const std::string sign = value < 0 ? "-" : "";
    std::string text = platform::floatText(std::abs(value));
    // "1E-05" has no point, but is no whole number either.
    if (const std::size_t exponent = text.find("E-"); exponent == 1) text.insert(exponent, ".0");

    const std::size_t point = text.find('.');
    // A text of 7 digits can hide a fraction, so the value is rounded before its digits are taken.
    if (point == text.npos) return sign + encodeWholeFloat(std::round(std::abs(value)));
    // Only the digits before the point are recoded: 12.5 becomes "k.5". An exponent stays behind
    // the fraction and is parsed again when decoding.
    return sign + _Encode_Int(platform::parseInt(text.substr(0, point)).value()) + text.substr(point);
}

float ZUQ_Preference::_Decode_Float(std::string_view code) {
    const int sign = takeSign(code);
    const std::size_t point = code.find('.');
    std::string text = platform::doubleText(decodeDigits(code.substr(0, point)));
    if (point != code.npos) text += code.substr(point);
    return sign * platform::parseFloat(text).value_or(0);
}

std::string ZUQ_Preference::_Encode_String(std::string_view strValue) {
    return transformed(strValue, _Encrypt_ByteArray);
}

std::string ZUQ_Preference::_Decode_String(std::string_view data) {
    return transformed(data, _Decrypt_ByteArray);
}

std::string ZUQ_Preference::encodeDouble(double value) {
    return _Encode_String(platform::doubleText(value));
}

double ZUQ_Preference::decodeDouble(std::string_view code, double fallback) {
    return platform::parseDouble(_Decode_String(code)).value_or(fallback);
}

ByteArray& ZUQ_Preference::_Encrypt_ByteArray(ByteArray& array) {
    return ZUQ_EncodeDecode::encrypt(array);
}

ByteArray& ZUQ_Preference::_Decrypt_ByteArray(ByteArray& array) {
    return ZUQ_EncodeDecode::decrypt(array);
}

ByteArray& ZUQ_Preference::_ReverseGivenByteArray(ByteArray& array) {
    return ZUQ_EncodeDecode::reverseByteArray(array);
}

std::int64_t ZUQ_Preference::CRC(std::string_view str) {
    constexpr std::int64_t kModulus = 65521;
    const std::string salted = std::string(str).append(kSalt);
    std::int64_t low = 1, high = 0;
    const auto add = [&](std::int64_t unit) {
        low = (low + unit) % kModulus;
        high = (high + low) % kModulus;
    };
    // Text that survives decoding and encoding unchanged is valid UTF-8. The choice matters beyond
    // ASCII: "é" is one UTF-16 unit but two bytes, so the two ways give different sums.
    if (platform::encodeUtf8(platform::decodeUtf8(salted)) == salted) {
        for (char16_t unit : platform::toUtf16(salted)) add(unit);
    } else {
        for (unsigned char byte : salted) add(byte);
    }
    // `high` can reach 65520, which shifted by 16 overflows 32 bits; in 64 bits the result stays
    // positive and prints without a minus.
    return high << 16 | low;
}

void ZUQ_Preference::_checkEndecode() {
    const std::string sample = "Stop, thief! 0123456789";
    const std::string code = _Encode_String(sample);
    platform::log("String : " + sample);
    platform::log("encoded string : " + code);
    platform::log("decoded str: " + _Decode_String(code));
}
