#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "core/roster/name_order.h"

namespace tarrowby {

// The records of one table in the order of every sorted list (by name, see
// NameOrder; equal names in table order), kept up to date as the table
// changes, so a list of the whole roster is shown without sorting it again.
// Each record's sort key is made once, when its name is new. Positions and
// places count from 0 here.
class SortedOrder {
  public:
    // The table was replaced: the names of its records in table order.
    template <class Names>
    void Reset(const Names& names) {
        keys_.clear();
        keys_.reserve(names.size());
        for (const auto& name : names) {
            keys_.push_back(NameSortKey(name));
        }
        positions_.resize(keys_.size());
        std::iota(positions_.begin(), positions_.end(), std::uint32_t{0});
        std::stable_sort(positions_.begin(), positions_.end(),
                         [this](std::uint32_t x, std::uint32_t y) { return keys_[x] < keys_[y]; });
    }

    // Where a record at table position p with that key goes: after every
    // record whose key sorts before or with it and comes earlier in the
    // table, as a stable sort would put it.
    size_t PlaceFor(const std::string& key, size_t p) const {
        return static_cast<size_t>(
            std::partition_point(positions_.begin(), positions_.end(),
                                 [&](std::uint32_t other) {
                                     const std::string& otherKey = keys_[other];
                                     return otherKey < key || (otherKey == key && other < p);
                                 }) -
            positions_.begin());
    }

    // A record appended to the table, with its key, goes to `place`
    // (PlaceFor of its key and the new last position).
    void Append(std::string key, size_t place) {
        positions_.insert(positions_.begin() + static_cast<std::ptrdiff_t>(place),
                          static_cast<std::uint32_t>(keys_.size()));
        keys_.push_back(std::move(key));
    }

    // Record p has gone, and the records after it moved up one.
    void Remove(size_t p) {
        positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(PlaceOf(p)));
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(p));
        for (std::uint32_t& position : positions_) {
            position -= position > p ? 1 : 0;
        }
    }

    // Record p takes a new key: taken out of the order, then put where the
    // key goes. Gives its new place.
    size_t Rename(size_t p, std::string key) {
        positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(PlaceOf(p)));
        keys_[p] = std::move(key);
        const size_t place = PlaceFor(keys_[p], p);
        positions_.insert(positions_.begin() + static_cast<std::ptrdiff_t>(place),
                          static_cast<std::uint32_t>(p));
        return place;
    }

    // Where record p would go with that key once taken out of its place.
    size_t PlaceAfterRename(size_t p, const std::string& key) const {
        const size_t place = PlaceFor(key, p);
        return place > PlaceOf(p) ? place - 1 : place;
    }

    // The table positions in sorted order.
    const std::vector<std::uint32_t>& Positions() const { return positions_; }
    size_t Size() const { return positions_.size(); }
    // Where record p stands in the order.
    size_t PlaceOf(size_t p) const {
        return static_cast<size_t>(std::find(positions_.begin(), positions_.end(), p) -
                                   positions_.begin());
    }
    // The sort key of record p.
    const std::string& KeyAt(size_t p) const { return keys_[p]; }

  private:
    std::vector<std::string> keys_;  // by table position
    std::vector<std::uint32_t> positions_;
};

}  // namespace tarrowby
