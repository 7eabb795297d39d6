#include "core/names/name_order.h"

#include <algorithm>
#include <future>
#include <optional>
#include <system_error>
#include <thread>

#include "core/names/name_collation.h"
#include "core/names/key_sort.h"
#include "core/names/plain_keys.h"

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

// The plain keys of the plain names, each read once and its key made while
// its bytes are at hand, and the positions of the others; nothing when the
// collation has no plain keys.
struct PlainSplit {
    Keys plain;
    std::vector<std::uint32_t> plainAt;  // the position of each plain key
    std::vector<std::uint32_t> others;   // positions, in order
};

std::optional<PlainSplit> SplitPlain(size_t count, const NameAt& nameAt,
                                     const NameCollation& collation) {
    if (collation.Plain() == nullptr) {
        return std::nullopt;
    }
    const PlainKeys& plain = *collation.Plain();
    PlainSplit split;
    split.plain.starts.reserve(count + 1);
    split.plainAt.reserve(count);
    for (size_t p = 0; p < count; ++p) {
        if (plain.Append(nameAt(p), split.plain.bytes)) {
            split.plain.starts.push_back(static_cast<std::uint32_t>(split.plain.bytes.size()));
            split.plainAt.push_back(static_cast<std::uint32_t>(p));
        } else {
            split.others.push_back(static_cast<std::uint32_t>(p));
        }
    }
    return split;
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

// The plain names in order and the few others in order, each as positions,
// as one list in order. Each of the others goes where the collator puts it
// among the plain ones, found from where the one before it went; where the
// collator holds two names equal, the earlier position comes first, as a
// stable sort of the whole list would have them.
std::vector<std::uint32_t> Merge(const std::vector<std::uint32_t>& plain,
                                 const std::vector<std::uint32_t>& others, const NameAt& nameAt,
                                 const NameCollation& collation) {
    std::vector<std::uint32_t> merged;
    merged.reserve(plain.size() + others.size());
    auto from = plain.begin();
    for (const std::uint32_t other : others) {
        const std::string_view name = nameAt(other);
        const auto before = [&](std::uint32_t p) {
            const int order = collation.Compare(nameAt(p), name);
            return order < 0 || (order == 0 && p < other);
        };
        // Strides of 1, 2, 4, ... find a stretch it ends in, then halving
        // finds where: the cost grows with the gap from the one before, not
        // with the list.
        auto start = from;
        std::ptrdiff_t stride = 1;
        while (plain.end() - start > stride && before(start[stride - 1])) {
            start += stride;
            stride *= 2;
        }
        const auto to =
            std::partition_point(start, start + std::min(stride, plain.end() - start), before);
        merged.insert(merged.end(), from, to);
        merged.push_back(other);
        from = to;
    }
    merged.insert(merged.end(), from, plain.end());
    return merged;
}

// Where at most one name in this many is not plain, the plain ones are
// ordered by their plain keys, the others by the collator's, and the two
// merged by comparing names; where more are, each merge comparison would
// cost about what it saves, and every name takes the collator's key.
constexpr size_t kMergeAtMostOneIn = 4;

}  // namespace

std::vector<std::uint32_t> NameOrder(size_t count, const NameAt& nameAt,
                                     const NameCollation& collation) {
    std::optional<PlainSplit> split = SplitPlain(count, nameAt, collation);
    if (split && split->others.empty()) {
        return SortByKeys({split->plain.bytes, split->plain.starts});
    }
    if (!split || split->others.size() * kMergeAtMostOneIn > count) {
        const Keys keys = CollatorKeysOf(count, nameAt, collation);
        return SortByKeys({keys.bytes, keys.starts});
    }
    std::vector<std::uint32_t> plainOrder = SortByKeys({split->plain.bytes, split->plain.starts});
    for (std::uint32_t& at : plainOrder) {
        at = split->plainAt[at];
    }
    const std::vector<std::uint32_t>& others = split->others;
    const Keys otherKeys = CollatorKeysOf(
        others.size(), [&](size_t k) { return nameAt(others[k]); }, collation);
    std::vector<std::uint32_t> otherOrder = SortByKeys({otherKeys.bytes, otherKeys.starts});
    for (std::uint32_t& at : otherOrder) {
        at = others[at];
    }
    return Merge(plainOrder, otherOrder, nameAt, collation);
}

std::vector<std::uint32_t> NameOrder(const std::vector<std::string_view>& names,
                                     const NameCollation& collation) {
    return NameOrder(
        names.size(), [&](size_t p) { return names[p]; }, collation);
}

}  // namespace tarrowby
