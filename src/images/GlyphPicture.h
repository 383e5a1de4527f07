// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tessorin {

// The picture formats glyphs are written in, by name and file suffix.
const std::vector<std::string>& PictureFormats();
// The same as text for messages and help: "png, bmp, ppm, xbm, svg".
QString PictureFormatList();

struct PlacedGlyph {
    QPoint at;  // the glyph's top-left corner in the picture
    GlyphModel glyph;
};

// The longest SVG written: its size grows with the glyphs' runs of pixels,
// not with the picture's.
inline constexpr qsizetype SvgLimit = qsizetype{64} << 20;

// The key of the PNG text, and the word of the PPM, XBM and SVG comments,
// that carry the glyphs' tags.
inline constexpr char TagKey[] = "GlyphTag";

// The glyph at `scale` image pixels a glyph pixel, clear pixels transparent;
// with `grid`, each cell framed on its inner edge in the editor's grey.
QImage RenderGlyph(const GlyphModel& glyph, int scale, bool grid);

// The bytes of a `size` picture of the glyphs at `scale` picture pixels a
// glyph pixel, in one of PictureFormats(); or nothing, and `error` says why.
// Every picture says which pixels are set by itself: see GlyphFromPicture.
std::optional<QByteArray> WritePicture(const std::vector<PlacedGlyph>& glyphs, QSize size, int scale, bool grid,
                                       const std::string& format, QString* error);

} // namespace tessorin
