#include "score-server/form_fields.h"

#include "platform/text.h"

namespace score_server {
namespace {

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
    return bytes;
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

}  // namespace score_server
