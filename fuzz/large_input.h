#pragma once

#include <string>
#include <string_view>

namespace tarrowby::fuzz {

// An input that starts with kLargeMark may stand for a file far larger than
// the fuzzer makes by itself: the rest of it, in which every DEL byte
// (0x7F) stands for a run of "w" of (u + 1) * 257 bytes, u being the byte
// after the mark (65535 bytes for 0xFE, 65792 for 0xFF). So a few bytes of
// input make a field, or a run of records, about as long as Save's buffer
// of 64 KiB or longer; what it stands for stops growing at 72 KiB.
//
// Such a file costs some twenty small ones to check, and libFuzzer keeps
// as many of them as of the others, so only one marked input in eight
// stands for one (those whose bytes hash to a multiple of 8; the rest are
// files as they are, mark and all): a half-minute run then spends about as
// long on them as on all the small inputs. Any other input is the file as
// it is.
inline constexpr std::string_view kLargeMark = "\x7Flarge";

std::string FileOf(std::string_view input);

}  // namespace tarrowby::fuzz
