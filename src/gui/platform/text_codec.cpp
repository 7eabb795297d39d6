#include "gui/platform/text_codec.h"

#include <QFile>

#include "core/platform/character_name.h"
#include "core/platform/cp1252.h"

namespace tarrowby {

QString Cp1252Codec::ToDisplay(std::string_view bytes) const {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes) {
        *out++ = QChar(Cp1252ToUnicode(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::optional<std::string> Cp1252Codec::ToStored(const QString& typed) const {
    // A letter typed as a base letter and a combining mark (as some
    // keyboards and input methods give it) is one character of the set.
    const QString text = typed.normalized(QString::NormalizationForm_C);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        if (ch.isSurrogate()) {
            return std::nullopt;
        }
        std::optional<unsigned char> byte = UnicodeToCp1252(ch.unicode());
        if (!byte) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

namespace {

// Every different character of `typed`, once normalised, that the codec
// cannot store, in the order they first come.
QStringList UnstorableList(const TextCodec& codec, const QString& typed) {
    const QString text = typed.normalized(QString::NormalizationForm_C);
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString ch = text.mid(i, pair ? 2 : 1);
        if (!found.contains(ch) && !codec.ToStored(ch)) {
            found.append(ch);
        }
        i += pair ? 1 : 0;
    }
    return found;
}

}  // namespace

Unstorable UnstorableCharacters(const TextCodec& codec, const QString& typed) {
    const QStringList found = UnstorableList(codec, typed);
    std::vector<char32_t> chars;
    for (const QString& ch : found) {
        chars.push_back(ch.toUcs4().value(0));
    }
    return {QString::fromStdString(CharactersNamed(chars)), found.size()};
}

std::string ToNativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromNativePath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace tarrowby
