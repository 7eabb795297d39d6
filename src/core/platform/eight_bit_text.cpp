#include "core/platform/eight_bit_text.h"

#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "core/platform/character_name.h"
#include "core/platform/cp1252.h"

namespace tarrowby {
namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

// Where the first byte beyond ASCII is, from `pos` on; the size when none.
size_t SkipAscii(std::string_view bytes, size_t pos) {
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    const char* data = bytes.data();
    while (pos + 32 <= bytes.size()) {
        std::uint64_t words[4];
        std::memcpy(words, data + pos, sizeof words);
        if (((words[0] | words[1] | words[2] | words[3]) & kHigh) != 0) {
            break;
        }
        pos += sizeof words;
    }
    while (pos < bytes.size() && static_cast<unsigned char>(data[pos]) < 0x80) {
        ++pos;
    }
    return pos;
}

// The length of the UTF-8 sequence `lead` begins; 0 for a byte that begins
// none.
size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xC2 && byte <= 0xDF) {
        return 2;
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return 3;
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return 4;
    }
    return 0;
}

bool IsC1(char32_t ch) {
    return ch >= 0x80 && ch <= 0x9F;
}

// UTF-8 text in the 8-bit set, into `out`; the characters the set lacks,
// each once in the order they come, into `missing`. Gives where a byte
// begins no UTF-8 character, or npos when none does.
size_t ToEightBit(std::string_view text, std::string& out, std::vector<char32_t>& missing) {
    out.clear();
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const size_t ascii = SkipAscii(text, pos);
        out.append(text.substr(pos, ascii - pos));
        pos = ascii;
        if (pos == text.size()) {
            break;
        }
        const size_t at = pos;
        const std::optional<char32_t> ch = NextUtf8(text, pos);
        if (!ch) {
            return at;
        }
        if (const std::optional<unsigned char> byte = UnicodeToCp1252(*ch)) {
            out += static_cast<char>(*byte);
        } else if (std::find(missing.begin(), missing.end(), *ch) == missing.end()) {
            missing.push_back(*ch);
        }
    }
    return std::string_view::npos;
}

// Valid UTF-8 text in Unicode's composed form (NFC), as an editor on
// another system may have saved "é" as "e" and a combining accent; nothing
// when ICU cannot make it.
std::optional<std::string> Composed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    int32_t length = 0;
    if (U_FAILURE(status) || text.size() > INT32_MAX / 2) {
        return std::nullopt;
    }
    std::vector<UChar> utf16(text.size() + 1);
    u_strFromUTF8(utf16.data(), static_cast<int32_t>(utf16.size()), &length, text.data(),
                  static_cast<int32_t>(text.size()), &status);
    // Composing never lengthens text by more than a few times.
    std::vector<UChar> composed(utf16.size() * 3 + 16);
    const int32_t made = unorm2_normalize(nfc, utf16.data(), length, composed.data(),
                                          static_cast<int32_t>(composed.size()), &status);
    std::string out(static_cast<size_t>(made) * 3 + 1, '\0');
    int32_t written = 0;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &written, composed.data(), made,
                &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written));
    return out;
}

// The line of `text` that `offset` is on, counted from 1.
size_t LineOf(std::string_view text, size_t offset) {
    return static_cast<size_t>(std::count(text.begin(), text.begin() + offset, '\n')) + 1;
}

}  // namespace

void Utf8Scan::Add(std::string_view piece) {
    if (head_.size() < kMark.size()) {
        head_.append(piece.substr(0, kMark.size() - head_.size()));
        marked_ = head_ == kMark;
    }
    if (other_) {
        return;
    }
    size_t pos = 0;
    if (!carry_.empty()) {
        // The character begun at the end of the last piece.
        const size_t need = SequenceLength(carry_[0]);
        pos = std::min(need - carry_.size(), piece.size());
        carry_.append(piece.substr(0, pos));
        if (carry_.size() < need) {
            return;
        }
        size_t at = 0;
        const std::optional<char32_t> ch = NextUtf8(carry_, at);
        if (!ch || IsC1(*ch)) {
            other_ = true;
            return;
        }
        multibyte_ = true;
        carry_.clear();
    }
    for (;;) {
        pos = SkipAscii(piece, pos);
        if (pos == piece.size()) {
            return;
        }
        const size_t need = SequenceLength(piece[pos]);
        if (need == 0) {
            other_ = true;
            return;
        }
        if (pos + need > piece.size()) {
            carry_.assign(piece.substr(pos));
            return;
        }
        const std::optional<char32_t> ch = NextUtf8(piece, pos);
        if (!ch || IsC1(*ch)) {
            other_ = true;
            return;
        }
        multibyte_ = true;
    }
}

bool WouldReadAsUtf8(std::string_view eightBit) {
    Utf8Scan scan;
    scan.Add(eightBit);
    return scan.ReadsAsUtf8();
}

EightBitText ReadAsEightBit(std::string_view bytes, std::string_view files) {
    EightBitText result;
    std::string_view text = bytes;
    if (bytes.substr(0, kMark.size()) == kMark) {
        result.form = EightBitText::Form::MarkedUtf8;
        text.remove_prefix(kMark.size());
    } else if (WouldReadAsUtf8(bytes)) {
        result.form = EightBitText::Form::Utf8;
    } else {
        return result;  // Windows-1252, as it stands
    }
    const std::string what = result.form == EightBitText::Form::MarkedUtf8
                                 ? "it is UTF-8 text (it starts with a UTF-8 byte-order mark)"
                                 : "it is UTF-8 text";
    std::vector<char32_t> missing;
    const size_t bad = ToEightBit(text, result.text, missing);
    if (bad != std::string_view::npos) {
        // Only a marked file gets here: the mark says UTF-8 and the rest is not.
        result.refusal = "it starts with a UTF-8 byte-order mark, but line " +
                         std::to_string(LineOf(text, bad)) +
                         " holds bytes that are not UTF-8; save it as Windows-1252 (ANSI) or "
                         "UTF-8 text";
        result.text.clear();
        return result;
    }
    if (!missing.empty()) {
        if (std::optional<std::string> composed = Composed(text)) {
            missing.clear();
            ToEightBit(*composed, result.text, missing);
        }
    }
    if (!missing.empty()) {
        result.refusal = what + " holding characters that Windows-1252, the character set of " +
                         std::string(files) + ", cannot hold: " + CharactersNamed(missing) +
                         "; keep only characters Windows-1252 has and save it as Windows-1252 "
                         "(ANSI) text";
        result.text.clear();
    }
    return result;
}

}  // namespace tarrowby
