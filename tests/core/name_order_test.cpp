#include "core/roster/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include "core/roster/collator.h"

namespace tarrowby {
namespace {

// The collator's own sort key of a name.
std::string KeyOf(std::string_view name) {
    std::string key;
    AppendCollatorKey(name, key);
    return key;
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<std::string> sorted;
    for (size_t i : NameOrder(views)) {
        sorted.push_back(names[i]);
    }
    return sorted;
}

struct OrderCase {
    const char* name;
    std::vector<std::string> given;  // Windows-1252 bytes
    std::vector<std::string> sorted;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class NameOrdering : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NameOrdering, SortsAsAPersonsLanguageDoes) {
    EXPECT_EQ(Sorted(GetParam().given), GetParam().sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameOrdering,
    ::testing::Values(
        OrderCase{"ZedAndAbe", {"Zed", "Abe"}, {"Abe", "Zed"}},
        OrderCase{"CaseIgnored", {"bob", "Al", "ann"}, {"Al", "ann", "bob"}},
        OrderCase{"SpacesIgnored",
                  {"DQ", "Double DQ", "Finisher In Ring"},
                  {"Double DQ", "DQ", "Finisher In Ring"}},
        // Names equal but for case keep the order they came in.
        OrderCase{"OnlyCaseDiffers", {"al", "AL", "Al"}, {"al", "AL", "Al"}},
        OrderCase{"SameNameKeepsItsOrder", {"Twin", "A", "Twin"}, {"A", "Twin", "Twin"}},
        OrderCase{"AccentsBesideTheirLetters",
                  {"Zoe", "\xD6ko", "\xC9mile", "Ed", "\xC1ngel", "Fay", "Oz"},
                  {"\xC1ngel", "Ed", "\xC9mile", "Fay", "\xD6ko", "Oz", "Zoe"}},
        OrderCase{"AccentAfterItsPlainTwin", {"\xC9mile", "Emile"}, {"Emile", "\xC9mile"}},
        OrderCase{"HyphensAndApostrophesIgnored",
                  {"Al-Bundy", "Alan", "O'Neil", "Oliver", "Ob"},
                  {"Alan", "Al-Bundy", "Ob", "Oliver", "O'Neil"}},
        OrderCase{"EightBitLetters", {"\x9Asa", "\x8Ara", "Sz"}, {"\x8Ara", "\x9Asa", "Sz"}},
        OrderCase{"PrefixFirst", {"Bobby", "Bob", ""}, {"", "Bob", "Bobby"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Comparing two names and comparing their keys always agree, so a place
// found by comparing names is where a sort by keys puts the name.
TEST_P(NameOrdering, ComparingNamesAgreesWithTheirKeys) {
    const auto sign = [](int n) { return (n > 0) - (n < 0); };
    for (const std::string& a : GetParam().given) {
        for (const std::string& b : GetParam().given) {
            EXPECT_EQ(sign(NameCompare(a, b)), sign(KeyOf(a).compare(KeyOf(b))))
                << a << " against " << b;
        }
    }
}

// The order by the collator's own keys, equal names in the order given.
std::vector<std::uint32_t> ByCollatorKeys(const std::vector<std::string>& names) {
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        keys.push_back(KeyOf(name));
    }
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t x, std::uint32_t y) { return keys[x] < keys[y]; });
    return order;
}

// Lists of plain (ASCII) names are ordered by cheaper keys of their own;
// they must order exactly as the collator's keys do, ties included: every
// string of one and two ASCII characters (controls, spaces, punctuation,
// symbols, digits, letters in both cases), and longer names mixing them.
TEST(NameOrder, PlainNamesOrderAsTheCollatorOrdersThem) {
    std::vector<std::string> names;
    for (int a = 0; a < 128; ++a) {
        names.push_back(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 128; ++b) {
            names.push_back({static_cast<char>(a), static_cast<char>(b)});
        }
    }
    std::vector<std::string_view> views(names.begin(), names.end());
    EXPECT_EQ(NameOrder(views), ByCollatorKeys(names));

    std::mt19937 random(11);
    const std::string alphabet = "aAbBoOzZ09 -'.,$+<^_~\t";
    names.clear();
    for (int i = 0; i < 5000; ++i) {
        std::string name;
        for (unsigned k = random() % 12; k > 0; --k) {
            name += alphabet[random() % alphabet.size()];
        }
        names.push_back(name);
    }
    views.assign(names.begin(), names.end());
    EXPECT_EQ(NameOrder(views), ByCollatorKeys(names));
}

// A long list with one name that is not plain ASCII takes the collator's
// keys, made on several threads when the machine has them: the order is
// exactly the collator's, ties in the order given, wherever the shares of
// the list meet.
TEST(NameOrder, ManyNamesWithOneAccentOrderAsTheCollatorOrdersThem) {
    std::mt19937 random(26);
    const std::string alphabet = "aAbBeEoOzZ09 -'";
    std::vector<std::string> names;
    for (int i = 0; i < 8192; ++i) {
        std::string name;
        for (unsigned k = 1 + random() % 6; k > 0; --k) {
            name += alphabet[random() % alphabet.size()];
        }
        names.push_back(name);
    }
    names[5000] = "\xC9mile";  // in the second half, so not in the first share
    names[6000] = "Emile";
    std::mutex mutex;
    std::set<std::thread::id> threads;
    const std::vector<std::uint32_t> order = NameOrder(names.size(), [&](size_t p) {
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
        return std::string_view(names[p]);
    });
    EXPECT_EQ(order, ByCollatorKeys(names));
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(threads.size(), 1u) << "the keys were made on one thread";
    }
}

TEST(NameSortKey, LongNamesAndEveryByteHaveKeys) {
    const std::string longName(5000, 'b');
    EXPECT_LT(NameCompare("a", longName), 0);
    EXPECT_LT(NameCompare(longName, "c"), 0);
    std::string every;
    for (int b = 1; b < 256; ++b) {
        every += static_cast<char>(b);
    }
    EXPECT_FALSE(KeyOf(every).empty());
}

}  // namespace
}  // namespace tarrowby
