#include "core/names/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include "core/names/name_collation.h"

namespace tarrowby {
namespace {

// The root collation, which a locale without rules of its own sorts by.
const NameCollation& Root() {
    static const NameCollation root("");
    return root;
}

// The collator's own sort key of a name.
std::string KeyOf(std::string_view name, const NameCollation& collation = Root()) {
    std::string key;
    collation.AppendKey(name, key);
    return key;
}

std::vector<std::string> Sorted(std::vector<std::string> names,
                                const NameCollation& collation = Root()) {
    std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<std::string> sorted;
    for (size_t i : NameOrder(views, collation)) {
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
            EXPECT_EQ(sign(NameCompare(a, b, Root())), sign(KeyOf(a).compare(KeyOf(b))))
                << a << " against " << b;
        }
    }
}

// The order by the collator's own keys, equal names in the order given.
std::vector<std::uint32_t> ByCollatorKeys(const std::vector<std::string>& names,
                                          const NameCollation& collation = Root()) {
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        keys.push_back(KeyOf(name, collation));
    }
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t x, std::uint32_t y) { return keys[x] < keys[y]; });
    return order;
}

// Lists of plain (ASCII) names are ordered by cheaper keys of their own;
// they must order exactly as the collator's keys do, ties included, in
// every locale: every string of one and two ASCII characters (controls,
// spaces, punctuation, symbols, digits, letters in both cases), and longer
// names mixing them. Among the locales, ones that move plain letters
// (Turkish I, Estonian z, Lithuanian y) and ones that join them (Danish and
// Norwegian "aa", Czech and traditional Spanish "ch", Hungarian "cs").
class PlainNames : public ::testing::TestWithParam<const char*> {};

TEST_P(PlainNames, OrderAsTheLocalesCollatorOrdersThem) {
    const NameCollation collation(GetParam());
    std::vector<std::string> names;
    for (int a = 0; a < 128; ++a) {
        names.push_back(std::string(1, static_cast<char>(a)));
        for (int b = 0; b < 128; ++b) {
            names.push_back({static_cast<char>(a), static_cast<char>(b)});
        }
    }
    std::vector<std::string_view> views(names.begin(), names.end());
    EXPECT_EQ(NameOrder(views, collation), ByCollatorKeys(names, collation));

    std::mt19937 random(11);
    const std::string alphabet = "aAbBcChHiIoOyYzZ09 -'.,$+<^_~\t";
    names.clear();
    for (int i = 0; i < 5000; ++i) {
        std::string name;
        for (unsigned k = random() % 12; k > 0; --k) {
            name += alphabet[random() % alphabet.size()];
        }
        names.push_back(name);
    }
    views.assign(names.begin(), names.end());
    EXPECT_EQ(NameOrder(views, collation), ByCollatorKeys(names, collation));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, PlainNames,
    ::testing::Values("", "en_US", "sv_SE", "es", "es@collation=traditional", "tr", "de", "da",
                      "nb", "fi", "et", "lt", "cs", "hu", "cy", "hr", "fr_CA", "el", "ja"),
    [](const auto& info) {
        std::string name = *info.param ? info.param : "root";
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// Where a locale joins plain letters into one, its plain names are ordered
// by the collator's own keys, not by plain keys.
TEST(PlainNames, NoPlainKeysWhereTheLocaleJoinsPlainLetters) {
    EXPECT_NE(NameCollation("").Plain(), nullptr);
    EXPECT_NE(NameCollation("sv_SE").Plain(), nullptr);
    EXPECT_NE(NameCollation("tr").Plain(), nullptr);
    EXPECT_EQ(NameCollation("da").Plain(), nullptr);
    EXPECT_EQ(NameCollation("es@collation=traditional").Plain(), nullptr);
}

// The same names in the order each language sorts them.
struct LocaleCase {
    const char* locale;
    std::vector<std::string> sorted;  // Windows-1252 bytes
    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.locale; }
};

class LocaleOrdering : public ::testing::TestWithParam<LocaleCase> {};

const std::vector<std::string> kLocaleNames = {"Zed",
                                               "\xC5sa",
                                               "Aase",
                                               "\xD1u",
                                               "Nz",
                                               "Ivan",
                                               "ilker",
                                               "\xD6l",
                                               "Oz",
                                               "Chico",
                                               "Cz",
                                               "\xC7"
                                               "am"};

TEST_P(LocaleOrdering, SortsAsThatLanguageDoes) {
    const NameCollation collation(GetParam().locale);
    EXPECT_EQ(Sorted(kLocaleNames, collation), GetParam().sorted);
    // Names that differ only in case or by punctuation keep their order.
    EXPECT_EQ(Sorted({"o'zed", "Ozed", "OZED", "Oz-ed"}, collation),
              (std::vector<std::string>{"o'zed", "Ozed", "OZED", "Oz-ed"}));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleOrdering,
    ::testing::Values(
        // Accented letters beside their base letters.
        LocaleCase{"",
                   {"Aase", "\xC5sa",
                    "\xC7"
                    "am",
                    "Chico", "Cz", "ilker", "Ivan", "\xD1u", "Nz", "\xD6l", "Oz", "Zed"}},
        // German, like English, has no rules of its own.
        LocaleCase{"de_DE",
                   {"Aase", "\xC5sa",
                    "\xC7"
                    "am",
                    "Chico", "Cz", "ilker", "Ivan", "\xD1u", "Nz", "\xD6l", "Oz", "Zed"}},
        // A with a ring and O with diaeresis are letters after Z.
        LocaleCase{"sv_SE",
                   {"Aase",
                    "\xC7"
                    "am",
                    "Chico", "Cz", "ilker", "Ivan", "\xD1u", "Nz", "Oz", "Zed", "\xC5sa", "\xD6l"}},
        // N with a tilde is a letter after N.
        LocaleCase{"es_ES",
                   {"Aase", "\xC5sa",
                    "\xC7"
                    "am",
                    "Chico", "Cz", "ilker", "Ivan", "Nz", "\xD1u", "\xD6l", "Oz", "Zed"}},
        // Ch is a letter after C in the traditional order.
        LocaleCase{"es@collation=traditional",
                   {"Aase", "\xC5sa",
                    "\xC7"
                    "am",
                    "Cz", "Chico", "ilker", "Ivan", "Nz", "\xD1u", "\xD6l", "Oz", "Zed"}},
        // I is the capital of the dotless i, a letter before i; C with a
        // cedilla is a letter after C, O with diaeresis after O.
        LocaleCase{"tr_TR",
                   {"Aase", "\xC5sa", "Chico", "Cz",
                    "\xC7"
                    "am",
                    "Ivan", "ilker", "\xD1u", "Nz", "Oz", "\xD6l", "Zed"}},
        // Aa is A with a ring, the last letter; O with diaeresis before it.
        LocaleCase{"da_DK",
                   {"\xC7"
                    "am",
                    "Chico", "Cz", "ilker", "Ivan", "\xD1u", "Nz", "Oz", "Zed", "\xD6l", "\xC5sa",
                    "Aase"}}),
    [](const auto& info) {
        std::string name = *info.param.locale ? info.param.locale : "root";
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// The locale comes from the environment as POSIX reads it.
TEST(CollationLocale, ReadsLcAllThenLcCollateThenLang) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string locale;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"LANG", "sv_SE.UTF-8"}}, "sv_SE"},
        {{{"LANG", "da_DK.UTF-8@euro"}}, "da_DK"},
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "sv_SE.UTF-8"}, {"LC_COLLATE", "tr_TR.UTF-8"}}, "tr_TR"},
        {{{"LANG", "sv_SE.UTF-8"}, {"LC_COLLATE", "tr_TR"}, {"LC_ALL", "es_ES.UTF-8"}}, "es_ES"},
        {{{"LANG", "sv_SE.UTF-8"}, {"LC_ALL", ""}}, "sv_SE"},
    };
    for (const Case& c : cases) {
        const std::string locale = CollationLocale([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(locale, c.locale) << ::testing::PrintToString(c.environment);
    }
}

// The sorted lists follow the locale the program runs in; run once more
// with LC_ALL=sv_SE.UTF-8 (see the tests' CMakeLists), where A with a ring sorts
// after Z.
TEST(UserCollation, FollowsTheEnvironment) {
    const NameCollation expected(
        CollationLocale([](const char* name) { return std::getenv(name); }));
    const std::vector<std::string> names = {"\xC5sa", "Zed", "Ada", "ilker", "Ivan", "Aase"};
    EXPECT_EQ(Sorted(names, NameCollation::User()), Sorted(names, expected));
    const char* all = std::getenv("LC_ALL");
    if (all != nullptr && std::string(all).starts_with("sv")) {
        EXPECT_EQ(Sorted(names, NameCollation::User()),
                  (std::vector<std::string>{"Aase", "Ada", "ilker", "Ivan", "Zed", "\xC5sa"}));
    }
    std::vector<std::string_view> views(names.begin(), names.end());
    EXPECT_EQ(NameOrder(views), NameOrder(views, expected));
}

// Long lists with some names that are not plain ASCII, in the proportions
// a user's roster has them and beyond: the order is exactly the collator's,
// ties in the order given, wherever those names fall (first, last, between
// plain names the collator holds equal to them, next to each other). A few
// of them are put among the plain names in order; many take the collator's
// keys, made on several threads when the machine has them.
struct MixedCase {
    const char* name;
    int inEvery;  // one name in this many is not plain
    bool threads;
    friend void PrintTo(const MixedCase& c, std::ostream* os) { *os << c.name; }
};

class MixedNames : public ::testing::TestWithParam<MixedCase> {};

TEST_P(MixedNames, OrderAsTheCollatorOrdersThem) {
    const MixedCase& c = GetParam();
    std::mt19937 random(26);
    const std::string alphabet = "aAbBeEoOzZ09 -'";
    const std::string accents =
        "\xC9\xE9\xC0\xFF\x96\xA0\xB5";  // E and e acute, A grave, y with diaeresis, en dash,
                                         // no-break space, micro sign
    std::vector<std::string> names;
    for (int i = 0; i < 8192; ++i) {
        std::string name;
        for (unsigned k = 1 + random() % 6; k > 0; --k) {
            name += alphabet[random() % alphabet.size()];
        }
        if (random() % static_cast<unsigned>(c.inEvery) == 0) {
            name.insert(random() % (name.size() + 1), 1, accents[random() % accents.size()]);
        }
        names.push_back(name);
    }
    // Equal to the collator across the two kinds, both ways round.
    names[10] = "Emile-";
    names[11] = "Emile\x96";
    names[12] = "Emile";
    names[4000] = "emile\xA0";
    names[4001] = "\xC9mile";
    names[7000] = "\xC9mile";
    names[8000] = "\xB5";      // after every Latin name
    names[8001] = "\xC0\xC0";  // before every other
    std::mutex mutex;
    std::set<std::thread::id> threads;
    const std::vector<std::uint32_t> order = NameOrder(names.size(), [&](size_t p) {
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(std::this_thread::get_id());
        return std::string_view(names[p]);
    });
    EXPECT_EQ(order, ByCollatorKeys(names));
    if (c.threads && std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(threads.size(), 1u) << "the keys were made on one thread";
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, MixedNames,
                         ::testing::Values(MixedCase{"OnlyTheFixedOnes", 1 << 30, false},
                                           MixedCase{"OneInThirty", 30, false},
                                           MixedCase{"OneInFive", 5, false},
                                           MixedCase{"OneInTwo", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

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
