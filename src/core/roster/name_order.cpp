#include "core/roster/name_order.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "core/platform/cp1252.h"

namespace tarrowby {
namespace {

struct CloseCollator {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using Collator = std::unique_ptr<UCollator, CloseCollator>;

Collator OpenCollator() {
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open("", &status));  // the root locale's rules
    ucol_setAttribute(collator.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator.get(), UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, &status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("cannot open the collator: ") + u_errorName(status));
    }
    return collator;
}

// One collator for the whole run, set up once and only read after: ICU
// makes sort keys from a collator that is not changed from any thread.
const UCollator* TheCollator() {
    static const Collator collator = OpenCollator();
    return collator.get();
}

}  // namespace

std::string NameSortKey(std::string_view name) {
    // Short names, the usual ones, go through buffers on the stack.
    UChar small[64];
    std::vector<UChar> large;
    UChar* text = small;
    if (name.size() > std::size(small)) {
        large.resize(name.size());
        text = large.data();
    }
    for (size_t i = 0; i < name.size(); ++i) {
        text[i] = Cp1252ToUnicode(static_cast<unsigned char>(name[i]));
    }
    const auto length = static_cast<int32_t>(name.size());
    uint8_t buffer[256];
    const int32_t needed =
        ucol_getSortKey(TheCollator(), text, length, buffer, static_cast<int32_t>(sizeof buffer));
    // The key ends in a zero byte, which no comparison needs.
    if (needed <= static_cast<int32_t>(sizeof buffer)) {
        return std::string(reinterpret_cast<const char*>(buffer),
                           needed > 0 ? static_cast<size_t>(needed - 1) : 0);
    }
    std::string key(static_cast<size_t>(needed), '\0');
    ucol_getSortKey(TheCollator(), text, length, reinterpret_cast<uint8_t*>(key.data()), needed);
    key.pop_back();
    return key;
}

bool NameLess(std::string_view a, std::string_view b) {
    return NameSortKey(a) < NameSortKey(b);
}

std::vector<size_t> NameOrder(const std::vector<std::string_view>& names) {
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (std::string_view name : names) {
        keys.push_back(NameSortKey(name));
    }
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return keys[x] < keys[y]; });
    return order;
}

}  // namespace tarrowby
