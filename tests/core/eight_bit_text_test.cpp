#include "core/platform/eight_bit_text.h"

#include <gtest/gtest.h>

namespace tarrowby {
namespace {

using Form = EightBitText::Form;

struct Reading {
    const char* name;
    std::string bytes;
    Form form;
    std::string text;     // for a UTF-8 file: its 8-bit text
    std::string refusal;  // empty: it reads
    friend void PrintTo(const Reading& c, std::ostream* os) { *os << c.name; }
};

class Files : public ::testing::TestWithParam<Reading> {};

TEST_P(Files, ReadAsTheirSetHasIt) {
    const Reading& c = GetParam();
    const EightBitText read = ReadAsEightBit(c.bytes, "test files");
    EXPECT_EQ(read.form, c.form);
    EXPECT_EQ(read.refusal, c.refusal);
    EXPECT_EQ(read.ok(), c.refusal.empty());
    EXPECT_EQ(read.text, c.text);
    // A file read as it stands is one no save would refuse, and the other
    // way round.
    EXPECT_EQ(WouldReadAsUtf8(c.bytes), c.form != Form::EightBit);
}

std::string AllBytes() {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    return all;
}

constexpr const char* kLacks =
    " holding characters that Windows-1252, the character set of test files, cannot hold: ";
constexpr const char* kKeep =
    "; keep only characters Windows-1252 has and save it as Windows-1252 (ANSI) text";

INSTANTIATE_TEST_SUITE_P(
    Cases, Files,
    ::testing::Values(
        // Windows-1252 files, read byte for byte.
        Reading{"Ascii", "Power\r\n#A hits #R\r\n", Form::EightBit, "", ""},
        Reading{"Empty", "", Form::EightBit, "", ""},
        Reading{"AccentedLetters",
                "Bj\xF6rn Steel, Qu\xE9"
                "bec",
                Form::EightBit, "", ""},
        Reading{"EveryByte", AllBytes(), Form::EightBit, "", ""},
        // "Ã©" with one accented letter beside it is no UTF-8.
        Reading{"LookalikeBesideALetter", "\xC3\xA9 and \xE9", Form::EightBit, "", ""},
        Reading{"CutShort", "ab \xE2\x82", Form::EightBit, "", ""},
        Reading{"Overlong", "a \xC0\xAF b", Form::EightBit, "", ""},
        Reading{"Surrogate", "a \xED\xA0\x80 b", Form::EightBit, "", ""},
        // "Â…" would be a C1 control as UTF-8, which no editor writes.
        Reading{"C1Control", "CH\xC2\x85", Form::EightBit, "", ""},
        // UTF-8 without the mark.
        Reading{"Utf8", "Bj\xC3\xB6rn \xE2\x82\xAC\r\n", Form::Utf8, "Bj\xF6rn \x80\r\n", ""},
        // The rule's one ambiguity: Windows-1252 "Ã©" alone reads as "é".
        Reading{"LookalikeAlone", "\xC3\xA9", Form::Utf8, "\xE9", ""},
        // An accent written as its own mark after the letter is the one letter.
        Reading{"Decomposed", "Jose\xCC\x81", Form::Utf8, "Jos\xE9", ""},
        Reading{"Utf8TheSetLacks", "\xD0\x96 \xE2\x98\x83 \xD0\x96 e\xCC\xA3", Form::Utf8, "",
                std::string("it is UTF-8 text") + kLacks +
                    "\"\xD0\x96\" (U+0416 CYRILLIC CAPITAL LETTER ZHE), \"\xE2\x98\x83\" (U+2603 "
                    "SNOWMAN) and \"\xE1\xBA\xB9\" (U+1EB9 LATIN SMALL LETTER E WITH DOT BELOW)" +
                    kKeep},
        Reading{"ManyTheSetLacks", "\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94", Form::Utf8, "",
                std::string("it is UTF-8 text") + kLacks +
                    "\"\xD0\x90\" (U+0410 CYRILLIC CAPITAL LETTER A), \"\xD0\x91\" (U+0411 "
                    "CYRILLIC CAPITAL LETTER BE), \"\xD0\x92\" (U+0412 CYRILLIC CAPITAL LETTER "
                    "VE) and 2 more" +
                    kKeep},
        // With the mark: the mark is no text, and anything after it must be UTF-8.
        Reading{"Marked", "\xEF\xBB\xBFPower\r\nh\xC3\xA4mmers", Form::MarkedUtf8,
                "Power\r\nh\xE4mmers", ""},
        Reading{"MarkedAscii", "\xEF\xBB\xBFPower", Form::MarkedUtf8, "Power", ""},
        Reading{"MarkOnly", "\xEF\xBB\xBF", Form::MarkedUtf8, "", ""},
        Reading{"MarkedTheSetLacks", "\xEF\xBB\xBF\xE2\x98\x83", Form::MarkedUtf8, "",
                std::string("it is UTF-8 text (it starts with a UTF-8 byte-order mark)") + kLacks +
                    "\"\xE2\x98\x83\" (U+2603 SNOWMAN)" + kKeep},
        Reading{"MarkedButNotUtf8", "\xEF\xBB\xBFPower\r\nm1\nBj\xF6rn", Form::MarkedUtf8, "",
                "it starts with a UTF-8 byte-order mark, but line 3 holds bytes that are not "
                "UTF-8; save it as Windows-1252 (ANSI) or UTF-8 text"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file's bytes given in pieces, cut anywhere (inside a character too),
// are taken for what they are whole.
TEST(Utf8Scan, TellsTheSameWhereverThePiecesAreCut) {
    const std::string texts[] = {
        "Bj\xC3\xB6rn \xE2\x82\xAC \xF0\x9F\x98\x80 end",  // UTF-8
        "Bj\xF6rn",                                        // Windows-1252
        "ab \xE2\x82",                                     // cut short
        "\xC3\xA9 \xC2\x85",                               // a C1 control
        "\xEF\xBB\xBF\xF6",                                // the mark
        "plain",
    };
    for (const std::string& text : texts) {
        const bool whole = WouldReadAsUtf8(text);
        for (size_t cut = 0; cut <= text.size(); ++cut) {
            for (size_t second = cut; second <= text.size(); ++second) {
                Utf8Scan scan;
                scan.Add(std::string_view(text).substr(0, cut));
                scan.Add(std::string_view(text).substr(cut, second - cut));
                scan.Add(std::string_view(text).substr(second));
                EXPECT_EQ(scan.ReadsAsUtf8(), whole) << text << " cut at " << cut << ", " << second;
            }
        }
    }
    EXPECT_TRUE(WouldReadAsUtf8(texts[0]));
    EXPECT_FALSE(WouldReadAsUtf8(texts[1]));
    EXPECT_TRUE(WouldReadAsUtf8(texts[4]));
}

// Long runs of ASCII are skipped many bytes at a time: what stands after
// them, at any place, still counts.
TEST(Utf8Scan, FindsACharacterAfterLongAscii) {
    for (size_t at = 0; at < 70; ++at) {
        std::string text(70, 'a');
        text.insert(at, "\xC3\xA9");
        EXPECT_TRUE(WouldReadAsUtf8(text)) << at;
        text.insert(at, "\xE9");
        EXPECT_FALSE(WouldReadAsUtf8(text)) << at;
    }
}

}  // namespace
}  // namespace tarrowby
