#pragma once

#include <unicode/ucol.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tarrowby {

// Sort keys for plain names, made without the collator. For ASCII text the
// collator's order is simple: each letter, digit or symbol weighs one
// primary weight (a letter the same in either case), spaces, punctuation and
// control characters weigh nothing, and nothing else differs at secondary
// strength. So a name's key can be the rank of each of its characters'
// weights, one byte each, and such keys order plain names exactly as the
// collator's own keys do, at a small part of the cost. The ranks are taken
// from the collator itself, so they follow a locale that moves or parts
// letters (Turkish I before i); a locale that joins plain letters into one
// (Danish "aa", a letter after z) or weighs one as several has no plain keys.
//
// Plain keys order only among themselves: a list sorted by them must be
// plain throughout.
class PlainKeys {
  public:
    // The plain keys that order as `collator` does, or nothing where no
    // such keys can.
    static std::unique_ptr<const PlainKeys> For(const UCollator* collator);

    // Appends the plain key of `name` and says yes; says no, appending
    // nothing, when the name is not plain (a byte outside ASCII).
    bool Append(std::string_view name, std::string& keys) const;

  private:
    explicit PlainKeys(const UCollator* collator);

    static constexpr std::uint8_t kIgnored = 0;
    static constexpr std::uint8_t kNotPlain = 0xFF;
    std::array<std::uint8_t, 128> rank_;
};

}  // namespace tarrowby
