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

} // namespace tessorin
