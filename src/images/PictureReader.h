// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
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
// - else its background is the edge's colour, as EdgeColour finds it, and a
//   pixel is set when it lies at least half as far from it as the farthest
//   pixel does.
// The colour is the palette colour nearest to the set pixels' average.
ImageGlyph GlyphFromImage(const QImage& image, bool byIndex = false);

// How much of each pixel of an 18 x 18 picture is drawing by that rule,
// 0 to 255: 128 or more is set.
std::array<int, GlyphModel::Size * GlyphModel::Size> Coverage(const QImage& image);

// How many picture pixels a glyph pixel is when `size` is the glyph's own
// or an enlargement of it (each side the same multiple of 18, up to 64); 0
// for any other size.
int ScaleOf(QSize size);
// An enlargement by `scale` brought to 18 x 18, each pixel its block's mean.
QImage BlockMeans(const QImage& image, int scale);

// The most of a picture's bytes read, far above any 18 x 18 picture.
inline constexpr qint64 PictureByteLimit = qint64{4} << 20;

// From a picture file's bytes, in any format Qt reads and in SVG through Qt
// SVG. The size is read before anything is decoded, so only an 18 x 18
// picture, or an exact enlargement of one (each side the same multiple of
// 18, up to 64, every block one colour up to a JPEG's noise), costs its
// decoding.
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
inline long long Distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// Colours this near, as a squared distance, are one background: a photo's
// noise and a JPEG's, not another thing drawn.
inline constexpr long long EdgeTolerance = 40 * 40;

// The background of an opaque picture: of the colours on its edge, the one
// with the most edge pixels within EdgeTolerance of it, then the most that
// are it, then the lighter; with `average`, the mean of those near it.
QRgb EdgeColour(const QImage& image, bool average = false);

// The palette index nearest to a colour; each channel to its nearest level.
int NearestColourIndex(int red, int green, int blue);

} // namespace tessorin
