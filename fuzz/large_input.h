#pragma once

#include <string>
#include <string_view>

namespace tarrowby::fuzz {

// An input that starts with kLargeMark stands for a file far larger than
// the fuzzer makes by itself: the rest of it, in which every DEL byte
// (0x7F) stands for a run of "w" of (u + 1) * 257 bytes, u being the byte
// after the mark (65535 bytes for 0xFE, 65792 for 0xFF). So a few bytes of
// input make a field, or a run of records, about as long as Save's buffer
// of 64 KiB or longer. What it stands for stops growing at 4 MiB, so such
// inputs stay quick. Any other input is the file as it is.
inline constexpr std::string_view kLargeMark = "\x7Flarge";

std::string FileOf(std::string_view input);

}  // namespace tarrowby::fuzz
