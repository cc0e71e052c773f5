// Conversions between UTF-8 (the game's text) and UTF-16 (Java's text), total on every input.
#pragma once

#include <string>
#include <string_view>

namespace android_host {

// Malformed UTF-8 (stray continuation bytes, overlong forms, surrogates, values above U+10FFFF, cut-off
// sequences) becomes U+FFFD for each bad byte, so whatever the game hands over reaches Java as a valid string.
std::u16string utf16FromUtf8(std::string_view utf8);

// Unpaired surrogates become U+FFFD; an embedded U+0000 is kept as a zero byte.
std::string utf8FromUtf16(std::u16string_view utf16);

}  // namespace android_host
