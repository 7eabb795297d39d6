#include "gui/platform/text_codec.h"

#include <QFile>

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

std::optional<std::string> Cp1252Codec::ToStored(const QString& text) const {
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

QString UnstorableCharacter(const TextCodec& codec, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString ch = text.mid(i, pair ? 2 : 1);
        if (!codec.ToStored(ch)) {
            return ch;
        }
        i += pair ? 1 : 0;
    }
    return {};
}

std::string ToNativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromNativePath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace tarrowby
