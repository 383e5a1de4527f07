// SPDX-License-Identifier: MIT
#include "PictureNames.h"

#include <QFileInfo>
#include <QImageReader>

namespace tessorin {

QString PictureFormatOf(const QStringList& mimeTypes)
{
    if (mimeTypes.contains(QLatin1String("image/png")))
        return QStringLiteral("image/png");
    // Asked at every drag move: the plugins are listed once.
    static const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& type : mimeTypes)
        if (type == QLatin1String("image/svg+xml") || readable.contains(type.toLatin1()))
            return type;
    return {};
}

bool IsPictureName(const QString& fileName)
{
    static const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    return !suffix.isEmpty() && (suffix == "svg" || readable.contains(suffix));
}

bool LooksLikeSvg(const QByteArray& bytes)
{
    const QByteArray start = bytes.left(512).trimmed();
    return start.startsWith("<?xml") || start.startsWith("<svg");
}

bool SvgWithinBounds(const QByteArray& bytes)
{
    // XML readers check each attribute against the others of its element,
    // and a deep tree costs them at every level: both are bounded here, in
    // one pass over the bytes, before any reader sees them.
    constexpr int MostAttributes = 256, Deepest = 256;
    enum class Tag { Opening, Closing, Other } tag = Tag::Other;
    int attributes = 0, depth = 0;
    bool inTag = false;
    char quote = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (!inTag) {
            if (c != '<')
                continue;
            inTag = true;
            attributes = 0;
            const char next = i + 1 < bytes.size() ? bytes[i + 1] : 0;
            tag = next == '/' ? Tag::Closing : next == '?' || next == '!' ? Tag::Other : Tag::Opening;
            depth -= tag == Tag::Closing;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=' && ++attributes > MostAttributes) {
            return false;
        } else if (c == '>') {
            inTag = false;
            if (tag == Tag::Opening && bytes[i - 1] != '/' && ++depth > Deepest)
                return false;
        }
    }
    return true;
}

} // namespace tessorin
