#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/names/name_order.h"

namespace tarrowby {

// The records of one table in the order of every sorted list (by name, see
// NameOrder; equal names in table order), kept up to date as the table
// changes, so a list of the whole roster is shown without sorting it again.
// It keeps only the order: a sort makes each name's key once and drops the
// keys after, and a record added or renamed finds its place by comparing
// names. Positions and places count from 0 here.
class SortedOrder {
  public:
    // `nameAt` gives a name as the table holds it when the order is asked.
    explicit SortedOrder(NameAt nameAt) : nameAt_(std::move(nameAt)) {}

    // The table was replaced: it now holds `count` records.
    void Reset(size_t count);

    // Where a record at table position p named `name` goes: after every
    // record whose name sorts before or with it and comes earlier in the
    // table, as a stable sort would put it. For a record the table holds
    // at p, PlaceAfterRename.
    size_t PlaceFor(std::string_view name, size_t p) const;

    // A record appended to the table goes to `place` (PlaceFor of its name
    // and the new last position).
    void Append(size_t place);

    // Records going, one or several at once, in two steps: record p leaves
    // the order while the table still holds it (the others keep their
    // positions), then, once records p..p+count-1 have gone from the table,
    // the positions after them move up.
    void Drop(size_t p);
    void Closed(size_t p, size_t count);

    // Where record p goes once it is named `name`, among the others,
    // whatever its name is now.
    size_t PlaceAfterRename(size_t p, std::string_view name) const;
    // Record p is named `name` now: taken out of the order, then put where
    // the name goes. Gives its new place.
    size_t Rename(size_t p, std::string_view name);

    // The table positions in sorted order.
    const std::vector<std::uint32_t>& Positions() const { return positions_; }
    size_t Size() const { return positions_.size(); }
    // Where record p stands in the order.
    size_t PlaceOf(size_t p) const;
    // The first table position whose name is record p's exactly (case
    // included): p, or a record earlier in the table of the same name.
    size_t FirstNamedAs(size_t p) const;

  private:
    // The place for `name` at position p among the places but `skip`.
    size_t Search(std::string_view name, size_t p, size_t skip) const;

    NameAt nameAt_;
    std::vector<std::uint32_t> positions_;
};

}  // namespace tarrowby
