#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/roster/case_blind.h"

namespace tarrowby {

// The records of one table in the order of every sorted list (by a key
// field, case-blind), kept up to date as the table changes, so a list of
// the whole roster is filled without sorting it again. Positions count from
// 0 here.
template <class Record>
class SortedOrder {
  public:
    explicit SortedOrder(std::string Record::*key) : key_(key) {}

    // The table was replaced: one sort of all of it.
    void Reset(const std::vector<Record>& table) {
        std::vector<std::string_view> keys;
        keys.reserve(table.size());
        for (const Record& record : table) {
            keys.push_back(record.*key_);
        }
        positions_.clear();
        for (size_t p : CaseBlindOrder(keys)) {
            positions_.push_back(static_cast<std::uint32_t>(p));
        }
    }

    // The table's last record is new; gives its place in the order.
    size_t Added(const std::vector<Record>& table) { return Place(table, table.size() - 1); }

    // Record p has gone, and the records after it moved up one; gives the
    // place in the order it had.
    size_t Removed(size_t p) {
        const size_t place = Take(p);
        for (std::uint32_t& position : positions_) {
            position -= position > p ? 1 : 0;
        }
        return place;
    }

    // Record p's key changed; gives its old place in the order, then its new.
    std::pair<size_t, size_t> Renamed(const std::vector<Record>& table, size_t p) {
        const size_t from = Take(p);
        return {from, Place(table, p)};
    }

    const std::vector<std::uint32_t>& Positions() const { return positions_; }
    std::string Record::*Key() const { return key_; }

  private:
    size_t Take(size_t p) {
        const auto at = std::find(positions_.begin(), positions_.end(), p);
        const size_t place = static_cast<size_t>(at - positions_.begin());
        positions_.erase(at);
        return place;
    }

    // Puts record p after every record that sorts before or with it and
    // comes earlier in the table, as a stable sort would; gives its place.
    size_t Place(const std::vector<Record>& table, size_t p) {
        const std::string& key = table[p].*key_;
        auto at =
            std::partition_point(positions_.begin(), positions_.end(), [&](std::uint32_t other) {
                const std::string& otherKey = table[other].*key_;
                return CaseBlindLess(otherKey, key) || (!CaseBlindLess(key, otherKey) && other < p);
            });
        const size_t place = static_cast<size_t>(at - positions_.begin());
        positions_.insert(at, static_cast<std::uint32_t>(p));
        return place;
    }

    std::string Record::*key_;
    std::vector<std::uint32_t> positions_;
};

}  // namespace tarrowby
