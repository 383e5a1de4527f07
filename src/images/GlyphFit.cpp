// SPDX-License-Identifier: MIT
#include "GlyphFit.h"

#include "PictureChecks.h"
#include "PictureReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace tessorin {

namespace {

// Below this coverage a pixel belongs to the border that is trimmed: a
// JPEG's noise around a drawing is no drawing.
constexpr int InkCoverage = 32;
// Decoded smaller where the format does it cheaply: far more than 18
// pixels a side still averages well.
constexpr int CheapSide = 512;

// Otsu's threshold over the coverage: the split that best parts the two
// classes, the middle of them where several part them as well (a picture of
// two colours); 128 when there is nothing to part.
int Otsu(const QImage& scaled)
{
    std::array<int, 256> histogram{};
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            ++histogram[std::size_t(qAlpha(scaled.pixel(x, y)))];
    const double total = scaled.width() * scaled.height();
    double sum = 0;
    for (int i = 0; i < 256; ++i)
        sum += i * double(histogram[std::size_t(i)]);
    double below = 0, belowSum = 0, best = -1;
    int first = 128, last = 128;
    for (int t = 0; t < 256; ++t) {
        below += histogram[std::size_t(t)];
        belowSum += t * double(histogram[std::size_t(t)]);
        const double above = total - below;
        if (below == 0 || above == 0)
            continue;
        const double mean = belowSum / below - (sum - belowSum) / above;
        const double between = below * above * mean * mean;
        if (between > best * (1 + 1e-9)) {
            best = between;
            first = last = t;
        } else if (between >= best * (1 - 1e-9)) {
            last = t;
        }
    }
    return (first + last) / 2;
}

} // namespace

std::optional<FittedPicture> FittedPicture::From(const QByteArray& bytes, QString* error)
{
    const auto fail = [error](const QString& why) {
        *error = why;
        return std::nullopt;
    };
    const QString unreadable = UnreadablePicture();
    if (bytes.size() > PictureByteLimit || (LooksLikeSvg(bytes) && !SvgWithinBounds(bytes)))
        return fail(unreadable);
    QBuffer buffer;
    buffer.setData(WithoutPngTexts(bytes));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = PictureSize(reader);
    if (!size.isValid() || size.isEmpty())
        return fail(unreadable);
    // A JPEG decodes smaller at the cost of the smaller size; any other
    // format pays for every pixel it has, however small it is read.
    const bool scalable = reader.format() == "jpeg";
    if (std::max(size.width(), size.height()) > DecodeLimit && !scalable)
        return fail(SizeMessage(size));
    if (scalable && std::max(size.width(), size.height()) > CheapSide)
        reader.setScaledSize(size.scaled(CheapSide, CheapSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    if (CutShort(bytes, reader.format()))
        return fail(unreadable);
    QImage image = ReadWhole(reader);
    if (image.isNull())
        return fail(unreadable);
    return From(std::move(image));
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
    fitted.background_ = fitted.seeThrough_ ? 0 : EdgeColour(image);
    long long farthest = 0;
    if (!fitted.seeThrough_)
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x)
                farthest = std::max(farthest, Distance(line[x], fitted.background_));
        }

    // Coverage as alpha, the colour premultiplied by it; the drawing's box.
    QRect ink;
    const double reach = farthest > 0 ? std::sqrt(double(farthest)) : 1;
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* in = out;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            const QRgb p = in[x];
            const int a = fitted.seeThrough_ ? qAlpha(p)
                          : farthest > 0    ? int(std::lround(255 * std::sqrt(double(Distance(p, fitted.background_))) / reach))
                                            : 0;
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
    fitted.threshold_ = Otsu(fitted.scaled_);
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
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            weight += qAlpha(p);
        }
    }
    if (invert && !seeThrough_)
        glyph.SetColourIndex(NearestColourIndex(qRed(background_), qGreen(background_), qBlue(background_)));
    else if (weight > 0)
        glyph.SetColourIndex(NearestColourIndex(int(red * 255 / weight), int(green * 255 / weight), int(blue * 255 / weight)));
    return glyph;
}

} // namespace tessorin
