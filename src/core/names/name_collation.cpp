#include "core/names/name_collation.h"

#include <unicode/uloc.h>

#include <cstdlib>
#include <stdexcept>

#include "core/platform/cp1252.h"
#include "core/names/plain_keys.h"

namespace tarrowby {
namespace {

// The ICU locale ID of a POSIX locale name: its code set and modifier
// dropped ("sv_SE.UTF-8@euro" is "sv_SE"); the root for C and POSIX.
std::string IcuLocaleOf(std::string posix) {
    posix = posix.substr(0, posix.find_first_of(".@"));
    if (posix.empty() || posix == "C" || posix == "POSIX") {
        return "";
    }
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_canonicalize(posix.c_str(), id, static_cast<int32_t>(sizeof id - 1), &status);
    return U_SUCCESS(status) ? std::string(id) : std::string();
}

}  // namespace

std::string CollationLocale(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') {
            return IcuLocaleOf(value);
        }
    }
    return "";
}

NameCollation::NameCollation(const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(ucol_open(locale.c_str(), &status));
    ucol_setAttribute(collator_.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator_.get(), UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, &status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("cannot open the collator: ") + u_errorName(status));
    }
    plain_ = PlainKeys::For(collator_.get());
}

NameCollation::~NameCollation() = default;

const NameCollation& NameCollation::User() {
    static const NameCollation collation(
        CollationLocale([](const char* name) { return std::getenv(name); }));
    return collation;
}

void NameCollation::AppendKey(std::string_view name, std::string& keys) const {
    AppendCollatorKey(collator_.get(), name, keys);
}

int NameCollation::Compare(std::string_view a, std::string_view b) const {
    const CollatorText x(a);
    const CollatorText y(b);
    return static_cast<int>(
        ucol_strcoll(collator_.get(), x.data(), x.length(), y.data(), y.length()));
}

const UCollator* TheCollator() {
    return NameCollation::User().Collator();
}

CollatorText::CollatorText(std::string_view name) {
    if (name.size() > std::size(small_)) {
        large_.resize(name.size());
        text_ = large_.data();
    }
    for (size_t i = 0; i < name.size(); ++i) {
        text_[i] = Cp1252ToUnicode(static_cast<unsigned char>(name[i]));
    }
    length_ = static_cast<int32_t>(name.size());
}

void AppendCollatorKey(const UCollator* collator, std::string_view name, std::string& keys) {
    const CollatorText text(name);
    uint8_t buffer[256];
    const int32_t needed = ucol_getSortKey(collator, text.data(), text.length(), buffer,
                                           static_cast<int32_t>(sizeof buffer));
    if (needed <= static_cast<int32_t>(sizeof buffer)) {
        keys.append(reinterpret_cast<const char*>(buffer),
                    needed > 0 ? static_cast<size_t>(needed - 1) : 0);
        return;
    }
    const size_t at = keys.size();
    keys.resize(at + static_cast<size_t>(needed));
    ucol_getSortKey(collator, text.data(), text.length(),
                    reinterpret_cast<uint8_t*>(keys.data() + at), needed);
    keys.pop_back();
}

void AppendCollatorKey(std::string_view name, std::string& keys) {
    AppendCollatorKey(TheCollator(), name, keys);
}

}  // namespace tarrowby
