// SPDX-License-Identifier: MIT
// Pictures of any size fitted to a glyph, checked against glyphs drawn by
// hand: within a few pixels where the scaling rounds.
#include "Encoded.h"
#include "GlyphArt.h"
#include "Fitted.h"
#include "GlyphFit.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>

#include <gtest/gtest.h>

using namespace tessorin;

namespace {

// A black T on white, 512 x 512; its drawing 360 pixels a side, 20 to a
// glyph pixel, so it fits exactly.
QImage Logo()
{
    QImage logo(512, 512, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.fillRect(76, 76, 360, 80, Qt::black);
    painter.fillRect(216, 156, 80, 280, Qt::black);
    return logo;
}

const GlyphModel Tee = GlyphFromArt({
    "##################", "##################", "##################", "##################",
    ".......####.......", ".......####.......", ".......####.......", ".......####.......",
    ".......####.......", ".......####.......", ".......####.......", ".......####.......",
    ".......####.......", ".......####.......", ".......####.......", ".......####.......",
    ".......####.......", ".......####.......",
});

// A round face with two eyes on nothing, 80 x 80 (no multiple of 18), in
// gold.
QImage Emoji()
{
    QImage emoji(80, 80, QImage::Format_ARGB32);
    emoji.fill(Qt::transparent);
    QPainter painter(&emoji);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xD7, 0x00));
    painter.drawEllipse(QPointF(40, 40), 30, 30);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawEllipse(QRectF(24, 24, 10, 13));
    painter.drawEllipse(QRectF(46, 24, 10, 13));
    return emoji;
}

const GlyphModel Face = GlyphFromArt({
    "......######......",
    "....##########....",
    "...############...",
    "..##############..",
    ".################.",
    ".###..######..###.",
    "####..######..####",
    "####..######..####",
    "##################",
    "##################",
    "##################",
    "##################",
    ".################.",
    ".################.",
    "..##############..",
    "...############...",
    "....##########....",
    "......######......",
});

// Dark in the middle, fading to white at the edges: a photo's soft blot,
// 4000 x 3000, as a JPEG.
QImage Photo()
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QPainter painter(&photo);
    QRadialGradient blot(QPointF(2000, 1500), 1400);
    blot.setColorAt(0, QColor(20, 20, 90));
    blot.setColorAt(0.5, QColor(20, 20, 90));
    blot.setColorAt(0.52, Qt::white);
    painter.fillRect(photo.rect(), blot);
    return photo;
}

struct FitCase {
    const char* name;
    std::function<QByteArray()> picture;
    GlyphModel expected;
    int colour;
    int slack;  // pixels that may differ where the scaling rounds
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTest, LooksAsDrawn)
{
    const GlyphModel glyph = Fitted(GetParam().picture());
    EXPECT_LE(Differing(glyph, GetParam().expected), GetParam().slack) << ArtOf(glyph);
    EXPECT_EQ(glyph.ColourIndex(), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, FitTest,
    testing::Values(FitCase{"Logo", [] { return Encoded(Logo(), "png"); }, Tee, 0, 0},
                    FitCase{"Emoji", [] { return Encoded(Emoji(), "png"); }, Face, ColourIndexOf(3, 3, 0), 12},
                    FitCase{"Photo", [] { return Encoded(Photo(), "jpeg", 80); }, Disc, ColourIndexOf(0, 0, 1), 12}),
    [](const auto& info) { return std::string(info.param.name); });

// The threshold and Invert are the user's: nothing passes 255, everything
// drawn passes 0, and Invert swaps set and clear.
TEST(FitChoiceTest, ThresholdAndInvert)
{
    const QByteArray logo = Encoded(Logo(), "png");
    EXPECT_EQ(Fitted(logo, 255).SetCount(), 0);
    EXPECT_EQ(ArtOf(Fitted(logo, 0)), ArtOf(Tee)) << "a border trimmed away leaves nothing clear";
    GlyphModel inverted = Tee;
    inverted.Invert();
    EXPECT_EQ(ArtOf(Fitted(logo, -1, true)), ArtOf(inverted));
    EXPECT_EQ(Fitted(logo, -1, true).ColourIndex(), 63) << "the background's colour";
}

// A picture with nothing drawn on it fits as an empty glyph.
TEST(FitChoiceTest, NothingDrawn)
{
    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(Fitted(Encoded(blank, "png")).SetCount(), 0);
}

// Too large to decode whole is refused by its size before any pixel is
// read; a JPEG is decoded smaller instead.
TEST(FitBoundsTest, TheSizeComesFirst)
{
    QImage big(5000, 4100, QImage::Format_Mono);
    big.fill(1);
    QString error;
    EXPECT_FALSE(FittedPicture::From(Encoded(big, "png"), &error));
    EXPECT_EQ(error.toStdString(), "The picture is 5000 x 4100 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times");
    QImage wide(6000, 3000, QImage::Format_RGB32);
    wide.fill(Qt::white);
    QPainter(&wide).fillRect(1000, 500, 4000, 2000, Qt::black);
    const GlyphModel glyph = Fitted(Encoded(wide, "jpeg", 70));
    EXPECT_LE(Differing(glyph, GlyphFromArt({"", "", "", "", "##################", "##################",
                                             "##################", "##################", "##################",
                                             "##################", "##################", "##################",
                                             "##################"})),
              4)
        << ArtOf(glyph);
}

} // namespace
