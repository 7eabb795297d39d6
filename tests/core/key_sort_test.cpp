#include "core/names/key_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

namespace tarrowby {
namespace {

std::vector<std::uint32_t> Sorted(const std::vector<std::string>& keys) {
    std::string packed;
    std::vector<std::uint32_t> starts = {0};
    for (const std::string& key : keys) {
        packed += key;
        starts.push_back(static_cast<std::uint32_t>(packed.size()));
    }
    return SortByKeys({packed, starts});
}

// What the sort must give: a stable sort comparing bytes as unsigned.
std::vector<std::uint32_t> Expected(const std::vector<std::string>& keys) {
    std::vector<std::uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    const auto bytes = [&](std::uint32_t i) {
        return std::basic_string_view<unsigned char>(
            reinterpret_cast<const unsigned char*>(keys[i].data()), keys[i].size());
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t x, std::uint32_t y) { return bytes(x) < bytes(y); });
    return order;
}

TEST(SortByKeys, OrdersBytesAsUnsignedShorterFirstEqualInOrder) {
    const std::vector<std::string> keys = {"b", "", "\xFF", "ab", "a", "b", "\x01", "a\xFF", ""};
    EXPECT_EQ(Sorted(keys), (std::vector<std::uint32_t>{1, 8, 6, 4, 3, 7, 0, 5, 2}));
    EXPECT_TRUE(Sorted({}).empty());
}

// Many keys (so the runs are counted, not just inserted) sharing long
// prefixes, repeating, and of every byte, against a stable sort.
TEST(SortByKeys, AgreesWithAStableSortOnManyKeys) {
    std::mt19937 random(7);
    for (const size_t count : {40u, 1000u, 5000u}) {
        std::vector<std::string> keys;
        for (size_t i = 0; i < count; ++i) {
            std::string key(random() % 3 == 0 ? "common prefix " : "");
            const size_t length = random() % 6;
            for (size_t k = 0; k < length; ++k) {
                // Few distinct bytes, so keys repeat and share prefixes.
                key += static_cast<char>(random() % 2 ? 'a' + random() % 3 : random() % 256);
            }
            keys.push_back(key);
        }
        // A long run of keys alike for thousands of bytes, as long names
        // make them: counted byte after byte, deeper than calls could go.
        for (int i = 0; i < 40; ++i) {
            keys.push_back(std::string(3000, 'z') + static_cast<char>('a' + random() % 3));
        }
        EXPECT_EQ(Sorted(keys), Expected(keys)) << count << " keys";
    }
}

}  // namespace
}  // namespace tarrowby
