// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace tessorin {

// The glyph at `scale` image pixels a glyph pixel, clear pixels transparent;
// with `grid`, each cell framed on its inner edge in the editor's grey.
QImage RenderGlyph(const GlyphModel& glyph, int scale, bool grid);

// The glyph an 18 x 18 picture shows, or the reason it shows none.
struct ImageGlyph {
    std::optional<GlyphModel> glyph;
    QString error;
};

// By its pixels alone. With `byIndex`, an indexed picture of two colours
// (as BMPs are written) says it by index: 0 is clear, 1 is set, in the
// colour of entry 1. In any other, opaque
// pixels unlike the background are set: with an alpha channel the
// background is what is see-through, else the top-left pixel's colour.
// The colour is the palette colour nearest to the set pixels' average.
ImageGlyph GlyphFromImage(const QImage& image, bool byIndex = false);

// The most of a picture's bytes read, far above any 18 x 18 picture.
inline constexpr qint64 PictureByteLimit = qint64{64} << 20;

// From a picture file's bytes, in any format Qt reads and in SVG made of
// rectangles. The size is read before anything is decoded, so only an
// 18 x 18 picture costs its decoding. A tag the picture carries (a PNG
// text, a PPM, XBM or SVG comment) is taken when its pixels are the
// picture's; else the pixels are read as GlyphFromImage does.
ImageGlyph GlyphFromPicture(const QByteArray& bytes);

// The palette index nearest to a colour; each channel to its nearest level.
int NearestColourIndex(int red, int green, int blue);

} // namespace tessorin
