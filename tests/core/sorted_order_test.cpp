#include "core/roster/sorted_order.h"

#include <gtest/gtest.h>

#include <random>

#include "core/document/records.h"

namespace tarrowby {
namespace {

std::vector<std::string> InOrder(const SortedOrder<TitleRecord>& order,
                                 const std::vector<TitleRecord>& table) {
    std::vector<std::string> names;
    for (std::uint32_t p : order.Positions()) {
        names.push_back(table[p].Title + "@" + std::to_string(p));
    }
    return names;
}

// Kept up to date through additions, removals and renames, the order is the
// one a fresh sort of the table gives.
TEST(SortedOrder, FollowsTheTableAsAFreshSortWould) {
    std::mt19937 random(3);
    const std::vector<std::string> names = {"Zed", "abe", "Abe", "bob", "Twin", "twin", "", "Al"};
    std::vector<TitleRecord> table;
    SortedOrder<TitleRecord> kept(&TitleRecord::Title);
    kept.Reset(table);
    for (int step = 0; step < 400; ++step) {
        const unsigned action = random() % 3;
        if (action == 0 || table.size() < 2) {
            table.push_back({names[random() % names.size()]});
            const size_t place = kept.Added(table);
            EXPECT_EQ(kept.Positions()[place], table.size() - 1);
        } else if (action == 1) {
            const size_t p = random() % table.size();
            table.erase(table.begin() + static_cast<std::ptrdiff_t>(p));
            kept.Removed(p);
        } else {
            const size_t p = random() % table.size();
            table[p].Title = names[random() % names.size()];
            const auto [from, to] = kept.Renamed(table, p);
            EXPECT_LE(from, table.size());
            EXPECT_EQ(kept.Positions()[to], p);
        }
        SortedOrder<TitleRecord> fresh(&TitleRecord::Title);
        fresh.Reset(table);
        ASSERT_EQ(InOrder(kept, table), InOrder(fresh, table)) << "step " << step;
    }
}

}  // namespace
}  // namespace tarrowby
