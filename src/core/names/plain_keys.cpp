#include "core/names/plain_keys.h"

#include <unicode/uset.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/names/name_collation.h"

namespace tarrowby {
namespace {

// A collator key's primary and secondary parts (a 01 byte parts them).
struct Levels {
    std::string primary;
    std::string secondary;
};

Levels LevelsOf(const UCollator* collator, char c) {
    std::string key;
    AppendCollatorKey(collator, std::string_view(&c, 1), key);
    const size_t split = key.find('\x01');
    if (split == std::string::npos) {
        return {key, {}};
    }
    return {key.substr(0, split), key.substr(split + 1)};
}

bool ByteLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

struct CloseSet {
    void operator()(USet* set) const { uset_close(set); }
};
using Set = std::unique_ptr<USet, CloseSet>;

// Whether the collator weighs any run of plain characters other than as
// each character alone: a contraction of ASCII characters only, or an ASCII
// character that expands to several weights.
bool JoinsPlainCharacters(const UCollator* collator) {
    const Set contractions(uset_openEmpty());
    const Set expansions(uset_openEmpty());
    UErrorCode status = U_ZERO_ERROR;
    ucol_getContractionsAndExpansions(collator, contractions.get(), expansions.get(), true,
                                      &status);
    if (U_FAILURE(status)) {
        return true;
    }
    for (UChar32 c = 0; c < 128; ++c) {
        if (uset_contains(expansions.get(), c)) {
            return true;
        }
    }
    UChar item[64];
    for (int32_t i = 0; i < uset_getItemCount(contractions.get()); ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        status = U_ZERO_ERROR;
        const int32_t length =
            uset_getItem(contractions.get(), i, &start, &end, item, std::size(item), &status);
        if (U_FAILURE(status)) {
            return true;
        }
        if (length > 0 && std::all_of(item, item + length, [](UChar u) { return u < 128; })) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<const PlainKeys> PlainKeys::For(const UCollator* collator) {
    if (JoinsPlainCharacters(collator)) {
        return nullptr;
    }
    return std::unique_ptr<const PlainKeys>(new PlainKeys(collator));
}

PlainKeys::PlainKeys(const UCollator* collator) {
    rank_.fill(kNotPlain);
    // Every character's weights; one with no primary weight must have no
    // other either (so it is ignored), and one with a primary weight the
    // secondary weight every plain letter has.
    const std::string letterSecondary = LevelsOf(collator, 'a').secondary;
    std::vector<std::pair<std::string, int>> weighed;
    for (int c = 0; c < 128; ++c) {
        const Levels levels = LevelsOf(collator, static_cast<char>(c));
        if (levels.primary.empty()) {
            if (levels.secondary.empty()) {
                rank_[c] = kIgnored;
            }
        } else if (levels.secondary == letterSecondary) {
            weighed.emplace_back(levels.primary, c);
        }
    }
    // Ranks from 1 in the order of the primary weights; equal weights
    // (a letter in both cases) share a rank.
    std::stable_sort(weighed.begin(), weighed.end(),
                     [](const auto& x, const auto& y) { return ByteLess(x.first, y.first); });
    std::uint8_t rank = 0;
    for (size_t i = 0; i < weighed.size(); ++i) {
        if (i == 0 || weighed[i].first != weighed[i - 1].first) {
            ++rank;
        }
        rank_[weighed[i].second] = rank;
    }
}

bool PlainKeys::Append(std::string_view name, std::string& keys) const {
    // At most a byte for each character: written in place, then cut to
    // what was written.
    const size_t start = keys.size();
    keys.resize(start + name.size());
    char* out = keys.data() + start;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const std::uint8_t rank = byte < rank_.size() ? rank_[byte] : kNotPlain;
        if (rank == kNotPlain) {
            keys.resize(start);
            return false;
        }
        *out = static_cast<char>(rank);
        out += rank != kIgnored ? 1 : 0;
    }
    keys.resize(static_cast<size_t>(out - keys.data()));
    return true;
}

}  // namespace tarrowby
