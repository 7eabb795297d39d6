#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarrowby {

// The order of every sorted list of the program: by the 8-bit text with
// capitals and small letters alike ("Double DQ" before "DQ", "abe" before
// "Zed"), names that differ only in case by their bytes.
bool CaseBlindLess(std::string_view a, std::string_view b);

// The positions (from 0) of `names` in that order; equal names keep their
// order. One sort, so a whole list is ordered at once.
std::vector<size_t> CaseBlindOrder(const std::vector<std::string_view>& names);

}  // namespace tarrowby
