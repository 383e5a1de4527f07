// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QImageReader;

namespace tessorin {

// The glyph an 18 x 18 picture shows, or the reason it shows none.
struct ImageGlyph {
    std::optional<GlyphModel> glyph;
    QString error;
    bool wrongSize = false;  // refused for its size alone: it can be fitted
};

// By its pixels alone, one rule for every picture of 18 x 18:
// - with `byIndex`, a picture of 8-bit indices with two colours, white first
//   (as render writes a bmp), is set where its index is 1, in that colour;
// - else a picture with any pixel less than opaque is set where alpha is
//   50 % or more;
// - else its background is the colour most of its 68 edge pixels have (a
//   tie to the lighter), and a pixel is set when it lies at least half as
//   far from it as the farthest pixel does.
// The colour is the palette colour nearest to the set pixels' average.
ImageGlyph GlyphFromImage(const QImage& image, bool byIndex = false);

// The most of a picture's bytes read, far above any 18 x 18 picture.
inline constexpr qint64 PictureByteLimit = qint64{4} << 20;

// From a picture file's bytes, in any format Qt reads and in SVG made of
// rectangles. The size is read before anything is decoded, so only an
// 18 x 18 picture, or an exact enlargement of one (each side the same
// multiple of 18, up to 64, every block one colour), costs its decoding.
// Bytes over PictureByteLimit, a size that is not positive, and a picture
// that decodes short are all unreadable. A tag the picture carries (a PNG
// text, a PPM, XBM or SVG comment) is taken when its pixels are the
// picture's; else the pixels are read as GlyphFromImage does.
ImageGlyph GlyphFromPicture(const QByteArray& bytes);

// The two reasons a picture is refused: it cannot be read, or it has a
// size no glyph has.
QString UnreadablePicture();

// The picture's size as its header gives it, top-down or not.
QSize PictureSize(QImageReader& reader);
// The whole picture, or a null one where its decoder warned while reading
// it: a picture cut short or broken.
QImage ReadWhole(QImageReader& reader);
QString SizeMessage(QSize size);

// The squared distance of two colours, by their red, green and blue.
long long Distance(QRgb a, QRgb b);

// The background of an opaque picture: the colour most of the pixels on its
// edge have (68 of an 18 x 18 one); a tie falls to the lighter colour.
QRgb EdgeColour(const QImage& image);

// A PNG's bytes as they may go to Qt: without its text chunks but one small
// GlyphTag, since Qt inflates every compressed text whole and a few bytes of
// one could cost gigabytes; empty when a chunk claims more bytes than there
// are, for which libpng would set aside what it claims. Anything but a PNG
// comes back as it is.
QByteArray WithoutPngTexts(const QByteArray& bytes);

// Whether bytes, or the start of them, are a picture by their content: a
// format Qt reads or an SVG.
bool LooksLikePicture(const QByteArray& start);

// The palette index nearest to a colour; each channel to its nearest level.
int NearestColourIndex(int red, int green, int blue);

} // namespace tessorin
