#pragma once

#include <unicode/ucol.h>

#include <string>
#include <string_view>
#include <vector>

namespace tarrowby {

// The collator every sorted list orders names by: ICU's root collation at
// secondary strength with punctuation shifted out of the comparison. Made
// once for the whole run and only read after, so any thread may use it.
const UCollator* TheCollator();

// A name (Windows-1252 bytes) as the collator reads it: UTF-16, in a
// buffer on the stack for the usual short names.
class CollatorText {
  public:
    explicit CollatorText(std::string_view name);
    CollatorText(const CollatorText&) = delete;
    CollatorText& operator=(const CollatorText&) = delete;

    const UChar* data() const { return text_; }
    int32_t length() const { return length_; }

  private:
    UChar small_[64];
    std::vector<UChar> large_;
    UChar* text_ = small_;
    int32_t length_ = 0;
};

// Appends the collator's sort key of `name` to `keys`, without the zero
// byte that ends it.
void AppendCollatorKey(std::string_view name, std::string& keys);

}  // namespace tarrowby
