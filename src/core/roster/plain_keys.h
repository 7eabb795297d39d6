#pragma once

#include <array>
#include <cstdint>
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
// from the collator itself once, on first use.
//
// Plain keys order only among themselves: a list sorted by them must be
// plain throughout.
class PlainKeys {
  public:
    static const PlainKeys& Get();

    // Appends the plain key of `name` and says yes; says no, appending
    // nothing, when the name is not plain (a byte outside ASCII).
    bool Append(std::string_view name, std::string& keys) const;

  private:
    PlainKeys();

    static constexpr std::uint8_t kIgnored = 0;
    static constexpr std::uint8_t kNotPlain = 0xFF;
    std::array<std::uint8_t, 128> rank_;
};

}  // namespace tarrowby
