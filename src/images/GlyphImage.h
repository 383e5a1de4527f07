// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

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
ImageGlyph GlyphFromImage(const QImage& image);

// The palette index nearest to a colour; each channel to its nearest level.
int NearestColourIndex(int red, int green, int blue);

} // namespace tessorin
