// SPDX-License-Identifier: MIT
#include "GlyphImage.h"

#include "Colors.h"

#include <QPainter>

namespace tessorin {

namespace {

int NearestLevel(int value) { return qBound(0, (value + 42) / 85, 3); }

} // namespace

QImage RenderGlyph(const GlyphModel& glyph, int scale, bool grid)
{
    const int side = GlyphModel::Size * scale;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QColor foreground = ToQColor(C64toColor(glyph.ColourIndex()));
    const QColor gridLine(0x80, 0x80, 0x80);

    QPainter painter(&image);
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const QRect cell(x * scale, y * scale, scale, scale);
            if (glyph.Pixel(x, y))
                painter.fillRect(cell, foreground);
            if (grid) {
                painter.setPen(gridLine);
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
    return image;
}

ImageGlyph GlyphFromImage(const QImage& source)
{
    if (source.isNull())
        return {std::nullopt, QStringLiteral("not a picture Qt can read")};
    if (source.size() != QSize(GlyphModel::Size, GlyphModel::Size))
        return {std::nullopt, QStringLiteral("the picture is %1 x %2 pixels; a glyph is 18 x 18")
                                  .arg(source.width())
                                  .arg(source.height())};

    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // A picture with an alpha channel (as render writes) shows clear pixels
    // as see-through; only one without takes its top-left pixel for the
    // background, which a picture with every pixel set cannot tell apart.
    const bool alpha = source.hasAlphaChannel();
    const QRgb background = image.pixel(0, 0);

    GlyphModel glyph;
    long long red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const QRgb p = image.pixel(x, y);
            const bool set = qAlpha(p) == 255 && (alpha || p != background);
            if (!set)
                continue;
            glyph.SetBit(x, y, true);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            ++count;
        }
    }
    if (count > 0)
        glyph.SetColourIndex(NearestColourIndex(static_cast<int>(red / count), static_cast<int>(green / count),
                                                static_cast<int>(blue / count)));
    return {glyph, {}};
}

int NearestColourIndex(int red, int green, int blue)
{
    return ColourIndexOf(NearestLevel(red), NearestLevel(green), NearestLevel(blue));
}

} // namespace tessorin
