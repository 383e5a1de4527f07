// SPDX-License-Identifier: MIT
#include "PictureReader.h"

#include "Colors.h"
#include "GlyphPicture.h"
#include "GlyphTag.h"
#include "PictureChecks.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace tessorin {

namespace {

int NearestLevel(int value) { return qBound(0, (value + 42) / 85, 3); }

} // namespace

namespace {

// The largest enlargement read back, and the largest SVG coordinate: far
// beyond any picture of a glyph, far below any overflow.
constexpr int MaxScale = 64;
constexpr int SvgCoordinateLimit = 1 << 20;

// How many picture pixels a glyph pixel is when `size` is the glyph's own
// or an exact enlargement of it; 0 for any other size.
int ScaleOf(QSize size)
{
    const int side = size.width();
    if (side != size.height() || side <= 0 || side % GlyphModel::Size != 0 || side / GlyphModel::Size > MaxScale)
        return 0;
    return side / GlyphModel::Size;
}

// An enlargement made of blocks of one colour each, brought back to 18 x 18;
// a null image when a block has more than one.
QImage Reduced(const QImage& image, int scale)
{
    if (scale == 1)
        return image;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        const auto* top = reinterpret_cast<const QRgb*>(argb.constScanLine(y - y % scale));
        for (int x = 0; x < argb.width(); ++x)
            if (line[x] != top[x - x % scale])
                return {};
    }
    QImage reduced(GlyphModel::Size, GlyphModel::Size, image.format() == QImage::Format_Indexed8 ? image.format() : argb.format());
    if (image.format() == QImage::Format_Indexed8)
        reduced.setColorTable(image.colorTable());
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x) {
            if (image.format() == QImage::Format_Indexed8)
                reduced.setPixel(x, y, static_cast<uint>(image.pixelIndex(x * scale, y * scale)));
            else
                reduced.setPixel(x, y, argb.pixel(x * scale, y * scale));
        }
    return reduced;
}

// Two colours by index, as render writes a bmp: 0 is clear (white), 1 set.
std::optional<GlyphModel> ByIndex(const QImage& image)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() != 2 || image.color(0) != qRgb(255, 255, 255))
        return std::nullopt;
    GlyphModel glyph;
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x)
            glyph.SetBit(x, y, image.pixelIndex(x, y) == 1);
    const QRgb colour = image.color(1);
    glyph.SetColourIndex(NearestColourIndex(qRed(colour), qGreen(colour), qBlue(colour)));
    return glyph;
}

// Whether the picture is the glyph as a writer draws it: set pixels opaque
// in its colour (black in one bit), clear ones see-through or white.
bool Shows(const QImage& image, const GlyphModel& glyph, bool oneBit)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb set = oneBit ? qRgb(0, 0, 0) : ToQColor(C64toColor(glyph.ColourIndex())).rgb();
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const QRgb p = argb.pixel(x, y);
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
    if (format == "ppm" && (at = bytes.indexOf('\n') + 1) == 0)
        return tags;
    for (;;) {
        if (!bytes.mid(at, prefix.size()).startsWith(prefix))
            break;
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            break;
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
    QXmlStreamReader xml(bytes);
    QImage image;
    int scale = 1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // Every number on its own, and small enough that no sum overflows.
        bool ok = true;
        const auto number = [&a, &ok](const char* name) {
            bool read = false;
            const int value = a.value(QLatin1String(name)).toInt(&read);
            ok = ok && read && value > -SvgCoordinateLimit && value < SvgCoordinateLimit;
            return value;
        };
        if (xml.name() == u"svg") {
            const QSize size(number("width"), number("height"));
            if (!ok)
                return std::nullopt;  // Qt's own reader, if it has one
            if (size.width() <= 0 || size.height() <= 0)
                return ImageGlyph{std::nullopt, UnreadablePicture()};
            // A render at --scale N is N times the glyph.
            scale = ScaleOf(size);
            if (scale == 0)
                return ImageGlyph{std::nullopt, SizeMessage(size), true};
            image = QImage(GlyphModel::Size, GlyphModel::Size, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        } else if (xml.name() == u"title") {
            const QString text = xml.readElementText();
            if (text.startsWith(QLatin1String(TagKey) + u' '))
                *tags = text.mid(qsizetype(sizeof(TagKey))).split(u' ', Qt::SkipEmptyParts);
        } else if (xml.name() == u"rect" && !image.isNull()) {
            const int left = number("x"), top = number("y"), width = number("width"), height = number("height");
            const QColor fill(a.value(QLatin1String("fill")));
            if (!ok || width < 0 || height < 0 || !fill.isValid() || left % scale || top % scale || width % scale ||
                height % scale)
                return std::nullopt;
            const QRect cells(left / scale, top / scale, width / scale, height / scale);
            for (int y = std::max(cells.top(), 0); y <= std::min(cells.bottom(), GlyphModel::Size - 1); ++y)
                for (int x = std::max(cells.left(), 0); x <= std::min(cells.right(), GlyphModel::Size - 1); ++x)
                    image.setPixel(x, y, fill.rgb());
        } else {
            return std::nullopt;  // drawn otherwise: Qt's own reader, if it has one
        }
    }
    if (xml.hasError() || image.isNull())
        return std::nullopt;
    *picture = image;
    return ImageGlyph{};
}

} // namespace

ImageGlyph GlyphFromImage(const QImage& source, bool byIndex)
{
    if (source.isNull())
        return {std::nullopt, UnreadablePicture()};
    if (source.size() != QSize(GlyphModel::Size, GlyphModel::Size))
        return {std::nullopt, SizeMessage(source.size()), true};
    if (auto glyph = byIndex ? ByIndex(source) : std::nullopt)
        return {glyph, {}};

    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    std::array<QRgb, GlyphModel::Size * GlyphModel::Size> pixels{};
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x)
            pixels[std::size_t(y * GlyphModel::Size + x)] = image.pixel(x, y);
    const bool seeThrough = std::any_of(pixels.begin(), pixels.end(), [](QRgb p) { return qAlpha(p) < 255; });

    // Opaque, a picture is set where it lies far from its background: at
    // least half as far as its farthest pixel, so a two-colour picture is
    // read exactly and a JPEG's noise stays clear.
    const QRgb background = seeThrough ? 0 : EdgeColour(image);
    long long farthest = 0;
    if (!seeThrough)
        for (const QRgb p : pixels)
            farthest = std::max(farthest, Distance(p, background));
    const auto isSet = [&](QRgb p) {
        if (seeThrough)
            return qAlpha(p) >= 128;
        return farthest > 0 && 4 * Distance(p, background) >= farthest;
    };

    GlyphModel glyph;
    long long red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const QRgb p = pixels[std::size_t(y * GlyphModel::Size + x)];
            if (!isSet(p))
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

ImageGlyph GlyphFromPicture(const QByteArray& bytes)
{
    QImage image;
    QStringList tags;
    QByteArray format;
    if (bytes.size() > PictureByteLimit)
        return {std::nullopt, UnreadablePicture()};
    if (LooksLikeSvg(bytes)) {
        if (!SvgWithinBounds(bytes))
            return {std::nullopt, UnreadablePicture()};
        if (auto drawn = FromSvg(bytes, &tags, &image); drawn && !drawn->error.isEmpty())
            return *drawn;
    }
    int scale = 1;
    if (image.isNull()) {
        QBuffer buffer;
        buffer.setData(WithoutPngTexts(bytes));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        format = reader.format();
        // The size from the header: a picture of any other is not decoded.
        const QSize size = PictureSize(reader);
        if (!size.isValid() || size.isEmpty())
            return {std::nullopt, UnreadablePicture()};
        scale = ScaleOf(size);
        if (scale == 0)
            return {std::nullopt, SizeMessage(size), true};
        if (CutShort(bytes, format))
            return {std::nullopt, UnreadablePicture()};
        const QString pngText = format == "png" ? reader.text(QLatin1String(TagKey)) : QString();
        image = ReadWhole(reader);
        if (image.isNull() || image.size() != size)
            return {std::nullopt, UnreadablePicture()};
        tags = CarriedTags(bytes, format, pngText);
        image = Reduced(image, scale);
        if (image.isNull())
            return {std::nullopt, SizeMessage(size), true};
    }
    if (tags.size() == 1) {
        GlyphModel carried;
        if (!SetGlyphFromCode(carried, tags.front().toStdString()) && Shows(image, carried, format == "xbm"))
            return {carried, {}};
    }
    return GlyphFromImage(image, format == "bmp");
}

namespace {

// The decoders tell of a cut or broken picture only as a warning: any while
// `read` runs refuses what it read.
bool warned = false;

template <typename Read>
auto Unwarned(Read read) -> std::optional<decltype(read())>
{
    warned = false;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        warned = warned || type != QtDebugMsg;
    });
    auto result = read();
    qInstallMessageHandler(previous);
    if (warned)
        return std::nullopt;
    return result;
}

} // namespace

QSize PictureSize(QImageReader& reader)
{
    // A top-down bmp is told with a height below zero.
    const std::optional<QSize> size = Unwarned([&reader] { return reader.size(); });
    if (!size || size->width() < 0)
        return {};
    return {size->width(), std::abs(size->height())};
}

QImage ReadWhole(QImageReader& reader)
{
    return Unwarned([&reader] { return reader.read(); }).value_or(QImage());
}

QString UnreadablePicture() { return QCoreApplication::translate("PictureReader", "Not a picture that can be read"); }

QString SizeMessage(QSize size)
{
    return QCoreApplication::translate("PictureReader", "The picture is %1 x %2 pixels; a glyph is 18 x 18").arg(size.width()).arg(size.height());
}

long long Distance(QRgb a, QRgb b)
{
    const long long r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

QRgb EdgeColour(const QImage& image)
{
    std::map<QRgb, int> counts;
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x) {
        ++counts[image.pixel(x, 0)];
        if (bottom > 0)
            ++counts[image.pixel(x, bottom)];
    }
    for (int y = 1; y < bottom; ++y) {
        ++counts[image.pixel(0, y)];
        if (right > 0)
            ++counts[image.pixel(right, y)];
    }
    const auto lightness = [](QRgb c) { return 2126 * qRed(c) + 7152 * qGreen(c) + 722 * qBlue(c); };
    const auto best = std::max_element(counts.begin(), counts.end(), [&](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : lightness(a.first) < lightness(b.first);
    });
    return best->first;
}

QByteArray WithoutPngTexts(const QByteArray& bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return bytes;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    QByteArray kept = signature;
    qsizetype at = signature.size();
    while (at + 12 <= bytes.size()) {
        const quint32 length = quint32(b[at]) << 24 | quint32(b[at + 1]) << 16 | quint32(b[at + 2]) << 8 | b[at + 3];
        if (length > quint32(bytes.size() - at - 12))
            return {};
        const QByteArray type = bytes.mid(at + 4, 4);
        const qsizetype whole = qsizetype(length) + 12;
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        if (!text || (length <= 1024 && bytes.mid(at + 8, qsizetype(sizeof(TagKey))) == QByteArray(TagKey, sizeof(TagKey))))
            kept += bytes.mid(at, whole);
        if (type == "IEND")
            return kept;  // what follows is no part of the picture
        at += whole;
    }
    return at == bytes.size() ? kept : QByteArray();
}

bool LooksLikePicture(const QByteArray& start)
{
    if (LooksLikeSvg(start))
        return true;
    QBuffer buffer;
    buffer.setData(start);
    buffer.open(QIODevice::ReadOnly);
    return !QImageReader::imageFormat(&buffer).isEmpty();
}

int NearestColourIndex(int red, int green, int blue)
{
    return ColourIndexOf(NearestLevel(red), NearestLevel(green), NearestLevel(blue));
}

} // namespace tessorin
