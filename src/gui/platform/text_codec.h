#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace tarrowby {

// Converts between the files' 8-bit text and what the windows show.
class TextCodec {
  public:
    virtual ~TextCodec() = default;
    virtual QString ToDisplay(std::string_view bytes) const = 0;
    // Nothing when the text holds a character the files cannot store.
    virtual std::optional<std::string> ToStored(const QString& text) const = 0;
    // (Cp1252Codec first normalises the text (NFC), so a letter typed with
    // a combining accent is stored as the one letter the set holds.)
};

// Windows-1252, one-to-one over all 256 byte values.
class Cp1252Codec : public TextCodec {
  public:
    QString ToDisplay(std::string_view bytes) const override;
    std::optional<std::string> ToStored(const QString& text) const override;
};

// Every different character of `text` (a whole surrogate pair counts as
// one), once normalised, that the codec cannot store, named for one message
// as CharactersNamed names them. `count` is how many there are (0 when it
// can store them all).
struct Unstorable {
    QString named;
    qsizetype count = 0;
};
Unstorable UnstorableCharacters(const TextCodec& codec, const QString& text);

// File system paths are not document text: they use the system's own
// encoding.
std::string ToNativePath(const QString& path);
QString FromNativePath(const std::string& path);

// A core reason (UTF-8) for a message box.
inline QString FromReason(const std::string& reason) {
    return QString::fromStdString(reason);
}

}  // namespace tarrowby
