// SPDX-License-Identifier: MIT
// Draws the application icon from its glyph tag: an SVG and PNGs of the
// hicolor sizes. The glyph leaves its outer ring clear, so the inner 16 x 16
// pixels scale to every size by whole numbers.
// Usage: make_icons TAG OUTPUT_DIR NAME
#include "Colors.h"
#include "GlyphImage.h"
#include "GlyphTag.h"

#include <QDir>
#include <QFile>
#include <QImage>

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

QByteArray Svg(const GlyphModel& glyph)
{
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\" "
                     "shape-rendering=\"crispEdges\">\n  <g fill=\"" +
                     ToQColor(C64toColor(glyph.ColourIndex())).name().toLatin1() + "\">\n";
    for (int y = 0; y < Inner; ++y)
        for (int x = 0; x < Inner; ++x)
            if (glyph.Pixel(x + 1, y + 1))
                svg += "    <rect x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) +
                       "\" width=\"1\" height=\"1\"/>\n";
    return svg + "  </g>\n</svg>\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icons TAG OUTPUT_DIR NAME\n");
        return 2;
    }
    GlyphModel glyph;
    if (const auto message = SetGlyphFromCode(glyph, argv[1])) {
        std::fprintf(stderr, "make_icons: %s\n", message->c_str());
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        QDir().mkpath(dir);
        if (!Png(glyph, size).save(dir + "/" + name + ".png"))
            return 1;
    }
    QDir().mkpath(out + "/scalable/apps");
    QFile svg(out + "/scalable/apps/" + name + ".svg");
    if (!svg.open(QIODevice::WriteOnly) || svg.write(Svg(glyph)) < 0)
        return 1;
    return 0;
}
