// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace tessorin {

// The form of a clipboard offer or a drop to read as a picture, by MIME
// type: PNG first, else the first that Qt reads; empty when none.
QString PictureFormatOf(const QStringList& mimeTypes);

// Whether a file of this name is a picture to read, by its suffix.
bool IsPictureName(const QString& fileName);

} // namespace tessorin
