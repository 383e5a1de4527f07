// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tessorin {

// The form of a clipboard offer or a drop to read as a picture, by MIME
// type: PNG first, else the first that Qt reads; empty when none.
QString PictureFormatOf(const QStringList& mimeTypes);

// The formats read, by suffix: Qt's, with SVG read by Qt SVG alone.
const QList<QByteArray>& ReadableFormats();
// Whether a format Qt's image plugins name is SVG, which they never read
// here.
bool IsSvgFormat(const QByteArray& format);

// Whether a file of this name is a picture to read, by its suffix.
bool IsPictureName(const QString& fileName);

// Whether bytes begin as an SVG does, or as XML whose first lines hold one.
bool LooksLikeSvg(const QByteArray& bytes);

// An SVG whose elements have at most 256 attributes and nest at most 256
// deep: what an XML reader can take in time that grows with the bytes.
bool SvgWithinBounds(const QByteArray& bytes);

// A picture whose bytes end before its pixels do, or whose pixels a
// decoder would leave unwritten (a run-length bmp), by its format's name.
bool CutShort(const QByteArray& bytes, const QByteArray& format);

// A PNG's bytes as they may go to Qt: without its text chunks but one small
// GlyphTag, since Qt inflates every compressed text whole and a few bytes of
// one could cost gigabytes; empty when a chunk claims more bytes than there
// are, for which libpng would set aside what it claims. Anything but a PNG
// comes back as it is.
QByteArray WithoutPngTexts(const QByteArray& bytes);

// Whether bytes, or the start of them, are a picture by their content: a
// format Qt reads or an SVG.
bool LooksLikePicture(const QByteArray& start);

} // namespace tessorin
