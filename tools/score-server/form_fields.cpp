#include "score-server/form_fields.h"

#include "platform/text.h"

namespace score_server {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

/// A "%" that two hexadecimal digits do not follow stands for itself.
std::string decoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            bytes += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            bytes += static_cast<char>(hexValue(text[i + 1]) << 4 | hexValue(text[i + 2]));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return validUtf8(bytes);
}

}  // namespace

platform::http::Form decodeForm(std::string_view encoded) {
    platform::http::Form form;
    for (const std::string& field : platform::split(encoded, '&')) {
        if (field.empty()) continue;
        const std::size_t equals = field.find('=');
        form.emplace_back(
            decoded(std::string_view(field).substr(0, equals)),
            equals == std::string::npos ? "" : decoded(std::string_view(field).substr(equals + 1)));
    }
    return form;
}

// The well-formed sequences are those of the Unicode standard's table of them: the second byte's
// range depends on the first, which rules out overlong forms, surrogates and code points past U+10FFFF.
std::string validUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        if (lead < 0x80) {
            text += bytes[at++];
            continue;
        }
        std::size_t followers = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            followers = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            followers = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            followers = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        std::size_t length = 1;
        for (; length <= followers && at + length < bytes.size(); ++length) {
            const auto next = static_cast<unsigned char>(bytes[at + length]);
            if (next < low || next > high) break;
            low = 0x80, high = 0xBF;
        }
        if (followers > 0 && length == followers + 1)
            text += bytes.substr(at, length);
        else
            text += kReplacementCharacter;
        at += length;
    }
    return text;
}

}  // namespace score_server
