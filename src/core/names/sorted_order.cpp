#include "core/names/sorted_order.h"

#include <algorithm>

namespace tarrowby {

void SortedOrder::Reset(size_t count) {
    positions_ = NameOrder(count, nameAt_);
}

size_t SortedOrder::Search(std::string_view name, size_t p, size_t skip) const {
    size_t low = 0;
    size_t high = positions_.size() - (skip < positions_.size() ? 1 : 0);
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const std::uint32_t other = positions_[middle < skip ? middle : middle + 1];
        const int compared = NameCompare(nameAt_(other), name);
        if (compared < 0 || (compared == 0 && other < p)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

size_t SortedOrder::PlaceFor(std::string_view name, size_t p) const {
    return Search(name, p, positions_.size());
}

void SortedOrder::Append(size_t place) {
    positions_.insert(positions_.begin() + static_cast<std::ptrdiff_t>(place),
                      static_cast<std::uint32_t>(positions_.size()));
}

void SortedOrder::Drop(size_t p) {
    positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(PlaceOf(p)));
}

void SortedOrder::Closed(size_t p, size_t count) {
    for (std::uint32_t& position : positions_) {
        position -= position > p ? static_cast<std::uint32_t>(count) : 0;
    }
}

size_t SortedOrder::PlaceAfterRename(size_t p, std::string_view name) const {
    return Search(name, p, PlaceOf(p));
}

size_t SortedOrder::Rename(size_t p, std::string_view name) {
    const size_t place = PlaceAfterRename(p, name);
    const size_t from = PlaceOf(p);
    positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(from));
    positions_.insert(positions_.begin() + static_cast<std::ptrdiff_t>(place),
                      static_cast<std::uint32_t>(p));
    return place;
}

size_t SortedOrder::PlaceOf(size_t p) const {
    return static_cast<size_t>(std::find(positions_.begin(), positions_.end(), p) -
                               positions_.begin());
}

size_t SortedOrder::FirstNamedAs(size_t p) const {
    // Names equal to p's sort with it, in table order, from where its name
    // would go at the first position on: a few names from there are read,
    // not the whole table.
    const std::string_view name = nameAt_(p);
    for (size_t place = PlaceFor(name, 0); place < positions_.size(); ++place) {
        const std::uint32_t other = positions_[place];
        if (other == p || nameAt_(other) == name) {
            return other;
        }
    }
    return p;
}

}  // namespace tarrowby
