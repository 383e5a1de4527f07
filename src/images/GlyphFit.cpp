// SPDX-License-Identifier: MIT
#include "GlyphFit.h"

#include "PictureChecks.h"
#include "PictureReader.h"
#include "SvgDrawing.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace tessorin {

namespace {

// Below this coverage a pixel belongs to the border that is trimmed: a
// JPEG's noise around a drawing is no drawing.
constexpr int InkCoverage = 32;
// Decoded smaller where the format does it cheaply: far more than 18
// pixels a side still averages well.
constexpr int CheapSide = 512;

// Where a see-through picture's inside is two lightnesses, the lesser in
// area is drawn at this coverage: a hole at the default threshold, and
// still the shape's below it.
constexpr int HoleCoverage = 64;

// Otsu's split of a histogram: the threshold that best parts its two
// classes, the middle of them where several part them as well (a picture
// of two colours); with how well it parts them, and the classes.
struct Split {
    int threshold = 128;
    double parted = 0;  // the variance between the classes, of the whole
    double below = 0, above = 0, belowMean = 0, aboveMean = 0;
};

Split Otsu(const std::array<double, 256>& histogram)
{
    double total = 0, sum = 0, squares = 0;
    for (int i = 0; i < 256; ++i) {
        total += histogram[std::size_t(i)];
        sum += i * histogram[std::size_t(i)];
        squares += double(i) * i * histogram[std::size_t(i)];
    }
    Split split;
    if (total == 0)
        return split;
    const double variance = squares / total - (sum / total) * (sum / total);
    double below = 0, belowSum = 0, best = -1;
    int first = 128, last = 128;
    for (int t = 0; t < 256; ++t) {
        below += histogram[std::size_t(t)];
        belowSum += t * histogram[std::size_t(t)];
        const double above = total - below;
        if (below == 0 || above == 0)
            continue;
        const double mean = belowSum / below - (sum - belowSum) / above;
        const double between = below * above * mean * mean;
        if (between > best * (1 + 1e-9)) {
            best = between;
            first = last = t;
            split = {t, variance > 0 ? between / (total * total) / variance : 0, below, above, belowSum / below,
                     (sum - belowSum) / above};
        } else if (between >= best * (1 - 1e-9)) {
            last = t;
        }
    }
    split.threshold = (first + last) / 2;
    return split;
}

int Lightness(QRgb p) { return (2126 * qRed(p) + 7152 * qGreen(p) + 722 * qBlue(p)) / 10000; }

// How much of each opaque pixel of a see-through picture is a hole: by its
// lightness, where the opaque part is two clearly different ones (apart by
// a quarter of the range, parted as cleanly as a drawing's two colours with
// their soft edges, the lesser at least 2 % of it); else none.
std::function<double(QRgb)> Holes(const QImage& image)
{
    std::array<double, 256> histogram{};
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 128)
                histogram[std::size_t(Lightness(line[x]))] += 1;
    }
    const Split split = Otsu(histogram);
    const double lesser = std::min(split.below, split.above);
    if (split.parted < 0.9 || split.aboveMean - split.belowMean < 64 || lesser < 0.02 * (split.below + split.above))
        return {};
    const bool darkHoles = split.below < split.above;
    const double from = split.belowMean, span = split.aboveMean - split.belowMean;
    return [=](QRgb p) {
        const double light = std::clamp((Lightness(p) - from) / span, 0.0, 1.0);
        return darkHoles ? 1 - light : light;
    };
}

} // namespace

std::optional<FittedPicture> FittedPicture::From(const QByteArray& bytes, QString* error)
{
    const auto fail = [error](const QString& why) {
        *error = why;
        return std::nullopt;
    };
    const QString unreadable = UnreadablePicture();
    if (bytes.size() > PictureByteLimit)
        return fail(unreadable);
    if (LooksLikeSvg(bytes)) {
        const SvgDrawing svg(bytes);
        if (!svg.IsValid())
            return fail(unreadable);
        const QSize size = svg.Size();
        if (const int scale = ScaleOf(size))
            return FromBlocks(svg.Render(size), scale);
        // Drawn anew at a size that averages well: larger or smaller alike.
        return From(svg.Render(size.scaled(CheapSide, CheapSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))));
    }
    QBuffer buffer;
    buffer.setData(WithoutPngTexts(bytes));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (IsSvgFormat(reader.format()))
        return fail(unreadable);
    const QSize size = PictureSize(reader);
    if (!size.isValid() || size.isEmpty())
        return fail(unreadable);
    // A JPEG decodes smaller at the cost of the smaller size; any other
    // format pays for every pixel it has, however small it is read.
    const int scale = ScaleOf(size);
    const bool scalable = reader.format() == "jpeg" && scale == 0;
    if (std::max(size.width(), size.height()) > DecodeLimit && !scalable)
        return fail(SizeMessage(size));
    if (scalable && std::max(size.width(), size.height()) > CheapSide)
        reader.setScaledSize(size.scaled(CheapSide, CheapSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    if (CutShort(bytes, reader.format()))
        return fail(unreadable);
    QImage image = ReadWhole(reader);
    if (image.isNull())
        return fail(unreadable);
    if (scale && image.size() == size)
        return FromBlocks(image, scale);
    return From(std::move(image));
}

// An enlargement of a glyph, lossy or not, is read block by block by the
// rule of an 18 x 18 picture: the fit never tells another glyph than it.
FittedPicture FittedPicture::FromBlocks(const QImage& image, int scale)
{
    FittedPicture fitted;
    fitted.colours_ = BlockMeans(image, scale);
    const auto coverage = Coverage(fitted.colours_);
    fitted.scaled_ = QImage(GlyphModel::Size, GlyphModel::Size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const QRgb p = fitted.colours_.pixel(x, y);
            const int a = coverage[std::size_t(y * GlyphModel::Size + x)];
            fitted.scaled_.setPixel(x, y, qRgba(qRed(p) * a / 255, qGreen(p) * a / 255, qBlue(p) * a / 255, a));
        }
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x)
            fitted.seeThrough_ = fitted.seeThrough_ || qAlpha(fitted.colours_.pixel(x, y)) < 255;
    fitted.background_ = fitted.seeThrough_ ? 0 : EdgeColour(fitted.colours_);
    fitted.threshold_ = 127;
    return fitted;
}

// The picture's own pixels become its coverage in place, and the drawing is
// scaled from a view of them: a 4096 x 4096 picture costs its 64 MiB once.
FittedPicture FittedPicture::From(QImage source)
{
    FittedPicture fitted;
    QImage image = std::move(source).convertToFormat(QImage::Format_ARGB32);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height && !fitted.seeThrough_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        fitted.seeThrough_ = std::any_of(line, line + width, [](QRgb p) { return qAlpha(p) < 255; });
    }
    fitted.background_ = fitted.seeThrough_ ? 0 : EdgeColour(image, true);
    const std::function<double(QRgb)> holes = fitted.seeThrough_ ? Holes(image) : nullptr;
    long long farthest = 0;
    if (!fitted.seeThrough_)
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x)
                farthest = std::max(farthest, Distance(line[x], fitted.background_));
        }

    // Coverage as alpha, the colour premultiplied by it; the drawing's box.
    QRect ink;
    const double perDistance = farthest > 0 ? 255 / std::sqrt(double(farthest)) : 0;
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* in = out;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            const QRgb p = in[x];
            int a = fitted.seeThrough_ ? qAlpha(p)
                    : farthest > 0    ? int(std::sqrt(double(Distance(p, fitted.background_))) * perDistance + 0.5)
                                      : 0;
            if (holes)
                a = int(std::lround(a * (1 - holes(p) * (255 - HoleCoverage) / 255)));
            out[x] = qRgba(qRed(p) * a / 255, qGreen(p) * a / 255, qBlue(p) * a / 255, a);
            if (a >= InkCoverage) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            ink |= QRect(first, y, last - first + 1, 1);
    }

    fitted.scaled_ = QImage(GlyphModel::Size, GlyphModel::Size, QImage::Format_ARGB32_Premultiplied);
    fitted.scaled_.fill(Qt::transparent);
    if (ink.isEmpty())
        return fitted;
    const int side = std::max(ink.width(), ink.height());
    const QSize to(std::max(1, int(std::lround(double(GlyphModel::Size) * ink.width() / side))),
                   std::max(1, int(std::lround(double(GlyphModel::Size) * ink.height() / side))));
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage view(image.constScanLine(ink.top()) + ink.left() * 4, ink.width(), ink.height(), image.bytesPerLine(),
                      QImage::Format_ARGB32_Premultiplied);
    const QImage drawing = view.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&fitted.scaled_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage((GlyphModel::Size - to.width()) / 2, (GlyphModel::Size - to.height()) / 2, drawing);
    painter.end();
    std::array<double, 256> histogram{};
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x)
            histogram[std::size_t(qAlpha(fitted.scaled_.pixel(x, y)))] += 1;
    // With holes, between them and the shape; the shape's soft edge aside.
    fitted.threshold_ = holes ? (HoleCoverage + 255) / 2 : Otsu(histogram).threshold;
    return fitted;
}

GlyphModel FittedPicture::Glyph(int threshold, bool invert) const
{
    GlyphModel glyph;
    long long red = 0, green = 0, blue = 0, weight = 0;
    for (int y = 0; y < GlyphModel::Size; ++y) {
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const QRgb p = scaled_.pixel(x, y);
            if ((qAlpha(p) > threshold) == invert)
                continue;
            glyph.SetBit(x, y, true);
            // Blocks count alike, as an 18 x 18 picture's pixels do.
            const QRgb c = colours_.isNull() ? p : colours_.pixel(x, y);
            const int w = colours_.isNull() ? qAlpha(p) : 255;
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
            weight += w;
        }
    }
    if (invert && !seeThrough_)
        glyph.SetColourIndex(NearestColourIndex(qRed(background_), qGreen(background_), qBlue(background_)));
    else if (weight > 0)
    {
        // Rounded: a colour halfway between two levels, as #008000 is, must
        // not fall to the lower for a soft edge's premultiplied loss.
        const auto mean = [weight](long long sum) { return int((sum * 255 + weight / 2) / weight); };
        glyph.SetColourIndex(NearestColourIndex(mean(red), mean(green), mean(blue)));
    }
    return glyph;
}

} // namespace tessorin
