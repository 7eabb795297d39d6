#include "core/movelists/move_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tarrowby {
namespace {

// The moves as the plainest reading gives them: split at CR LF, LF or a
// lone CR, drop the style, drop blank lines.
std::vector<std::string> ReferenceMoves(const std::string& bytes, bool styleFirst) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
            open = true;
        }
    }
    if (open) {
        lines.push_back(line);
    }
    std::vector<std::string> moves;
    for (size_t k = styleFirst ? 1 : 0; k < lines.size(); ++k) {
        if (!IsBlankLine(lines[k])) {
            moves.push_back(lines[k]);
        }
    }
    return moves;
}

std::vector<std::string> Moves(const MoveLines& lines) {
    std::vector<std::string> moves;
    for (size_t k = 1; k <= lines.Count(); ++k) {
        moves.emplace_back(lines.Move(k));
    }
    return moves;
}

std::string MethodName(MoveLines::Method method) {
    static const char* const kNames[] = {"Best", "Plain", "Sse2", "Avx2", "Avx512"};
    return kNames[static_cast<int>(method)];
}

}  // namespace

void PrintTo(MoveLines::Method method, std::ostream* os) {
    *os << MethodName(method);
}

namespace {

class EveryMethod : public ::testing::TestWithParam<MoveLines::Method> {};

// Random texts made of the bytes that matter (line ends in every form,
// invisible bytes, ordinary letters), of lengths around the 64-byte blocks
// the scan works in, give the moves the plain reading gives.
TEST_P(EveryMethod, FindsTheSameMovesAsAPlainReading) {
    if (!MoveLines::Supports(GetParam())) {
        GTEST_SKIP() << "this processor cannot scan that way";
    }
    const std::string alphabet("\r\n\r\n \t\v\0\x7F\xA0\xAD\x81\xE9#Aab~!", 19);
    std::mt19937 random(7);
    MoveLines lines;
    for (int round = 0; round < 3000; ++round) {
        const size_t length = random() % 3 == 0 ? random() % 400 : 60 + random() % 140;
        std::string bytes;
        // Mostly letters, so lines are of every length, blank or not.
        for (size_t i = 0; i < length; ++i) {
            bytes += random() % 3 ? alphabet[14 + random() % 5] : alphabet[random() % 14];
        }
        for (bool styleFirst : {true, false}) {
            lines.Scan(bytes, styleFirst, GetParam());
            const std::vector<std::string> reference = ReferenceMoves(bytes, styleFirst);
            ASSERT_EQ(Moves(lines), reference)
                << "round " << round << ", style first " << styleFirst;
            std::vector<std::string> walked;
            ForEachMove(bytes, styleFirst,
                        [&](std::string_view move) { walked.emplace_back(move); });
            ASSERT_EQ(walked, reference) << "round " << round << ", the plain walk";
            ASSERT_EQ(lines.BeyondAscii(),
                      std::any_of(bytes.begin(), bytes.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                << "round " << round;
            EXPECT_EQ(lines.Move(0), "");
            EXPECT_EQ(lines.Move(lines.Count() + 1), "");
        }
    }
}

// Whether a list may be UTF-8 comes with the scan: a single byte beyond
// ASCII, wherever it stands (in any block, the last and shorter one too),
// is seen.
TEST_P(EveryMethod, SeesAByteBeyondAsciiWhereverItIs) {
    if (!MoveLines::Supports(GetParam())) {
        GTEST_SKIP() << "this processor cannot scan that way";
    }
    MoveLines lines;
    for (const size_t size :
         {size_t{0}, size_t{1}, size_t{63}, size_t{64}, size_t{65}, size_t{200}}) {
        const std::string ascii(size, 'a');
        lines.Scan(ascii, true, GetParam());
        EXPECT_FALSE(lines.BeyondAscii()) << size;
        for (size_t at = 0; at < size; ++at) {
            for (const char high : {'\x80', '\xFF'}) {
                std::string bytes = ascii;
                bytes[at] = high;
                lines.Scan(bytes, at % 2 == 0, GetParam());
                EXPECT_TRUE(lines.BeyondAscii()) << size << " at " << at;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, EveryMethod,
                         ::testing::Values(MoveLines::Method::Best, MoveLines::Method::Plain,
                                           MoveLines::Method::Sse2, MoveLines::Method::Avx2,
                                           MoveLines::Method::Avx512),
                         [](const auto& info) { return MethodName(info.param); });

}  // namespace
}  // namespace tarrowby
