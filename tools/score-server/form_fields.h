#pragma once

// Posted forms, read into valid UTF-8.

#include <string>
#include <string_view>

#include "platform/http.h"

namespace score_server {

/// The fields of a query or of an `application/x-www-form-urlencoded` body, in order. Names and
/// values are valid UTF-8: bytes that are not become U+FFFD.
platform::http::Form decodeForm(std::string_view encoded);

/// `bytes` with each ill-formed UTF-8 sequence (a stray byte, an overlong form, an encoded UTF-16
/// surrogate, a code point past U+10FFFF, a cut-off character) replaced by U+FFFD, one for each
/// longest piece that could have begun a character.
std::string validUtf8(std::string_view bytes);

}  // namespace score_server
