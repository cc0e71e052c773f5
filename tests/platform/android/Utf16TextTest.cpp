// The UTF-8 / UTF-16 conversions of the JNI host: valid text round-trips, malformed text becomes U+FFFD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/Utf16Text.h"

namespace {

using android_host::utf16FromUtf8;
using android_host::utf8FromUtf16;

TEST(Utf16Text, valid_text_round_trips_exactly) {
    const std::vector<std::string> texts = {
        "",
        "Blackjack",
        "Resource1280x720",
        "caf\xC3\xA9 \xE2\x99\xA0",                 // two- and three-byte characters
        "\xF0\x9F\x82\xA1 ace of spades",           // beyond U+FFFF: a surrogate pair in Java
        std::string("nul\0inside", 10),             // U+0000 survives as a zero byte
        "\xEF\xBF\xBF\xF4\x8F\xBF\xBF",             // U+FFFF and U+10FFFF, the edges
    };
    for (const std::string& text : texts) {
        // The failing text is named in the trace, because one loop runs every sample and the
        // mismatch alone would not say which it was.
        SCOPED_TRACE(text);
        EXPECT_EQ(utf8FromUtf16(utf16FromUtf8(text)), text);
    }
    // A round trip would also pass if both conversions erred in matching ways, so the UTF-16 units
    // are pinned too. U+1F0A1 less 0x10000 is 0xF0A1: its upper bits, 0x3C, give 0xD83C and its
    // low ten bits, 0xA1, give 0xDCA1.
    EXPECT_EQ(utf16FromUtf8("\xF0\x9F\x82\xA1"), (std::u16string{0xD83C, 0xDCA1}));
}

TEST(Utf16Text, malformed_utf8_becomes_one_replacement_per_bad_byte) {
    struct Case {
        const char* description;
        std::string utf8;
        std::u16string expected;
    };
    // Replacements count bytes, not sequences: E2 99 before "b" gives two, and "b" is still read.
    // That literal is split because a hex escape would otherwise take the "b" as another digit.
    const std::vector<Case> cases = {
        {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"a cut-off two-byte character", "a\xC3", u"a\uFFFD"},
        {"a cut-off character before a valid one", "\xE2\x99" "b", u"\uFFFD\uFFFDb"},
        {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bytes that never start a character", "\xFE\xFF", u"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.expected);
    }
}

TEST(Utf16Text, unpaired_surrogates_from_java_become_replacements) {
    EXPECT_EQ(utf8FromUtf16(std::u16string{u'a', 0xD83C}), "a\xEF\xBF\xBD");
    EXPECT_EQ(utf8FromUtf16(std::u16string{0xDCA1, u'b'}), "\xEF\xBF\xBD" "b");
    // Both halves are present but in the wrong order, low before high, so they do not pair up and
    // each is replaced.
    EXPECT_EQ(utf8FromUtf16(std::u16string{0xDCA1, 0xD83C}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
