#include "core/names/sorted_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tarrowby {
namespace {

std::vector<std::string> InOrder(const SortedOrder& order, const std::vector<std::string>& table) {
    std::vector<std::string> names;
    for (std::uint32_t p : order.Positions()) {
        names.push_back(table[p] + "@" + std::to_string(p));
    }
    return names;
}

// Kept up to date through additions, removals and renames, the order is the
// one a fresh sort of the table gives, every place it reports ahead of a
// change is where the record then stands, and the first record of each
// name is the table's first of it.
TEST(SortedOrder, FollowsTheTableAsAFreshSortWould) {
    std::mt19937 random(3);
    const std::vector<std::string> names = {"Zed",  "abe", "Abe", "bob",      "Twin",
                                            "twin", "",    "Al",  "\xC9mile", "Al-Bundy"};
    std::vector<std::string> table;
    const auto nameAt = [&](size_t p) { return std::string_view(table[p]); };
    SortedOrder kept(nameAt);
    kept.Reset(table.size());
    for (int step = 0; step < 400; ++step) {
        const unsigned action = random() % 3;
        if (action == 0 || table.size() < 2) {
            const std::string name = names[random() % names.size()];
            const size_t p = table.size();
            const size_t place = kept.PlaceFor(name, p);
            table.push_back(name);
            kept.Append(place);
            EXPECT_EQ(kept.Positions()[place], p);
        } else if (action == 1) {
            // One to three records at once: each leaves the order while the
            // table holds it, then the table closes the gap.
            const size_t p = random() % table.size();
            const size_t count = std::min<size_t>(1 + random() % 3, table.size() - p);
            for (size_t q = p; q < p + count; ++q) {
                kept.Drop(q);
            }
            table.erase(table.begin() + static_cast<std::ptrdiff_t>(p),
                        table.begin() + static_cast<std::ptrdiff_t>(p + count));
            kept.Closed(p, count);
        } else {
            const size_t p = random() % table.size();
            // The place is asked before the table changes and the move made
            // after (the record's own name is never read for the place).
            const std::string name = names[random() % names.size()];
            const size_t expected = kept.PlaceAfterRename(p, name);
            table[p] = name;
            EXPECT_EQ(kept.Rename(p, name), expected);
            EXPECT_EQ(kept.Positions()[expected], p);
        }
        SortedOrder fresh(nameAt);
        fresh.Reset(table.size());
        ASSERT_EQ(InOrder(kept, table), InOrder(fresh, table)) << "step " << step;
        for (size_t p = 0; p < table.size(); ++p) {
            ASSERT_EQ(kept.Positions()[kept.PlaceOf(p)], p);
            // The first of its exact name, not of a name that sorts with
            // it ("abe" and "Abe", "Twin" and "twin").
            const auto first = std::find(table.begin(), table.end(), table[p]) - table.begin();
            ASSERT_EQ(kept.FirstNamedAs(p), static_cast<size_t>(first)) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace tarrowby
