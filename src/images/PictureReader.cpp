// SPDX-License-Identifier: MIT
#include "PictureReader.h"

#include "Colors.h"
#include "GlyphPicture.h"
#include "GlyphTag.h"
#include "PictureChecks.h"
#include "SvgDrawing.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace tessorin {

namespace {

int NearestLevel(int value) { return qBound(0, (value + 42) / 85, 3); }

} // namespace

namespace {

// The largest enlargement read back: far beyond any picture of a glyph.
constexpr int MaxScale = 64;

// An enlargement made of blocks of one colour each, brought back to 18 x 18;
// a null image when a block has more. A lossy format's noise, ringing at
// every edge, may take a pixel a third of the way across the picture's
// range of colours from its block's mean, and no farther.
QImage Reduced(const QImage& image, int scale, bool lossy)
{
    if (scale == 1)
        return image;
    if (lossy) {
        const QImage means = BlockMeans(image, scale);
        long long range = 0;
        for (int i = 0; i < GlyphModel::Size * GlyphModel::Size; ++i)
            for (int j = 0; j < i; ++j)
                range = std::max(range, Distance(means.pixel(i % GlyphModel::Size, i / GlyphModel::Size),
                                                 means.pixel(j % GlyphModel::Size, j / GlyphModel::Size)));
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (9 * Distance(line[x], means.pixel(x / scale, y / scale)) > range)
                    return {};
        }
        return means;
    }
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

} // namespace

std::array<int, GlyphModel::Size * GlyphModel::Size> Coverage(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    std::array<QRgb, GlyphModel::Size * GlyphModel::Size> pixels{};
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x)
            pixels[std::size_t(y * GlyphModel::Size + x)] = image.pixel(x, y);
    std::array<int, GlyphModel::Size * GlyphModel::Size> coverage{};
    const bool seeThrough = std::any_of(pixels.begin(), pixels.end(), [](QRgb p) { return qAlpha(p) < 255; });
    if (seeThrough) {
        std::transform(pixels.begin(), pixels.end(), coverage.begin(), [](QRgb p) { return qAlpha(p); });
        return coverage;
    }
    // Opaque, a picture is set where it lies far from its background: at
    // least half as far as its farthest pixel, so a two-colour picture is
    // read exactly and a JPEG's noise stays clear.
    const QRgb background = EdgeColour(image);
    long long farthest = 0;
    for (const QRgb p : pixels)
        farthest = std::max(farthest, Distance(p, background));
    if (farthest == 0)
        return coverage;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const long long d = Distance(pixels[i], background);
        const int a = int(std::lround(255 * std::sqrt(double(d) / double(farthest))));
        coverage[i] = 4 * d >= farthest ? std::max(a, 128) : std::min(a, 127);
    }
    return coverage;
}

ImageGlyph GlyphFromImage(const QImage& source, bool byIndex)
{
    if (source.isNull())
        return {std::nullopt, UnreadablePicture()};
    if (source.size() != QSize(GlyphModel::Size, GlyphModel::Size))
        return {std::nullopt, SizeMessage(source.size()), true};
    if (auto glyph = byIndex ? ByIndex(source) : std::nullopt)
        return {glyph, {}};

    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const auto coverage = Coverage(image);
    GlyphModel glyph;
    long long red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            if (coverage[std::size_t(y * GlyphModel::Size + x)] < 128)
                continue;
            const QRgb p = image.pixel(x, y);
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
    QSize size;
    if (bytes.size() > PictureByteLimit)
        return {std::nullopt, UnreadablePicture()};
    if (LooksLikeSvg(bytes)) {
        const SvgDrawing svg(bytes);
        if (!svg.IsValid())
            return {std::nullopt, UnreadablePicture()};
        size = svg.Size();
        if (ScaleOf(size) == 0)
            return {std::nullopt, SizeMessage(size), true};
        image = svg.Render(size);
        tags = svg.Tags();
        format = "svg";
    } else {
        QBuffer buffer;
        buffer.setData(WithoutPngTexts(bytes));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        format = reader.format();
        if (IsSvgFormat(format))
            return {std::nullopt, UnreadablePicture()};
        // The size from the header: a picture of any other is not decoded.
        size = PictureSize(reader);
        if (!size.isValid() || size.isEmpty())
            return {std::nullopt, UnreadablePicture()};
        if (ScaleOf(size) == 0)
            return {std::nullopt, SizeMessage(size), true};
        if (CutShort(bytes, format))
            return {std::nullopt, UnreadablePicture()};
        const QString pngText = format == "png" ? reader.text(QLatin1String(TagKey)) : QString();
        image = ReadWhole(reader);
        // One bit a pixel is read by its indices as eight are.
        if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
            image = image.convertToFormat(QImage::Format_Indexed8);
        tags = CarriedTags(bytes, format, pngText);
    }
    if (image.isNull() || image.size() != size)
        return {std::nullopt, UnreadablePicture()};
    image = Reduced(image, ScaleOf(size), format == "jpeg");
    if (image.isNull())
        return {std::nullopt, SizeMessage(size), true};
    if (tags.size() == 1) {
        GlyphModel carried;
        if (!SetGlyphFromCode(carried, tags.front().toStdString()) && Shows(image, carried, format == "xbm"))
            return {carried, {}};
    }
    return GlyphFromImage(image, format == "bmp");
}

int ScaleOf(QSize size)
{
    const int side = size.width();
    if (side != size.height() || side <= 0 || side % GlyphModel::Size != 0 || side / GlyphModel::Size > MaxScale)
        return 0;
    return side / GlyphModel::Size;
}

QImage BlockMeans(const QImage& image, int scale)
{
    // Summed premultiplied, so a see-through pixel's colour counts as little
    // as it shows.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::array<std::array<long long, 4>, GlyphModel::Size * GlyphModel::Size> sums{};
    for (int y = 0; y < GlyphModel::Size * scale; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < GlyphModel::Size * scale; ++x) {
            auto& sum = sums[std::size_t(y / scale * GlyphModel::Size + x / scale)];
            sum[0] += qRed(line[x]);
            sum[1] += qGreen(line[x]);
            sum[2] += qBlue(line[x]);
            sum[3] += qAlpha(line[x]);
        }
    }
    QImage means(GlyphModel::Size, GlyphModel::Size, QImage::Format_ARGB32_Premultiplied);
    const long long area = static_cast<long long>(scale) * scale;
    const auto mean = [area](long long sum) { return int((sum + area / 2) / area); };
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const auto& sum = sums[std::size_t(y * GlyphModel::Size + x)];
            means.setPixel(x, y, qRgba(mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])));
        }
    return means.convertToFormat(QImage::Format_ARGB32);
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
    return QCoreApplication::translate("PictureReader", "The picture is %1 x %2 pixels; a glyph is 18 x 18, "
                                       "or the same multiple of 18 on both sides, up to 64 times").arg(size.width()).arg(size.height());
}

QRgb EdgeColour(const QImage& image, bool average)
{
    std::vector<QRgb> edge;
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x) {
        edge.push_back(image.pixel(x, 0));
        if (bottom > 0)
            edge.push_back(image.pixel(x, bottom));
    }
    for (int y = 1; y < bottom; ++y) {
        edge.push_back(image.pixel(0, y));
        if (right > 0)
            edge.push_back(image.pixel(right, y));
    }
    // Each colour weighed by the edge pixels near it, then by those that are
    // it, then by its lightness; a long edge is weighed from a sample.
    const auto lightness = [](QRgb c) { return 2126 * qRed(c) + 7152 * qGreen(c) + 722 * qBlue(c); };
    const std::size_t step = std::max<std::size_t>(1, edge.size() / 96);
    std::tuple<int, int, int> best{-1, -1, -1};
    QRgb background = edge.front();
    for (std::size_t i = 0; i < edge.size(); i += step) {
        int near = 0, same = 0;
        for (const QRgb p : edge) {
            near += Distance(p, edge[i]) <= EdgeTolerance;
            same += p == edge[i];
        }
        const std::tuple<int, int, int> weight{near, same, lightness(edge[i])};
        if (weight > best) {
            best = weight;
            background = edge[i];
        }
    }
    if (!average)
        return background;
    long long red = 0, green = 0, blue = 0, count = 0;
    for (const QRgb p : edge)
        if (Distance(p, background) <= EdgeTolerance) {
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            ++count;
        }
    return qRgb(int(red / count), int(green / count), int(blue / count));
}

int NearestColourIndex(int red, int green, int blue)
{
    return ColourIndexOf(NearestLevel(red), NearestLevel(green), NearestLevel(blue));
}

} // namespace tessorin
