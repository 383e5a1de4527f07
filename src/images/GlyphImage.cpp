// SPDX-License-Identifier: MIT
#include "GlyphImage.h"

#include "Colors.h"
#include "GlyphPicture.h"
#include "GlyphTag.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>

namespace tessorin {

namespace {

// Maps a channel to one of four levels, 0 to 3, which stand 85 apart at 0, 85, 170 and 255. Adding
// 42, just under half a step, makes the integer division round to the nearest: 42 gives 84 / 85 =
// 0, 43 gives 85 / 85 = 1, 127 still gives 1 and 128 gives 170 / 85 = 2.
int NearestLevel(int value) { return qBound(0, (value + 42) / 85, 3); }

} // namespace

QImage RenderGlyph(const GlyphModel& glyph, int scale, bool grid)
{
    // `scale` must be at least 1, since a side of 0 gives a null image.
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
                // A one pixel wide outline reaches one pixel past the rectangle's width and
                // height, so both are cut by one. At scale 10 the first cell spans 0 to 9 and its
                // lines fall on 0 and 9, not on the next cell's 10. Drawn after the fill, the
                // frame stays visible on set pixels.
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
    return image;
}

namespace {

const QString Unreadable = QStringLiteral("Not a picture that can be read");

QString SizeMessage(QSize size)
{
    return QStringLiteral("The picture is %1 x %2 pixels; a glyph is 18 x 18").arg(size.width()).arg(size.height());
}

// Two colours by index: 0 clear, 1 set.
std::optional<GlyphModel> ByIndex(const QImage& image)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() != 2)
        return std::nullopt;
    GlyphModel glyph;
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x)
            glyph.SetBit(x, y, image.pixelIndex(x, y) == 1);
    // Taken from the colour table, not from the pixels, so a glyph with no set pixel still gets
    // its colour.
    const QRgb colour = image.color(1);
    glyph.SetColourIndex(NearestColourIndex(qRed(colour), qGreen(colour), qBlue(colour)));
    return glyph;
}

// Whether the picture is the glyph as a writer draws it: set pixels opaque
// in its colour (black in one bit), clear ones see-through or white.
bool Shows(const QImage& image, const GlyphModel& glyph, bool oneBit)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // In one bit the picture can't confirm the tag's colour, only its shape, so black stands for
    // whatever colour the tag names.
    const QRgb set = oneBit ? qRgb(0, 0, 0) : ToQColor(C64toColor(glyph.ColourIndex())).rgb();
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const QRgb p = argb.pixel(x, y);
            // Clear pixels may be white because formats without alpha have nothing else to show
            // them by. A white glyph on white therefore matches too, and there the tag alone tells
            // its shape.
            const bool ok = glyph.Pixel(x, y) ? p == set : qAlpha(p) == 0 || p == qRgb(255, 255, 255);
            if (!ok)
                return false;
        }
    }
    return true;
}

// The tags written beside the pixels, by format.
QStringList CarriedTags(const QByteArray& bytes, const QByteArray& format, const QString& pngText)
{
    if (format == "png")
        return pngText.split(u' ', Qt::SkipEmptyParts);
    QStringList tags;
    const QByteArray word = QByteArray(TagKey) + ' ';
    const QByteArray prefix = format == "ppm" ? "# " + word : format == "xbm" ? "/* " + word : QByteArray();
    if (prefix.isEmpty())
        return tags;
    // Only the header: PPM's lines after the magic, XBM's before #define.
    qsizetype at = 0;
    // Without a line break indexOf gives -1, so `at` becomes 0: there is no end of the magic line
    // and no place for comments after it.
    if (format == "ppm" && (at = bytes.indexOf('\n') + 1) == 0)
        return tags;
    for (;;) {
        // The tag comments have to follow one another from here; the first line that is anything
        // else ends the search, so pixel data is not scanned for tags. Past the end, mid is empty
        // and ends it as well.
        if (!bytes.mid(at, prefix.size()).startsWith(prefix))
            break;
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            break;
        // Cut by length and not at the line's end, which leaves out the closing marks of an XBM
        // comment.
        const QByteArray tag = bytes.mid(at + prefix.size(), qsizetype(TagLength));
        tags.append(QString::fromLatin1(tag));
        at = end + 1;
    }
    return tags;
}

// An SVG of rectangles on the glyph's grid, as sheets and renders write it,
// drawn into an 18 x 18 picture with see-through clear pixels.
std::optional<ImageGlyph> FromSvg(const QByteArray& bytes, QStringList* tags, QImage* picture)
{
    // There are three outcomes. Nothing means the drawing isn't of this simple kind and another
    // reader may try it; a result with an error is a final refusal; an empty result means
    // `picture` has been filled.
    QXmlStreamReader xml(bytes);
    QImage image;
    int scale = 1;
    while (!xml.atEnd()) {
        // End tags, text between elements and comments are passed over; only start tags decide
        // anything.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto number = [&a](const char* name, bool* ok) { return a.value(QLatin1String(name)).toInt(ok); };
        bool ok = true, also = true;
        if (xml.name() == u"svg") {
            const QSize size(number("width", &ok), number("height", &also));
            if (!ok || !also)
                return std::nullopt;
            // 36 x 36 passes and gives a scale of 2, while 40 x 40 is refused, as 40 % 18 leaves
            // 4.
            if (size.width() != size.height() || size.width() % GlyphModel::Size != 0 || size.width() == 0)
                return ImageGlyph{std::nullopt, SizeMessage(size)};
            // A render at --scale N is N times the glyph.
            scale = size.width() / GlyphModel::Size;
            image = QImage(GlyphModel::Size, GlyphModel::Size, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        } else if (xml.name() == u"title") {
            const QString text = xml.readElementText();
            if (text.startsWith(QLatin1String(TagKey) + u' '))
                *tags = text.mid(qsizetype(sizeof(TagKey))).split(u' ', Qt::SkipEmptyParts);
        } else if (xml.name() == u"rect" && !image.isNull()) {
            const QRect r(number("x", &ok), number("y", &also), number("width", &ok), number("height", &ok));
            const QColor fill(a.value(QLatin1String("fill")));
            // A rectangle off the grid can't be divided exactly: at scale 2, an x of 3 would slip
            // to cell 1. Such a drawing is given up rather than read askew.
            if (!ok || !also || !fill.isValid() || r.x() % scale || r.y() % scale || r.width() % scale || r.height() % scale)
                return std::nullopt;
            const QRect cells(r.x() / scale, r.y() / scale, r.width() / scale, r.height() / scale);
            // Clipped to the picture, so a rectangle reaching outside writes no pixel out of
            // range. QRect's bottom and right are the last cells inside it, hence the inclusive
            // bounds.
            for (int y = std::max(cells.top(), 0); y <= std::min(cells.bottom(), GlyphModel::Size - 1); ++y)
                for (int x = std::max(cells.left(), 0); x <= std::min(cells.right(), GlyphModel::Size - 1); ++x)
                    image.setPixel(x, y, fill.rgb());
        } else {
            return std::nullopt;  // drawn otherwise: Qt's own reader, if it has one
        }
    }
    // `picture` is assigned only once the whole document has parsed, so the caller can take a null
    // image as the sign to try elsewhere.
    if (xml.hasError() || image.isNull())
        return std::nullopt;
    *picture = image;
    return ImageGlyph{};
}

// A cheap guess from the first 512 bytes, after leading white space. Other XML passes too, and
// FromSvg then turns it down at its first element.
bool LooksLikeSvg(const QByteArray& bytes)
{
    const QByteArray start = bytes.left(512).trimmed();
    return start.startsWith("<?xml") || start.startsWith("<svg");
}

} // namespace

ImageGlyph GlyphFromImage(const QImage& source, bool byIndex)
{
    if (source.isNull())
        return {std::nullopt, Unreadable};
    if (source.size() != QSize(GlyphModel::Size, GlyphModel::Size))
        return {std::nullopt, SizeMessage(source.size())};
    if (auto glyph = byIndex ? ByIndex(source) : std::nullopt)
        return {glyph, {}};

    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // A picture with an alpha channel shows clear pixels as see-through;
    // only one without takes its top-left pixel for the background.
    const bool alpha = source.hasAlphaChannel();
    const QRgb background = image.pixel(0, 0);

    GlyphModel glyph;
    long long red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const QRgb p = image.pixel(x, y);
            // Partly see-through pixels count as clear, even at alpha 254. Without an alpha
            // channel, a glyph whose own top-left pixel is set would have its colour taken for the
            // background, which is why an index or a matching tag is tried before this rule.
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
    // With no set pixel there is no average and the division would be by zero; the glyph is then
    // returned blank, without an error.
    if (count > 0)
        glyph.SetColourIndex(NearestColourIndex(static_cast<int>(red / count), static_cast<int>(green / count),
                                                static_cast<int>(blue / count)));
    return {glyph, {}};
}

ImageGlyph GlyphFromPicture(const QByteArray& bytes)
{
    QImage image;
    QStringList tags;
    QByteArray format;
    if (LooksLikeSvg(bytes)) {
        // Only a refusal with a reason returns here. Otherwise `image` tells what happened:
        // filled, it skips the reader below; null, the bytes go on to Qt's reader.
        if (auto drawn = FromSvg(bytes, &tags, &image); drawn && !drawn->error.isEmpty())
            return *drawn;
    }
    if (image.isNull()) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        format = reader.format();
        // The size from the header: a picture of any other is not decoded.
        const QSize size = reader.size();
        if (!size.isValid())
            return {std::nullopt, Unreadable};
        if (size != QSize(GlyphModel::Size, GlyphModel::Size))
            return {std::nullopt, SizeMessage(size)};
        const QString pngText = format == "png" ? reader.text(QLatin1String(TagKey)) : QString();
        image = reader.read();
        if (image.isNull())
            return {std::nullopt, Unreadable};
        // Replaces whatever a title left in `tags` before FromSvg gave up.
        tags = CarriedTags(bytes, format, pngText);
    }
    // Several tags belong to a sheet of glyphs, and none of them could be picked for a single one.
    // A lone tag that doesn't decode, or whose glyph differs from the pixels, as after the picture
    // was edited, is ignored and the pixels decide.
    if (tags.size() == 1) {
        GlyphModel carried;
        if (!SetGlyphFromCode(carried, tags.front().toStdString()) && Shows(image, carried, format == "xbm"))
            return {carried, {}};
    }
    // `format` is still empty for a picture FromSvg drew, so that one is read by its alpha.
    return GlyphFromImage(image, format == "bmp");
}

// Each channel is rounded by itself: 200, 100, 30 become levels 2, 1 and 0.
int NearestColourIndex(int red, int green, int blue)
{
    return ColourIndexOf(NearestLevel(red), NearestLevel(green), NearestLevel(blue));
}

} // namespace tessorin
