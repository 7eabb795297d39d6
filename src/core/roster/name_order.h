#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarrowby {

// The order of every sorted list, as a person's language orders names:
// case ignored, an accented letter beside its base letter (É with E),
// hyphens, apostrophes, spaces and other punctuation ignored. It is ICU's
// root collation at secondary strength with punctuation shifted out of the
// comparison. Names the order holds equal keep the order they came in.
//
// Names are document text (Windows-1252 bytes).

// A name's sort key: names order as their keys compare byte by byte. Made
// once per name, so a list of thousands is ordered without comparing text
// again.
std::string NameSortKey(std::string_view name);

// Whether `a` sorts before `b` (ties are not ordered).
bool NameLess(std::string_view a, std::string_view b);

// The positions (from 0) of `names` in that order; equal names keep their
// order.
std::vector<size_t> NameOrder(const std::vector<std::string_view>& names);

}  // namespace tarrowby
