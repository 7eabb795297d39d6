#pragma once

#include <string>
#include <string_view>

namespace tarrowby {

// Every file of the program holds 8-bit Windows-1252 text. A file an
// ordinary editor saved as UTF-8 is recognised, and read as the same
// characters in the 8-bit set when that set has them all:
//
// - a file that starts with UTF-8's byte-order mark is UTF-8 (the mark is
//   no text of it);
// - so is a file without the mark whose bytes are all valid UTF-8 (no cut
//   short, overlong or surrogate sequence) holding at least one character
//   of two bytes or more and no C1 control character (U+0080 to U+009F,
//   which editors do not write and which in Windows-1252 read as "Â"
//   before a sign such as "…").
//
// Every other file is Windows-1252 and is read byte for byte. Windows-1252
// text takes the second form only when each of its bytes beyond ASCII
// stands in a pair or run such as "Ã©" (which UTF-8 reads as "é"), with no
// other accented letter anywhere in the file: the text a program leaves
// when it showed UTF-8 as Windows-1252. Such a file opens as the UTF-8 it
// holds, and no save writes one (WouldReadAsUtf8), so what Tarrowby writes
// reads back as written.
struct EightBitText {
    enum class Form { EightBit, Utf8, MarkedUtf8 };
    Form form = Form::EightBit;
    // For a UTF-8 file: its text in the 8-bit set, without the mark.
    std::string text;
    // Why the file cannot be read (UTF-8 holding characters the set has no
    // place for, named; or a mark before bytes that are not UTF-8); empty
    // when it can.
    std::string refusal;

    bool ok() const { return refusal.empty(); }
    bool converted() const { return form != Form::EightBit; }
};

// How `bytes` read as 8-bit text. `files` names the kind of file for a
// refusal: "federation files".
EightBitText ReadAsEightBit(std::string_view bytes, std::string_view files);

// Whether a file's bytes, given in pieces, are taken for UTF-8 (with or
// without the mark) as ReadAsEightBit takes them: so whether 8-bit text
// written as it stands would read back as other characters, or be refused.
class Utf8Scan {
  public:
    void Add(std::string_view piece);
    // After the last piece.
    bool ReadsAsUtf8() const { return marked_ || (!other_ && carry_.empty() && multibyte_); }

  private:
    std::string head_;   // the first bytes, up to the mark's length
    std::string carry_;  // a character begun at the end of the last piece
    bool marked_ = false;
    bool multibyte_ = false;
    bool other_ = false;  // bytes that are no UTF-8 of the kind an editor writes
};

// Utf8Scan over a whole text.
bool WouldReadAsUtf8(std::string_view eightBit);

}  // namespace tarrowby
