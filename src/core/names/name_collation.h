#pragma once

#include <unicode/ucol.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarrowby {

class PlainKeys;

// How sorted lists order names: ICU's collation for a locale at secondary
// strength with punctuation shifted out of the comparison. A locale with no
// rules of its own (English, say) orders as ICU's root collation does. Made
// once and only read after, so any thread may use it.
class NameCollation {
  public:
    // `locale` is an ICU locale ID ("sv_SE", "da", "" for the root).
    explicit NameCollation(const std::string& locale);
    ~NameCollation();
    NameCollation(const NameCollation&) = delete;
    NameCollation& operator=(const NameCollation&) = delete;

    // The collation of the locale the program runs in (see CollationLocale),
    // made on first use.
    static const NameCollation& User();

    const UCollator* Collator() const { return collator_.get(); }
    // The cheaper keys for plain (ASCII) names, or nothing where the locale
    // orders plain letters in ways such keys cannot follow (Danish "aa").
    const PlainKeys* Plain() const { return plain_.get(); }

    // Appends the collator's sort key of `name` (Windows-1252 bytes) to
    // `keys`, without the zero byte that ends it.
    void AppendKey(std::string_view name, std::string& keys) const;
    // Below, at or above zero as `a` sorts before, with or after `b`.
    int Compare(std::string_view a, std::string_view b) const;

  private:
    struct CloseCollator {
        void operator()(UCollator* collator) const { ucol_close(collator); }
    };
    std::unique_ptr<UCollator, CloseCollator> collator_;
    std::unique_ptr<const PlainKeys> plain_;
};

// The ICU locale ID for sorting named by the environment as POSIX reads it:
// LC_ALL, else LC_COLLATE, else LANG ("sv_SE.UTF-8" gives "sv_SE"); the
// root ("") for none, "C" or "POSIX". `variable` gives an environment
// variable's value, or null.
std::string CollationLocale(const std::function<const char*(const char*)>& variable);

// The user's collator (NameCollation::User).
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

// Appends `collator`'s sort key of `name` to `keys`, without the zero byte
// that ends it.
void AppendCollatorKey(const UCollator* collator, std::string_view name, std::string& keys);
// The same with the user's collator.
void AppendCollatorKey(std::string_view name, std::string& keys);

}  // namespace tarrowby
