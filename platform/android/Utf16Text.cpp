// Conversions between UTF-8 and UTF-16, written out by hand because Java's own "modified UTF-8" is neither.
#include "platform/android/Utf16Text.h"

#include <cstdint>

namespace android_host {
namespace {

// Converts both ways one code point at a time: a loop decodes the next code point from its input,
// and an append helper encodes it for the output. Input that does not decode becomes this
// replacement character and the loop goes on, so neither direction can fail or stop early. The
// append helpers do no checking and rely on the loops to pass valid code points.
constexpr char16_t kReplacement = u'\uFFFD';

// Splits a code point above U+FFFF into a surrogate pair. For U+1F600 the offset is 0xF600, whose
// upper bits 0x3D give 0xD83D and whose low ten bits 0x200 give 0xDE00.
void appendCodePoint(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }
}

// Spreads the bits over one to four bytes, six to each continuation byte: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2; code = lead & 0x1F; smallest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3; code = lead & 0x0F; smallest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4; code = lead & 0x07; smallest = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // When the sequence would run past the end this is false, and the loop below then reads
        // nothing.
        bool wellFormed = i + length <= utf8.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                wellFormed = false;
            } else {
                code = (code << 6) | (next & 0x3F);
            }
        }
        // Catches what the bit patterns alone let through: E0 80 80 decodes to 0, below 0x800; ED
        // A0 80 to the surrogate 0xD800; F4 90 80 80 to 0x110000.
        if (wellFormed && (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
            wellFormed = false;
        }
        if (!wellFormed) {
            // Only the lead byte is consumed, so a valid character right after a cut-off one survives.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        appendCodePoint(out, code);
        i += length;
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Reverses the split in appendCodePoint: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200,
            // which is U+1F600.
            const char32_t code = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{utf16[i + 1]} - 0xDC00);
            appendUtf8(out, code);
            // Steps over the low surrogate, which would otherwise be read again as an unpaired
            // one.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace android_host
