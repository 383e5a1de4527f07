// SPDX-License-Identifier: MIT
// Pictures as people draw them, made by ImageMagick or written by hand (see
// fixtures/README.md), each against the glyph a person sees in it.
#include "Fitted.h"
#include "GlyphArt.h"
#include "GlyphFit.h"
#include "GlyphTag.h"
#include "PictureReader.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

using namespace tessorin;

namespace {

// Fits stored pictures to glyphs and compares the results with art typed in by hand. The
// parameterised test takes a picture's name, its expected glyph, its colour and the allowed
// difference from one table. The tests after it reuse the same pictures to compare fits with one
// another, at a lower threshold, and with the exact read from GlyphFromPicture. A picture that
// cannot be opened is reported by name and yields empty bytes, so the test carries on with nothing
// to fit.
QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Clear pixels that no path of clear pixels joins to the edge.
int Holes(const GlyphModel& glyph)
{
    // One flag a pixel, row after row, set once a clear pixel is reached from the edge.
    std::vector<bool> outside(GlyphModel::Size * GlyphModel::Size);
    // A std::function, because the lambda has to call itself by name.
    std::function<void(int, int)> flood = [&](int x, int y) {
        // The bounds come first, as the index alone would not catch a step off the side: x = -1 in
        // row 1 gives 17, the last pixel of row 0.
        if (x < 0 || y < 0 || x >= GlyphModel::Size || y >= GlyphModel::Size || glyph.Pixel(x, y) ||
            outside[std::size_t(y * GlyphModel::Size + x)])
            return;
        // Marked before the calls below, or two clear neighbours would call each other without
        // end.
        outside[std::size_t(y * GlyphModel::Size + x)] = true;
        // Four directions, no diagonals: a clear pixel that touches the outside just at a corner
        // still counts as a hole.
        flood(x + 1, y), flood(x - 1, y), flood(x, y + 1), flood(x, y - 1);
    };
    // Starts from all four sides, since a drawing that reaches the edge can split the outside into
    // separate parts.
    for (int i = 0; i < GlyphModel::Size; ++i)
        flood(i, 0), flood(i, GlyphModel::Size - 1), flood(0, i), flood(GlyphModel::Size - 1, i);
    int holes = 0;
    // Counts pixels, not enclosed regions: Face below has two eyes and a mouth, yet gives 12 + 22
    // = 34.
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x)
            holes += !glyph.Pixel(x, y) && !outside[std::size_t(y * GlyphModel::Size + x)];
    return holes;
}

const GlyphModel Face = GlyphFromArt({
    ".......####.......",
    "....##########....",
    "...############...",
    "..##############..",
    ".################.",
    ".####..####..####.",
    ".####..####..####.",
    "#####..####..#####",
    "##################",
    "##################",
    "##################",
    ".####........####.",
    ".####........####.",
    ".#####......#####.",
    "..##############..",
    "...############...",
    "....##########....",
    ".......####.......",
});

// The clear pixels inside are cut off from the four clear corners, so Holes gives 73 for this art.
const GlyphModel Badge = GlyphFromArt({
    "..##############..",
    ".################.",
    "##################",
    "########....######",
    "#####.........####",
    "####.....##...####",
    "####...###########",
    "####...###########",
    "###...############",
    "###...####....####",
    "###....###....####",
    "####...#####..####",
    "####....###...####",
    "#####.........####",
    "######.......#####",
    "##################",
    ".################.",
    "..##############..",
});

// Spans all 18 columns but just rows 4 to 15, so a fit that stretched width and height separately
// would not match. Three JPEGs are held to it.
const GlyphModel Scene = GlyphFromArt({
    "..................",
    "..................",
    "..................",
    "..................",
    "............###...",
    "............###...",
    "............###...",
    "..................",
    "..................",
    "..................",
    "..................",
    "...##########.....",
    "###############...",
    "#################.",
    "##################",
    "##################",
    "..................",
    "..................",
});

const GlyphModel House = GlyphFromArt({
    "........##........",
    ".......####.......",
    "......######......",
    ".....########.....",
    "....##########....",
    "...############...",
    "..##############..",
    ".################.",
    "...############...",
    "...############...",
    "...############...",
    "...############...",
    "...############...",
    "...############...",
    "...############...",
    "...############...",
    "...############...",
    "...############...",
});

// The drawing is 18 wide and 17 high; the one spare row lies at the bottom.
const GlyphModel Heart = GlyphFromArt({
    "...###......###...",
    ".#######..#######.",
    ".################.",
    "##################",
    "##################",
    "##################",
    "##################",
    "##################",
    ".################.",
    ".################.",
    "..##############..",
    "...############...",
    "....##########....",
    ".....########.....",
    "......######......",
    ".......####.......",
    "........##........",
    "..................",
});

const GlyphModel Diamond = GlyphFromArt({
    "..................",
    "........##........",
    ".......####.......",
    "......######......",
    ".....########.....",
    "....##########....",
    "...############...",
    "..##############..",
    ".################.",
    ".################.",
    "..##############..",
    "...############...",
    "....##########....",
    ".....########.....",
    "......######......",
    ".......####.......",
    "........##........",
    "..................",
});

const GlyphModel Ring = GlyphFromArt({
    "......######......",
    "....##########....",
    "...###..##..###...",
    "..##....##....##..",
    ".##.....##.....##.",
    ".##.....##.....##.",
    "##......##......##",
    "##......##......##",
    "##......##......##",
    "##......##......##",
    "##......##......##",
    "##......##......##",
    ".##.....##.....##.",
    ".##.....##.....##.",
    "..##....##....##..",
    "...###..##..###...",
    "....##########....",
    "......######......",
});

const GlyphModel Letter = GlyphFromArt({
    "......######......",
    "......######......",
    ".....########.....",
    ".....########.....",
    ".....########.....",
    "....####..####....",
    "....####..####....",
    "....####..####....",
    "...####....####...",
    "...####....####...",
    "..#####....#####..",
    "..##############..",
    "..##############..",
    ".################.",
    ".####........####.",
    ".####........####.",
    "#####........#####",
    "..................",
});

// Off centre, with one clear column on the left and two on the right. Its case allows no differing
// pixel, so a fit that trimmed, centred or enlarged the drawing would fail.
const GlyphModel Arrow = GlyphFromArt({
    "..................",
    "........#.........",
    ".......###........",
    "......#####.......",
    ".....#######......",
    "....#########.....",
    "...###########....",
    "..#############...",
    ".###############..",
    ".....#######......",
    ".....#######......",
    ".....#######......",
    ".....#######......",
    ".....#######......",
    ".....#######......",
    ".....#######......",
    ".....#######......",
    "..................",
});

struct DrawnCase {
    const char* file;
    // A reference, so it must name a glyph that outlives the tests, such as the constants here. A
    // glyph built inside a table row would be gone by the time the test runs.
    const GlyphModel& expected;
    int colour;  // -1: a photo's mix, not told
    int slack;   // pixels that may differ where a font or a scaling rounds
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of DrawnCase;
// without it a failing case is printed as raw bytes.
void PrintTo(const DrawnCase& c, std::ostream* os) { *os << c.file; }

// The table's cases run under the suite name Fixtures/DrawnPictureTest, which keeps them apart
// from the plain TESTs below that use the bare name.
class DrawnPictureTest : public testing::TestWithParam<DrawnCase> {};

TEST_P(DrawnPictureTest, FitsAsSeen)
{
    const GlyphModel glyph = Fitted(Fixture(GetParam().file));
    // Slack covers set and clear pixels, not colour, which is compared exactly below.
    EXPECT_LE(Differing(glyph, GetParam().expected), GetParam().slack) << ArtOf(glyph);
    if (GetParam().colour >= 0) {
        EXPECT_EQ(glyph.ColourIndex(), GetParam().colour);
    }
}

// Colours are given as levels 0 to 3 for red, green and blue, 85 apart, so (3, 2, 0) stands for
// 255, 170, 0.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, DrawnPictureTest,
    testing::Values(DrawnCase{"imagemagick-face.png", Face, ColourIndexOf(3, 2, 0), 2},
                    DrawnCase{"imagemagick-badge-g.png", Badge, ColourIndexOf(1, 2, 1), 2},
                    DrawnCase{"imagemagick-scene-q70.jpg", Scene, -1, 2},
                    DrawnCase{"imagemagick-scene-q85.jpg", Scene, -1, 2},
                    DrawnCase{"imagemagick-scene-q95.jpg", Scene, -1, 2},
                    DrawnCase{"svg-viewbox-only.svg", House, ColourIndexOf(0, 1, 2), 2},
                    DrawnCase{"svg-curves.svg", Heart, ColourIndexOf(2, 0, 0), 2},
                    DrawnCase{"svg-transform.svg", Diamond, ColourIndexOf(0, 2, 0), 2},
                    DrawnCase{"svg-gradient.svg", Disc, ColourIndexOf(3, 2, 0), 2},
                    DrawnCase{"svg-stroke.svg", Ring, ColourIndexOf(0, 0, 0), 2},
                    DrawnCase{"svg-text.svg", Letter, ColourIndexOf(0, 0, 2), 4},
                    DrawnCase{"imagemagick-arrow-3x.jpg", Arrow, ColourIndexOf(2, 0, 0), 0}),
    [](const auto& info) {
        // GoogleTest takes just letters, digits and underscores here, and names must be unique:
        // svg-text.svg becomes svg_text_svg, so files that differ in punctuation alone would
        // clash.
        std::string name = info.param.file;
        // The cast matters because std::isalnum is undefined for a negative char.
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// A see-through picture's inside is kept as holes, and a low threshold
// still gives its plain silhouette.
TEST(DrawnPictureTest, DetailInsideIsHolesAboveTheSilhouette)
{
    for (const char* file : {"imagemagick-face.png", "imagemagick-badge-g.png"}) {
        const QByteArray bytes = Fixture(file);
        EXPECT_GT(Holes(Fitted(bytes)), 10) << file;
        // Lowering the threshold sets more pixels, so the fainter detail inside fills up while the
        // clear surroundings stay clear.
        const GlyphModel silhouette = Fitted(bytes, 32);
        EXPECT_EQ(Holes(silhouette), 0) << file << "\n" << ArtOf(silhouette);
    }
    EXPECT_EQ(Holes(Fitted(Fixture("svg-gradient.svg"))), 0) << "a gradient is one thing, not two";
}

// The same scene at JPEG qualities 70 to 95 gives the same glyph, or one
// within two pixels.
TEST(DrawnPictureTest, AScenesQualityMovesNoMoreThanTwoPixels)
{
    // The table alone would let two qualities lie four pixels apart, each being two away from the
    // art. Here the others are measured against quality 70, though not against each other.
    const GlyphModel q70 = Fitted(Fixture("imagemagick-scene-q70.jpg"));
    for (const char* file : {"imagemagick-scene-q85.jpg", "imagemagick-scene-q95.jpg"})
        EXPECT_LE(Differing(Fitted(Fixture(file)), q70), 2) << file;
}

// An enlargement, lossy or not, reads as the glyph it enlarges, and the fit
// of any picture whose sides are one multiple of 18 is that same glyph.
TEST(EnlargementFitTest, TheFitIsTheExactRead)
{
    const QByteArray jpeg = Fixture("imagemagick-arrow-3x.jpg");
    const ImageGlyph exact = GlyphFromPicture(jpeg);
    // An assertion that stops the test, as the glyph is dereferenced below.
    ASSERT_TRUE(exact.glyph) << exact.error.toStdString();
    const ImageGlyph original = GlyphFromPicture(Fixture("imagemagick-arrow.png"));
    ASSERT_TRUE(original.glyph);
    EXPECT_EQ(MakeCode(*exact.glyph), MakeCode(*original.glyph));
    // Ties the result to the hand-drawn art; two reads that were wrong in the same way would still
    // agree with each other.
    EXPECT_EQ(ArtOf(*exact.glyph), ArtOf(Arrow));
    for (const char* file : {"imagemagick-arrow-3x.jpg", "imagemagick-arrow.png", "gimp-save-ring.jpg", "gimp-save-heart.png"}) {
        const QByteArray bytes = Fixture(file);
        const ImageGlyph read = GlyphFromPicture(bytes);
        ASSERT_TRUE(read.glyph) << file;
        // The same bytes go through both routes, and no slack is given: a picture that can be read
        // exactly must not be rescaled by the fit.
        EXPECT_EQ(MakeCode(Fitted(bytes)), MakeCode(*read.glyph)) << file;
    }
}

} // namespace
