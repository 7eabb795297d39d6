#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/names/name_collation.h"

namespace tarrowby {

// The order of every sorted list, as a person's language orders names:
// case ignored, an accented letter beside its base letter (É with E),
// hyphens, apostrophes, spaces and other punctuation ignored; and the
// letters in the order of the user's language (Swedish A with a ring after Z). It is
// ICU's collation for the user's locale (see NameCollation). Names the order
// holds equal keep the order they came in.
//
// Names are document text (Windows-1252 bytes).

// Below zero when `a` sorts before `b`, zero when the order holds them
// equal, above zero when `a` sorts after `b`: as their sort keys compare,
// without making them.
int NameCompare(std::string_view a, std::string_view b,
                const NameCollation& collation = NameCollation::User());

// The name of the record at a table position (from 0).
using NameAt = std::function<std::string_view(size_t p)>;

// The positions (from 0) of `names` in that order; equal names keep their
// order. Each name's key is made once, for this sort alone.
std::vector<std::uint32_t> NameOrder(const std::vector<std::string_view>& names,
                                     const NameCollation& collation = NameCollation::User());

// The same for `count` names that `nameAt` gives by position (from 0), each
// asked for once, or up to three times in a list that is not all plain
// ASCII; what it gives must stay readable until the order is made. Names
// may be asked for from several threads at once.
std::vector<std::uint32_t> NameOrder(size_t count, const NameAt& nameAt,
                                     const NameCollation& collation = NameCollation::User());

}  // namespace tarrowby
