/*
 * Orders 8-bit names by way of a folding table worked out at compile time. CaseBlindLess compares
 * the folded bytes and turns to the raw ones only on a tie, and CaseBlindOrder sorts positions
 * with it, leaving the names where they are.
 */
#include "core/roster/case_blind.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tarrowby {
namespace {

// Each byte of the 8-bit set as its small letter.
constexpr std::array<unsigned char, 256> MakeFolding() {
    std::array<unsigned char, 256> fold{};
    for (int b = 0; b < 256; ++b) {
        fold[static_cast<size_t>(b)] = static_cast<unsigned char>(b);
    }
    for (int b = 'A'; b <= 'Z'; ++b) {
        fold[static_cast<size_t>(b)] = static_cast<unsigned char>(b + 0x20);
    }
    // Adding 0x20 to × would give 0xF7, the ÷ sign, so it stays as it is.
    for (int b = 0xC0; b <= 0xDE; ++b) {  // À to Þ, but for ×
        if (b != 0xD7) {
            fold[static_cast<size_t>(b)] = static_cast<unsigned char>(b + 0x20);
        }
    }
    // Their small letters lie 0x10 further on, or 0x60 for Ÿ, outside the ranges above.
    fold[0x8A] = 0x9A;  // Š
    fold[0x8C] = 0x9C;  // Œ
    fold[0x8E] = 0x9E;  // Ž
    fold[0x9F] = 0xFF;  // Ÿ
    return fold;
}

constexpr std::array<unsigned char, 256> kFold = MakeFolding();

int CompareFolded(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = kFold[static_cast<unsigned char>(a[i])];
        const unsigned char y = kFold[static_cast<unsigned char>(b[i])];
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

bool CaseBlindLess(std::string_view a, std::string_view b) {
    const int folded = CompareFolded(a, b);
    // "DQ" and "dq" fold alike, so 0x44 against 0x64 puts "DQ" first; only identical names tie.
    return folded != 0 ? folded < 0 : a < b;
}

std::vector<size_t> CaseBlindOrder(const std::vector<std::string_view>& names) {
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return CaseBlindLess(names[x], names[y]); });
    return order;
}

}  // namespace tarrowby
