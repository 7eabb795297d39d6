#include "core/roster/name_order.h"

#include <algorithm>
#include <future>
#include <optional>
#include <system_error>
#include <thread>

#include "core/roster/collator.h"
#include "core/roster/key_sort.h"
#include "core/roster/plain_keys.h"

namespace tarrowby {

int NameCompare(std::string_view a, std::string_view b, const NameCollation& collation) {
    return collation.Compare(a, b);
}

namespace {

// Keys laid end to end, as SortByKeys takes them.
struct Keys {
    std::string bytes;
    std::vector<std::uint32_t> starts = {0};
};

// The plain keys of every name; nothing when one is not plain or the
// collation has no plain keys. Each name is read once, its key made while
// its bytes are at hand.
std::optional<Keys> PlainKeysOf(size_t count, const NameAt& nameAt,
                                const NameCollation& collation) {
    if (collation.Plain() == nullptr) {
        return std::nullopt;
    }
    const PlainKeys& plain = *collation.Plain();
    Keys keys;
    keys.starts.reserve(count + 1);
    for (size_t p = 0; p < count; ++p) {
        if (!plain.Append(nameAt(p), keys.bytes)) {
            return std::nullopt;
        }
        keys.starts.push_back(static_cast<std::uint32_t>(keys.bytes.size()));
    }
    return keys;
}

// The collator's keys are made on as many threads as the machine runs at
// once, each making a share of them, but no share of fewer than this many
// names, where starting a thread costs more than it saves.
constexpr size_t kLeastShare = 2048;

size_t SharesFor(size_t names) {
    const size_t threads = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<size_t>(names / kLeastShare, 1, std::min<size_t>(threads, 16));
}

// The collator's keys of names[first, last), end to end, and where each
// ends.
struct Share {
    std::string keys;
    std::vector<std::uint32_t> ends;

    void Make(const NameAt& nameAt, const NameCollation& collation, size_t first, size_t last) {
        ends.reserve(last - first);
        for (size_t i = first; i < last; ++i) {
            collation.AppendKey(nameAt(i), keys);
            ends.push_back(static_cast<std::uint32_t>(keys.size()));
        }
    }
};

Keys CollatorKeysOf(size_t count, const NameAt& nameAt, const NameCollation& collation) {
    std::vector<Share> shares(SharesFor(count));
    const auto make = [&](size_t s) {
        shares[s].Make(nameAt, collation, s * count / shares.size(),
                       (s + 1) * count / shares.size());
    };
    std::vector<std::future<void>> helpers;
    for (size_t s = 1; s < shares.size(); ++s) {
        try {
            helpers.push_back(std::async(std::launch::async, make, s));
        } catch (const std::system_error&) {
            make(s);  // no thread to be had: this one makes it
        }
    }
    make(0);
    for (std::future<void>& helper : helpers) {
        helper.get();  // waits, and passes on a helper's failure
    }
    Keys keys;
    size_t total = 0;
    for (const Share& share : shares) {
        total += share.keys.size();
    }
    keys.bytes.reserve(total);
    keys.starts.reserve(count + 1);
    for (const Share& share : shares) {
        const auto offset = static_cast<std::uint32_t>(keys.bytes.size());
        keys.bytes += share.keys;
        for (std::uint32_t end : share.ends) {
            keys.starts.push_back(offset + end);
        }
    }
    return keys;
}

}  // namespace

std::vector<std::uint32_t> NameOrder(size_t count, const NameAt& nameAt,
                                     const NameCollation& collation) {
    std::optional<Keys> keys = PlainKeysOf(count, nameAt, collation);
    if (!keys) {
        keys = CollatorKeysOf(count, nameAt, collation);
    }
    return SortByKeys({keys->bytes, keys->starts});
}

std::vector<std::uint32_t> NameOrder(const std::vector<std::string_view>& names,
                                     const NameCollation& collation) {
    return NameOrder(
        names.size(), [&](size_t p) { return names[p]; }, collation);
}

}  // namespace tarrowby
