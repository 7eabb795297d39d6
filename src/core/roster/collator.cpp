#include "core/roster/collator.h"

#include <memory>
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

}  // namespace

const UCollator* TheCollator() {
    static const Collator collator = OpenCollator();
    return collator.get();
}

CollatorText::CollatorText(std::string_view name) {
    // Each byte becomes one UTF-16 unit, so 64 bytes still fit small_ and 65 go to large_.
    if (name.size() > std::size(small_)) {
        large_.resize(name.size());
        text_ = large_.data();
    }
    for (size_t i = 0; i < name.size(); ++i) {
        text_[i] = Cp1252ToUnicode(static_cast<unsigned char>(name[i]));
    }
    length_ = static_cast<int32_t>(name.size());
}

void AppendCollatorKey(std::string_view name, std::string& keys) {
    const CollatorText text(name);
    uint8_t buffer[256];
    const int32_t needed = ucol_getSortKey(TheCollator(), text.data(), text.length(), buffer,
                                           static_cast<int32_t>(sizeof buffer));
    if (needed <= static_cast<int32_t>(sizeof buffer)) {
        keys.append(reinterpret_cast<const char*>(buffer),
                    needed > 0 ? static_cast<size_t>(needed - 1) : 0);
        return;
    }
    const size_t at = keys.size();
    keys.resize(at + static_cast<size_t>(needed));
    ucol_getSortKey(TheCollator(), text.data(), text.length(),
                    reinterpret_cast<uint8_t*>(keys.data() + at), needed);
    keys.pop_back();
}

}  // namespace tarrowby
