/*
 * Checks the conversions between Windows-1252 and Unicode, first for single characters and then
 * for whole texts in UTF-8. The two directions are run against each other over all 256 byte
 * values, and fixed examples pin down the actual mapping, which a round trip alone would not
 * prove.
 */
#include "core/platform/cp1252.h"

#include <gtest/gtest.h>

#include <set>

namespace tarrowby {
namespace {

TEST(Cp1252, EveryByteMapsToADistinctCharacterAndBack) {
    std::set<char16_t> seen;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 0; b < 256; ++b) {
        const char16_t ch = Cp1252ToUnicode(static_cast<unsigned char>(b));
        EXPECT_TRUE(seen.insert(ch).second) << "byte " << b << " shares its character";
        std::optional<unsigned char> back = UnicodeToCp1252(ch);
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp1252, KnownCharacters) {
    EXPECT_EQ(Cp1252ToUnicode(0x80), u'\u20AC');  // euro sign
    EXPECT_EQ(Cp1252ToUnicode(0x92), u'\u2019');  // right single quote
    EXPECT_EQ(Cp1252ToUnicode(0xE9), u'\u00E9');  // e acute
    // These five bytes have no character in the set; each maps to the code point of its own
    // number, which keeps the round trip complete.
    for (unsigned char unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(Cp1252ToUnicode(unassigned), static_cast<char16_t>(unassigned));
    }
}

TEST(Cp1252, WholeTextsBecomeUtf8) {
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80 \x81!"), "Caf\xC3\xA9 \xE2\x82\xAC \xC2\x81!");
}

TEST(Cp1252, Utf8ComesBackOnlyWhenTheSetCanHoldIt) {
    // Holds every byte value, the zero byte included, so a conversion that stopped at a zero would
    // fail here.
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    for (const char* refused : {"\xE2\x98\x83",         // a snowman, outside the set
                                "\xC3",                 // cut short
                                "\xC0\xAF",             // an overlong slash
                                "\xED\xA0\x80",         // a lone surrogate
                                "\xF0\x9F\x98\x80"}) {  // an emoji
        EXPECT_EQ(Utf8ToCp1252(refused), std::nullopt) << refused;
    }
}

TEST(Cp1252, TextTheSetCannotHoldIsReported) {
    // Cut down to eight bits, U+0100 would pass for byte 0, so the whole value has to be looked
    // up.
    EXPECT_FALSE(UnicodeToCp1252(U'\u0100').has_value());
    EXPECT_FALSE(UnicodeToCp1252(U'\U0001F600').has_value());
    EXPECT_FALSE(UnicodeToCp1252(U'\u2603').has_value());  // snowman
}

}  // namespace
}  // namespace tarrowby
