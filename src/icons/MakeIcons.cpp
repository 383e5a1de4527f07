// SPDX-License-Identifier: MIT
// Draws the application icon from its glyph tag: an SVG and PNGs of the
// hicolor sizes. The glyph leaves its outer ring clear, so the inner 16 x 16
// pixels scale to every size by whole numbers. With --document, the icon of
// a glyph file instead: a page with a folded corner and the glyph on it.
// Usage: make_icons [--document] TAG OUTPUT_DIR NAME
#include "Colors.h"
#include "GlyphPicture.h"
#include "GlyphTag.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

using namespace tessorin;

namespace {

constexpr int Inner = 16;

// The inner pixels at a whole-number scale, without the clear outer ring.
QImage Png(const GlyphModel& glyph, int size)
{
    const int scale = size / Inner;
    return RenderGlyph(glyph, scale, false).copy(scale, scale, size, size);
}

// A unit square for each set pixel of the inner 16 x 16.
QByteArray InnerRects(const GlyphModel& glyph)
{
    QByteArray rects;
    for (int y = 0; y < Inner; ++y)
        for (int x = 0; x < Inner; ++x)
            if (glyph.Pixel(x + 1, y + 1))
                rects += "    <rect x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) +
                         "\" width=\"1\" height=\"1\"/>\n";
    return rects;
}

QByteArray Svg(const GlyphModel& glyph)
{
    const QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\" "
                           "shape-rendering=\"crispEdges\">\n  <g fill=\"" +
                           ToQColor(C64toColor(glyph.ColourIndex())).name().toLatin1() + "\">\n";
    return svg + InnerRects(glyph) + "  </g>\n</svg>\n";
}

// The page on a 16-unit square: its outline, and the corner folded over.
constexpr double PageLeft = 2.5, PageRight = 13.5, PageTop = 0.5, PageBottom = 15.5, Fold = 4;
// The glyph's inner 16 x 16 pixels, in a 9-unit square low on the page.
constexpr double MotifLeft = 3.5, MotifTop = 5, MotifSide = 9;

QPainterPath Page()
{
    QPainterPath page;
    page.moveTo(PageLeft, PageTop);
    page.lineTo(PageRight - Fold, PageTop);
    page.lineTo(PageRight, PageTop + Fold);
    page.lineTo(PageRight, PageBottom);
    page.lineTo(PageLeft, PageBottom);
    page.closeSubpath();
    return page;
}

QPainterPath Corner()
{
    QPainterPath corner;
    corner.moveTo(PageRight - Fold, PageTop);
    corner.lineTo(PageRight - Fold, PageTop + Fold);
    corner.lineTo(PageRight, PageTop + Fold);
    corner.closeSubpath();
    return corner;
}

QImage DocumentPng(const GlyphModel& glyph, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    painter.setPen(QPen(QColor(GridLineColour), 16.0 / size));
    painter.setBrush(QColor(0xfa, 0xfa, 0xfa));
    painter.drawPath(Page());
    painter.setBrush(QColor(0xd8, 0xd8, 0xd8));
    painter.drawPath(Corner());
    // Sharp where the motif has whole screen pixels for its own, smooth
    // where it is smaller than the glyph.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, size * MotifSide / 16 < Inner);
    painter.drawImage(QRectF(MotifLeft, MotifTop, MotifSide, MotifSide), Png(glyph, Inner));
    return image;
}

QByteArray DocumentSvg(const GlyphModel& glyph)
{
    const auto n = [](double v) { return QByteArray::number(v); };
    const QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">\n"
                     "  <path d=\"M" + n(PageLeft) + " " + n(PageTop) + " H" + n(PageRight - Fold) + " L" + n(PageRight) + " " +
                     n(PageTop + Fold) + " V" + n(PageBottom) + " H" + n(PageLeft) +
                     " Z\" fill=\"#fafafa\" stroke=\"#808080\" stroke-width=\"0.5\"/>\n"
                     "  <path d=\"M" + n(PageRight - Fold) + " " + n(PageTop) + " V" + n(PageTop + Fold) + " H" + n(PageRight) +
                     " Z\" fill=\"#d8d8d8\" stroke=\"#808080\" stroke-width=\"0.5\"/>\n"
                     "  <g transform=\"translate(" + n(MotifLeft) + " " + n(MotifTop) + ") scale(" + n(MotifSide / Inner) +
                     ")\" fill=\"" + ToQColor(C64toColor(glyph.ColourIndex())).name().toLatin1() +
                     "\" shape-rendering=\"crispEdges\">\n";
    return svg + InnerRects(glyph) + "  </g>\n</svg>\n";
}

} // namespace

int main(int argc, char* argv[])
{
    const bool document = argc == 5 && QByteArray(argv[1]) == "--document";
    if (argc != 4 && !document) {
        std::fprintf(stderr, "usage: make_icons [--document] TAG OUTPUT_DIR NAME\n");
        return 2;
    }
    char** args = argv + (document ? 2 : 1);
    GlyphModel glyph;
    if (const auto fault = SetGlyphFromCode(glyph, args[0])) {
        std::fprintf(stderr, "make_icons: %s\n", FaultMessage(*fault).c_str());
        return 1;
    }
    const QString out = QString::fromLocal8Bit(args[1]);
    const QString name = QString::fromLocal8Bit(args[2]);
    const QString context = document ? QStringLiteral("mimetypes") : QStringLiteral("apps");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/%3").arg(out).arg(size).arg(context);
        QDir().mkpath(dir);
        if (!(document ? DocumentPng(glyph, size) : Png(glyph, size)).save(dir + "/" + name + ".png"))
            return 1;
    }
    QDir().mkpath(out + "/scalable/" + context);
    QFile svg(out + "/scalable/" + context + "/" + name + ".svg");
    if (!svg.open(QIODevice::WriteOnly) || svg.write(document ? DocumentSvg(glyph) : Svg(glyph)) < 0)
        return 1;
    return 0;
}
