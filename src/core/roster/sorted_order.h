#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "core/roster/name_order.h"

namespace tarrowby {

// The records of one table in the order of every sorted list (by a key
// field, see NameOrder; equal names in table order), kept up to date as the
// table changes, so a list of the whole roster is filled without sorting it
// again. Each record's sort key is made once, when its name is new.
// Positions count from 0 here.
template <class Record>
class SortedOrder {
  public:
    explicit SortedOrder(std::string Record::*key) : key_(key) {}

    // The table was replaced: a key for every record, and one sort.
    void Reset(const std::vector<Record>& table) {
        keys_.clear();
        keys_.reserve(table.size());
        for (const Record& record : table) {
            keys_.push_back(NameSortKey(record.*key_));
        }
        positions_.resize(table.size());
        std::iota(positions_.begin(), positions_.end(), std::uint32_t{0});
        std::stable_sort(positions_.begin(), positions_.end(),
                         [this](std::uint32_t x, std::uint32_t y) { return keys_[x] < keys_[y]; });
    }

    // The table's last record is new; gives its place in the order.
    size_t Added(const std::vector<Record>& table) {
        keys_.push_back(NameSortKey(table.back().*key_));
        return Place(table.size() - 1);
    }

    // Record p has gone, and the records after it moved up one; gives the
    // place in the order it had.
    size_t Removed(size_t p) {
        const size_t place = Take(p);
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(p));
        for (std::uint32_t& position : positions_) {
            position -= position > p ? 1 : 0;
        }
        return place;
    }

    // Record p's key changed; gives its old place in the order, then its new.
    std::pair<size_t, size_t> Renamed(const std::vector<Record>& table, size_t p) {
        const size_t from = Take(p);
        keys_[p] = NameSortKey(table[p].*key_);
        return {from, Place(p)};
    }

    // The table positions in sorted order.
    const std::vector<std::uint32_t>& Positions() const { return positions_; }
    // Where record p stands in the order.
    size_t PlaceOf(size_t p) const {
        return static_cast<size_t>(std::find(positions_.begin(), positions_.end(), p) -
                                   positions_.begin());
    }
    // The sort key of record p.
    const std::string& KeyAt(size_t p) const { return keys_[p]; }
    std::string Record::*Key() const { return key_; }

  private:
    size_t Take(size_t p) {
        const size_t place = PlaceOf(p);
        positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(place));
        return place;
    }

    // Puts record p after every record whose key sorts before or with its
    // own and comes earlier in the table, as a stable sort would; gives its
    // place.
    size_t Place(size_t p) {
        const std::string& key = keys_[p];
        auto at =
            std::partition_point(positions_.begin(), positions_.end(), [&](std::uint32_t other) {
                const std::string& otherKey = keys_[other];
                return otherKey < key || (otherKey == key && other < p);
            });
        const size_t place = static_cast<size_t>(at - positions_.begin());
        positions_.insert(at, static_cast<std::uint32_t>(p));
        return place;
    }

    std::string Record::*key_;
    std::vector<std::string> keys_;  // by table position
    std::vector<std::uint32_t> positions_;
};

}  // namespace tarrowby
