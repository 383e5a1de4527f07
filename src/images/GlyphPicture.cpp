// SPDX-License-Identifier: MIT
#include "GlyphPicture.h"

#include "Colors.h"
#include "PictureReader.h"
#include "GlyphTag.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <map>

namespace tessorin {

namespace {

constexpr QRgb Clear = 0xFFFFFFFF;  // clear pixels where a format has no alpha
// Qt's PNG compression, 0 to 100: 70 is zlib's level 6. A sheet of 10^4
// glyphs is then written in about twice its BMP's time, at about the size
// other programs write the same pixels in; at 60 it is a quarter larger,
// from 90 up several times slower.
constexpr int PngCompression = 70;

QStringList TagsOf(const std::vector<PlacedGlyph>& glyphs)
{
    QStringList tags;
    for (const PlacedGlyph& placed : glyphs)
        tags.append(QString::fromLatin1(MakeCode(placed.glyph)));
    return tags;
}

// One <rect> per run of set pixels in a row; drawn crisp at any size. The
// tags go in the title.
std::optional<QByteArray> Svg(const std::vector<PlacedGlyph>& glyphs, QSize size, int scale, QString* error)
{
    QByteArray svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                    "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n"
                                    "  <title>%3 %4</title>\n")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(QLatin1String(TagKey), TagsOf(glyphs).join(' '))
                         .toUtf8();
    for (const auto& [at, glyph] : glyphs) {
        const QString fill = ToQColor(C64toColor(glyph.ColourIndex())).name();
        for (int y = 0; y < GlyphModel::Size; ++y) {
            for (int x = 0; x < GlyphModel::Size;) {
                if (!glyph.Pixel(x, y)) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < GlyphModel::Size && glyph.Pixel(end, y))
                    ++end;
                svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                           .arg(at.x() + x * scale)
                           .arg(at.y() + y * scale)
                           .arg((end - x) * scale)
                           .arg(scale)
                           .arg(fill)
                           .toUtf8();
                x = end;
            }
        }
        if (svg.size() > SvgLimit) {
            *error = QCoreApplication::translate("GlyphPicture", "the SVG would be more than %1 MiB").arg(SvgLimit >> 20);
            return std::nullopt;
        }
    }
    svg += "</svg>\n";
    return svg;
}

// Clear pixels at index 0, in `clear`, and each colour at an index of its
// own, so that which pixels are set is told by the index, whatever the
// colours are.
QImage Indexed(const std::vector<PlacedGlyph>& glyphs, QSize size, int scale, bool grid, QRgb clear)
{
    QList<QRgb> table{clear};
    const int gridIndex = grid ? static_cast<int>(table.size()) : -1;
    if (grid)
        table.append(GridLineColour);
    std::map<int, int> indexOf;
    for (const PlacedGlyph& placed : glyphs) {
        if (indexOf.emplace(placed.glyph.ColourIndex(), static_cast<int>(table.size())).second)
            table.append(ToQColor(C64toColor(placed.glyph.ColourIndex())).rgb());
    }
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(table);
    image.fill(0);
    const auto fill = [&image](int left, int top, int width, int height, int index) {
        for (int y = top; y < top + height; ++y)
            std::fill_n(image.scanLine(y) + left, width, static_cast<uchar>(index));
    };
    for (const auto& [at, glyph] : glyphs) {
        const int colour = indexOf.at(glyph.ColourIndex());
        for (int y = 0; y < GlyphModel::Size; ++y) {
            for (int x = 0; x < GlyphModel::Size; ++x) {
                const int left = at.x() + x * scale, top = at.y() + y * scale;
                if (glyph.Pixel(x, y))
                    fill(left, top, scale, scale, colour);
                if (grid) {
                    fill(left, top, scale, 1, gridIndex);
                    fill(left, top + scale - 1, scale, 1, gridIndex);
                    fill(left, top, 1, scale, gridIndex);
                    fill(left + scale - 1, top, 1, scale, gridIndex);
                }
            }
        }
    }
    return image;
}

// A picture of two colours at one bit a pixel, the fewest Qt's writers
// write; indices as they were.
QImage Fewest(const QImage& indexed)
{
    if (indexed.colorCount() > 2)
        return indexed;
    QImage bits(indexed.size(), QImage::Format_Mono);
    QList<QRgb> table = indexed.colorTable();
    table.resize(2, table.front());
    bits.setColorTable(table);
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* in = indexed.constScanLine(y);
        uchar* out = bits.scanLine(y);
        std::fill_n(out, bits.bytesPerLine(), uchar(0));
        for (int x = 0; x < indexed.width(); ++x)
            if (in[x])
                out[x >> 3] |= uchar(0x80 >> (x & 7));
    }
    return bits;
}

// One bit: set pixels black on white.
QImage OneBit(const std::vector<PlacedGlyph>& glyphs, QSize size, int scale)
{
    QImage bits(size, QImage::Format_Mono);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    bits.fill(0);
    for (const auto& [at, glyph] : glyphs)
        for (int y = 0; y < GlyphModel::Size * scale; ++y)
            for (int x = 0; x < GlyphModel::Size * scale; ++x)
                if (glyph.Pixel(x / scale, y / scale))
                    bits.setPixel(at.x() + x, at.y() + y, 1);
    return bits;
}

QImage Composed(const std::vector<PlacedGlyph>& glyphs, QSize size, int scale, bool grid)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(Clear));
    QPainter painter(&image);
    for (const auto& [at, glyph] : glyphs)
        painter.drawImage(at, RenderGlyph(glyph, scale, grid));
    return image;
}

// The tags as comments: PPM's after its magic line, XBM's before it all.
QByteArray Commented(QByteArray bytes, const std::string& format, const QStringList& tags)
{
    QByteArray lines;
    for (const QString& tag : tags)
        lines += format == "ppm" ? "# " + QByteArray(TagKey) + " " + tag.toLatin1() + "\n"
                                 : "/* " + QByteArray(TagKey) + " " + tag.toLatin1() + " */\n";
    if (format == "xbm")
        return lines + bytes;
    const qsizetype magicEnd = bytes.indexOf('\n') + 1;
    return bytes.insert(magicEnd, lines);
}

} // namespace

QImage RenderGlyph(const GlyphModel& glyph, int scale, bool grid)
{
    const int side = GlyphModel::Size * scale;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QColor foreground = ToQColor(C64toColor(glyph.ColourIndex()));

    QPainter painter(&image);
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const QRect cell(x * scale, y * scale, scale, scale);
            if (glyph.Pixel(x, y))
                painter.fillRect(cell, foreground);
            if (grid) {
                painter.setPen(QColor(GridLineColour));
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
    return image;
}

const std::vector<std::string>& PictureFormats()
{
    static const std::vector<std::string> formats{"png", "bmp", "ppm", "xbm", "svg"};
    return formats;
}

QString PictureFormatList()
{
    QStringList names;
    for (const std::string& name : PictureFormats())
        names.append(QString::fromStdString(name));
    return names.join(QStringLiteral(", "));
}

std::optional<QByteArray> WritePicture(const std::vector<PlacedGlyph>& glyphs, QSize size, int scale, bool grid,
                                       const std::string& format, QString* error)
{
    if (format == "svg")
        return Svg(glyphs, size, scale, error);
    QImage image;
    // A palette wherever the format has one: clear see-through in a PNG,
    // white in a BMP.
    if (format == "bmp" || format == "png")
        image = Fewest(Indexed(glyphs, size, scale, grid, format == "png" ? qRgba(0, 0, 0, 0) : Clear));
    else if (format == "xbm")
        image = OneBit(glyphs, size, scale);
    else
        image = Composed(glyphs, size, scale, grid);
    const QStringList tags = TagsOf(glyphs);
    if (format == "png")
        image.setText(QLatin1String(TagKey), tags.join(' '));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray::fromStdString(format));
    writer.setCompression(PngCompression);
    if (!writer.write(image)) {
        *error = writer.errorString();
        return std::nullopt;
    }
    if (format == "ppm" || format == "xbm")
        return Commented(bytes, format, tags);
    return bytes;
}

} // namespace tessorin
