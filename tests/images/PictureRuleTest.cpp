// SPDX-License-Identifier: MIT
// Pictures as other programs make them read as the glyphs they show, and
// pictures that cannot be read whole are refused.
#include "Encoded.h"
#include "GlyphArt.h"
#include "GlyphFit.h"
#include "PictureReader.h"
#include "GlyphPicture.h"
#include "GlyphTag.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <random>

using namespace tessorin;

namespace {

// Checks that pictures turn into the right glyph or are refused with the right message. Fixture
// files and pictures built in memory go as bytes into GlyphFromPicture, and some also into
// FittedPicture::From, and the result is compared with a glyph drawn here as text. Shape is
// compared through ArtOf and colour through ColourIndex, since the art holds no colour. The tests
// share only the three shapes below, the fixture directory and the helpers that draw or corrupt
// pictures, so they can run in any order. Accepted glyphs are checked for presence before they are
// dereferenced.
const GlyphModel Ring = GlyphFromArt({
    "..................",
    "......######......",
    "....##......##....",
    "...#..........#...",
    "..#............#..",
    "..#....####....#..",
    ".#....#....#....#.",
    ".#...#......#...#.",
    ".#...#......#...#.",
    ".#...#......#...#.",
    ".#...#......#...#.",
    ".#....#....#....#.",
    "..#....####....#..",
    "..#............#..",
    "...#..........#...",
    "....##......##....",
    "......######......",
});

// No mirror image or quarter turn of this shape equals it, so a picture read flipped or rotated
// fails. It also touches all four sides, with 24 of the 68 edge pixels set, which is still under
// half: the edge remains mostly background.
const GlyphModel Corner = GlyphFromArt({
    "#########.........",
    "#.................",
    "#.................",
    "#.................",
    "#.....#...........",
    "#......#..........",
    "#.......#.........",
    "#........#........",
    "#.........#.......",
    "..........#.......",
    ".........#........",
    "........#.........",
    ".......#..........",
    "......#...........",
    ".................#",
    "................##",
    "...............###",
    "..............####",
});

// Only 15 rows are drawn; rows 15 to 17 stay clear. The shape touches no side, so its whole edge
// is background although its inside is solid.
const GlyphModel Heart = GlyphFromArt({
    "..................",
    "..................",
    "...####....####...",
    "..######..######..",
    ".################.",
    ".################.",
    ".################.",
    ".################.",
    "..##############..",
    "...############...",
    "....##########....",
    ".....########.....",
    "......######......",
    ".......####.......",
    "........##........",
});

// An index packs three levels of 0 to 3, two bits each, red highest and blue lowest. So 3 is blue
// alone at its top level, and 32 is 2 * 16, red at level 2 with no green or blue.
constexpr int Black = 0, Blue = 3, DarkRed = 32;  // the heart is #C81E1E

// The glyph carries both expectations, the shape and the colour index, so one shape serves several
// files through Coloured.
struct Fixture {
    const char* file;
    GlyphModel glyph;
};

// gtest finds this by argument lookup; without it a failing case would be printed as the raw bytes
// of the struct.
void PrintTo(const Fixture& f, std::ostream* os) { *os << f.file; }

class ForeignFixtureTest : public testing::TestWithParam<Fixture> {};

TEST_P(ForeignFixtureTest, ReadsAsDrawn)
{
    // FIXTURES has to be defined by the build as a string literal, because it is joined to the
    // slash at compile time.
    QFile file(QStringLiteral(FIXTURES "/") + GetParam().file);
    // An assertion, not an expectation: an unopened file would give no bytes, and the failure
    // would then look like one of the picture reader.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().file;
    const ImageGlyph read = GlyphFromPicture(file.readAll());
    ASSERT_TRUE(read.glyph) << read.error.toStdString();
    EXPECT_EQ(ArtOf(*read.glyph), ArtOf(GetParam().glyph));
    EXPECT_EQ(read.glyph->ColourIndex(), GetParam().glyph.ColourIndex());
}

// The same few shapes come back through different encodings: palette, grey, 16-bit, interlaced,
// alpha, and the lossy JPEG. Each must give the exact shape and index, so a loss in any one
// decoding path shows up under its own file name.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ForeignFixtureTest,
    testing::Values(Fixture{"kolourpaint-clip-ring.png", Coloured(Ring, Black)},
                    Fixture{"kolourpaint-clip-corner.png", Coloured(Corner, Black)},
                    Fixture{"kolourpaint-clip-heart.png", Coloured(Heart, DarkRed)},
                    Fixture{"kolourpaint-save-ring.png", Coloured(Ring, Black)},
                    Fixture{"kolourpaint-save-heart.png", Coloured(Heart, DarkRed)},
                    Fixture{"gimp-clip-ring.png", Coloured(Ring, Black)},
                    Fixture{"gimp-clip-corner.png", Coloured(Corner, Black)},
                    Fixture{"gimp-clip-heart.png", Coloured(Heart, DarkRed)},
                    Fixture{"gimp-clip-ring-alpha.png", Coloured(Ring, Blue)},
                    Fixture{"gimp-save-ring-grey.png", Coloured(Ring, Black)},
                    Fixture{"gimp-save-ring-alpha.png", Coloured(Ring, Blue)},
                    Fixture{"gimp-save-corner.png", Coloured(Corner, Black)},
                    Fixture{"gimp-save-corner-16bit.png", Coloured(Corner, Black)},
                    Fixture{"gimp-save-corner.bmp", Coloured(Corner, Black)},
                    Fixture{"gimp-save-heart.png", Coloured(Heart, DarkRed)},
                    Fixture{"gimp-save-heart-palette.png", Coloured(Heart, DarkRed)},
                    Fixture{"gimp-save-heart-interlaced.png", Coloured(Heart, DarkRed)},
                    Fixture{"gimp-save-heart.gif", Coloured(Heart, DarkRed)},
                    Fixture{"gimp-save-ring.jpg", Coloured(Ring, Black)}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a case name, and the names must
        // differ. The extension is kept for that reason: gimp-save-heart.png and
        // gimp-save-heart.gif become gimp_save_heart_png and gimp_save_heart_gif.
        std::string name = info.param.file;
        // The cast below matters because isalnum is undefined for negative values other than EOF,
        // which a plain char may hold.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Pictures from other programs as a reader may get them: whole, with bytes
// after their end, cut short, or run-length, by fixture, the bytes kept
// (a fraction of them, or all) and those put after, and what comes of them,
// read or fitted alike: the glyph drawn, or the picture message.
struct BytesCase {
    const char* name;
    const char* file;
    double kept;  // of the file's bytes
    QByteArray after;
    std::optional<GlyphModel> glyph;  // none: refused
};

void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }

class PictureBytesTest : public testing::TestWithParam<BytesCase> {};

TEST_P(PictureBytesTest, ReadOnlyFromBytesThatAreThere)
{
    QFile file(QStringLiteral(FIXTURES "/") + GetParam().file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().file;
    const QByteArray whole = file.readAll();
    // The product is cut down to a whole number of bytes, so a fraction never keeps more than its
    // share; 1 keeps the entire file. The extra bytes are added after the cut, which lets a case
    // put a false ending on a shortened file.
    const QByteArray bytes = whole.left(qsizetype(whole.size() * GetParam().kept)) + GetParam().after;
    const ImageGlyph read = GlyphFromPicture(bytes);
    QString error;
    // The same bytes go through the second way in, so that a damaged picture cannot be refused by
    // one and taken by the other.
    const std::optional<FittedPicture> fitted = FittedPicture::From(bytes, &error);
    if (!GetParam().glyph) {
        EXPECT_FALSE(read.glyph);
        EXPECT_EQ(read.error.toStdString(), "Not a picture that can be read");
        EXPECT_FALSE(fitted);
        EXPECT_EQ(error.toStdString(), "Not a picture that can be read");
        // The lines below dereference the expected glyph, which a refused case does not have.
        return;
    }
    ASSERT_TRUE(read.glyph) << read.error.toStdString();
    EXPECT_EQ(ArtOf(*read.glyph), ArtOf(*GetParam().glyph));
    EXPECT_EQ(read.glyph->ColourIndex(), GetParam().glyph->ColourIndex());
    EXPECT_TRUE(fitted) << error.toStdString();
}

// The cuts leave the header in place, so the stated size still looks right while pixels are
// missing. The run-length BMP is refused even when whole. The shortened GIF gets a semicolon, the
// GIF trailer byte, so looking at the last byte alone would not expose the cut. Zeros after a
// complete JPEG or GIF do no harm.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, PictureBytesTest,
    testing::Values(
        BytesCase{"Os2Header", "imagemagick-heart-os2.bmp", 1, {}, Coloured(Heart, DarkRed)},
        BytesCase{"Os2HeaderCutTo300", "imagemagick-heart-os2.bmp", 300.0 / 1706, {}, std::nullopt},
        BytesCase{"TopDown", "imagemagick-heart-topdown.bmp", 1, {}, Coloured(Heart, DarkRed)},
        BytesCase{"TopDownCut", "imagemagick-heart-topdown.bmp", 0.5, {}, std::nullopt},
        BytesCase{"EightBitsCutTo900", "imagemagick-gradient-8bit.bmp", 900.0 / 1438, {}, std::nullopt},
        BytesCase{"RunLength", "imagemagick-heart-rle8.bmp", 1, {}, std::nullopt},
        BytesCase{"RunLengthCut", "imagemagick-heart-rle8.bmp", 0.9, {}, std::nullopt},
        BytesCase{"RunLengthOnlyItsEnd", "imagemagick-heart-rle8-only-end.bmp", 1, {}, std::nullopt},
        BytesCase{"JpegCutTo75", "gimp-save-ring.jpg", 0.75, {}, std::nullopt},
        BytesCase{"JpegCutTo90", "gimp-save-ring.jpg", 0.90, {}, std::nullopt},
        BytesCase{"JpegCutTo97", "gimp-save-ring.jpg", 0.97, {}, std::nullopt},
        BytesCase{"JpegWithBytesAfter", "gimp-save-ring.jpg", 1, QByteArray(100, '\0'), Coloured(Ring, Black)},
        BytesCase{"GifCutEndingInItsTrailer", "gimp-save-heart.gif", 0.66, ";", std::nullopt},
        BytesCase{"GifWithZerosAfter", "gimp-save-heart.gif", 1, QByteArray(10, '\0'), Coloured(Heart, DarkRed)}),
    [](const auto& info) { return std::string(info.param.name); });

QColor ColourOf(const GlyphModel& glyph)
{
    // RgbValue keeps red in its lowest byte, the reverse of Qt's order: 0x123456 becomes red 0x56,
    // green 0x34 and blue 0x12. Swapping the shifts would exchange red and blue in every drawn
    // picture.
    const RgbValue v = C64toColor(glyph.ColourIndex());
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The glyph drawn as another program would: set pixels in its colour on
// `clear`, with no tag beside it.
QImage Drawn(const GlyphModel& glyph, QColor clear, int setAlpha = 255)
{
    // A new QImage holds undefined pixels, so the loop writes every one of them. ARGB32 stores
    // colour apart from alpha, so a half-opaque pixel keeps its full colour values.
    QImage image(18, 18, QImage::Format_ARGB32);
    QColor set = ColourOf(glyph);
    set.setAlpha(setAlpha);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            image.setPixelColor(x, y, glyph.Pixel(x, y) ? set : clear);
    return image;
}

// Counts set pixels on the border, corners once each. The border has 4 * 18 - 4 = 68 pixels, so 34
// is exactly half, the figure the edge tests below turn on.
int SetOnTheEdge(const GlyphModel& glyph)
{
    int count = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            count += (x == 0 || y == 0 || x == 17 || y == 17) && glyph.Pixel(x, y);
    return count;
}

// Five chosen glyphs followed by 40 random ones. The chosen ones hold the awkward cases: a white
// drawing, a single pixel in a corner and a glyph with every pixel set. Tests for which one of
// these makes no sense skip it themselves.
std::vector<GlyphModel> Glyphs()
{
    std::vector<GlyphModel> glyphs = {Coloured(Ring, Black), Coloured(Corner, 63), Coloured(Heart, DarkRed),
                                      Coloured(GlyphFromArt({"#"}), ColourIndexOf(3, 0, 0)), Full(ColourIndexOf(0, 2, 1))};
    // A fixed seed gives the same glyphs in each run, so a failure can be repeated.
    std::mt19937 random(2027);
    for (int i = 0; i < 40; ++i) {
        GlyphModel glyph;
        for (int y = 0; y < GlyphModel::Size; ++y)
            glyph.SetRow(y, random());
        glyph.SetColourIndex(static_cast<int>(random() % 64));
        glyphs.push_back(glyph);
    }
    return glyphs;
}

// The parameter is the name of the picture format, handed to Encoded as it stands.
class RuleTest : public testing::TestWithParam<const char*> {};

// A see-through picture is set where it is at least half opaque.
TEST(AlphaRuleTest, HalfOpaqueIsSet)
{
    for (const GlyphModel& glyph : Glyphs()) {
        if (glyph.SetCount() == GlyphModel::Size * GlyphModel::Size)
            continue;  // nothing in it is see-through
        // The second pair brackets the threshold as closely as eight bits allow: 128 of 255 is
        // just over half and must be set, 127 is just under and must be clear. Its clear pixels
        // are white and not fully transparent, so treating any visible pixel as set would fail.
        for (const auto& [setAlpha, clear] : {std::pair{255, QColor(0, 0, 0, 0)}, std::pair{128, QColor(255, 255, 255, 127)}}) {
            const ImageGlyph read = GlyphFromPicture(Encoded(Drawn(glyph, clear, setAlpha), "png"));
            ASSERT_TRUE(read.glyph) << read.error.toStdString();
            EXPECT_EQ(ArtOf(*read.glyph), ArtOf(glyph)) << setAlpha;
            // Colour is checked only for fully opaque drawings; at alpha 128 the shape alone is
            // fixed by this test. A glyph without set pixels has no colour to show in the picture.
            if (glyph.SetCount() > 0 && setAlpha == 255) {
                EXPECT_EQ(read.glyph->ColourIndex(), glyph.ColourIndex());
            }
        }
    }
}

// An opaque picture of two colours is read exactly, whichever colour its
// edge mostly has being the background; enlarged exactly, it reads the same.
TEST_P(RuleTest, OpaqueByTheEdge)
{
    for (const GlyphModel& glyph : Glyphs()) {
        // With more than 34 of the 68 edge pixels set, the drawing's colour would win as
        // background and the glyph would come back inverted. At exactly 34 the lighter colour
        // decides, which the next test covers.
        if (SetOnTheEdge(glyph) >= 34)
            continue;  // there the drawing is the background
        // A white drawing on white would be a picture of one colour, so index 63 gets a black
        // ground.
        const QColor clear = glyph.ColourIndex() == 63 ? QColor(0, 0, 0) : QColor(255, 255, 255);
        // RGB32 has no alpha, which makes sure the edge decides and not the transparency.
        const QImage image = Drawn(glyph, clear).convertToFormat(QImage::Format_RGB32);
        // 64 is the largest enlargement accepted. QImage::scaled uses nearest-neighbour sampling
        // unless told otherwise, so each pixel becomes an even block with no blended colours at
        // its borders.
        for (int scale : {1, 2, 12, 64}) {
            const ImageGlyph read = GlyphFromPicture(Encoded(image.scaled(18 * scale, 18 * scale), GetParam()));
            ASSERT_TRUE(read.glyph) << scale << ": " << read.error.toStdString();
            EXPECT_EQ(ArtOf(*read.glyph), ArtOf(glyph)) << scale;
            EXPECT_EQ(read.glyph->ColourIndex(), glyph.ColourIndex()) << scale;
        }
    }
}

// An edge split exactly in two, 34 pixels each way, takes the lighter
// colour for the background, whichever side it is on and whichever of the
// two a reader meets first.
TEST_P(RuleTest, AnEvenEdgeTakesTheLighterForBackground)
{
    const int dark = ColourIndexOf(0, 0, 2), light = ColourIndexOf(3, 3, 1);
    for (const bool darkLeft : {true, false}) {
        GlyphModel expected;
        QImage image(18, 18, QImage::Format_RGB32);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) {
                // With darkLeft, columns 0 to 8 are dark; without it, columns 9 to 17 are. The top
                // left pixel therefore changes colour between the two rounds, and a reader that
                // favours the first colour it meets fails one of them.
                const bool isDark = (x < 9) == darkLeft;
                expected.SetBit(x, y, isDark);
                image.setPixelColor(x, y, ColourOf(Full(isDark ? dark : light)));
            }
        // The lighter colour is the background, so the dark half is the drawing and gives the
        // glyph its colour.
        expected.SetColourIndex(dark);
        int darkEdge = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                darkEdge += (x == 0 || y == 0 || x == 17 || y == 17) && expected.Pixel(x, y);
        // Guards the setup: one side column of 18 plus 8 more pixels in each of the top and bottom
        // rows is 34. Were the split uneven, the test would pass by majority and prove nothing
        // about ties.
        ASSERT_EQ(darkEdge, 34);
        const ImageGlyph read = GlyphFromPicture(Encoded(image, GetParam()));
        ASSERT_TRUE(read.glyph) << read.error.toStdString();
        EXPECT_EQ(ArtOf(*read.glyph), ArtOf(expected)) << (darkLeft ? "dark on the left" : "dark on the right");
        EXPECT_EQ(read.glyph->ColourIndex(), dark);
    }
}

// These three formats keep every pixel exactly, which the comparisons of shape and colour depend
// on.
INSTANTIATE_TEST_SUITE_P(Formats, RuleTest, testing::Values("png", "bmp", "ppm"),
                         [](const auto& info) { return std::string(info.param); });

// What the writers write reads back through every enlargement.
TEST(EnlargementTest, CarriedTagsAtEveryScale)
{
    // The list comes from the writer itself, so a format added there is tested here without a
    // change.
    for (const std::string& format : PictureFormats()) {
        // No glyph is skipped here, not even the full one or those with crowded edges. The edge
        // rule would read those inverted, so the reader has to get them right by other means.
        for (const GlyphModel& glyph : Glyphs()) {
            for (int scale : {2, 12}) {
                QString error;
                const auto bytes = WritePicture({{{0, 0}, glyph}}, {18 * scale, 18 * scale}, scale, false, format, &error);
                ASSERT_TRUE(bytes) << error.toStdString();
                const ImageGlyph read = GlyphFromPicture(*bytes);
                ASSERT_TRUE(read.glyph) << format << " " << scale << ": " << read.error.toStdString();
                // The tag holds the colour and every pixel, so one string comparison covers both.
                EXPECT_EQ(MakeCode(*read.glyph), MakeCode(glyph)) << format << " " << scale;
            }
        }
    }
}

TEST(EnlargementTest, OtherSizesKeepTheMessage)
{
    const QImage ring = Drawn(Coloured(Ring, Black), Qt::white).convertToFormat(QImage::Format_RGB32);
    QImage uneven = ring.scaled(36, 36);
    // Pixel (0, 0) of the ring is clear, so its 2 x 2 block now has three white pixels and one
    // black. The size is a valid multiple, yet the picture is no exact enlargement and gets the
    // same message.
    uneven.setPixelColor(1, 1, Qt::black);  // a block of two colours
    // The others fail by size: 65 times is one step past the limit, 36 x 54 is twice one way and
    // three times the other, and 17 and 19 lie on either side of 18.
    const std::pair<QImage, const char*> cases[] = {
        {uneven, "The picture is 36 x 36 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times"},
        {ring.scaled(18 * 65, 18 * 65), "The picture is 1170 x 1170 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times"},
        {ring.scaled(36, 54), "The picture is 36 x 54 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times"},
        {ring.scaled(17, 18), "The picture is 17 x 18 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times"},
        {ring.scaled(19, 19), "The picture is 19 x 19 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times"},
    };
    for (const auto& [image, message] : cases)
        EXPECT_EQ(GlyphFromPicture(Encoded(image, "png")).error.toStdString(), message);
}

// One pixel off in either direction, in every format, is told by its size.
TEST(SizeTest, OnePixelOffIsTold)
{
    // Each side is varied alone, so a check of only one side, or a message with width and height
    // exchanged, is caught.
    for (const QSize size : {QSize(17, 18), QSize(18, 17), QSize(19, 18), QSize(18, 19)}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString message = QStringLiteral("The picture is %1 x %2 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times").arg(size.width()).arg(size.height());
        std::vector<std::pair<std::string, QByteArray>> pictures;
        // XBM holds one bit per pixel, so its picture is made monochrome first. The comparison
        // goes through std::string because two char pointers would compare addresses and not text.
        for (const char* format : {"png", "bmp", "ppm", "xbm", "jpeg"})
            pictures.emplace_back(format, Encoded(format == std::string("xbm") ? image.convertToFormat(QImage::Format_Mono) : image, format));
        // The SVG is written by hand, with no shapes in it: its declared size alone must bring the
        // message.
        pictures.emplace_back("svg", QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\"></svg>")
                                         .arg(size.width()).arg(size.height()).toLatin1());
        for (const auto& [format, bytes] : pictures) {
            const ImageGlyph read = GlyphFromPicture(bytes);
            EXPECT_EQ(read.error, message) << format;
            // The flag lets a caller tell a wrong size from an unreadable picture without
            // comparing message texts.
            EXPECT_TRUE(read.wrongSize) << format;
        }
    }
}

// Rectangles of an SVG cover every cell they span, at any place, and at the
// picture's scale.
TEST(SvgTest, RectanglesCoverTheirCells)
{
    // The first rectangle starts at column 2, row 3 and is 4 wide and 5 high, so it covers columns
    // 2 to 5 and rows 3 to 7. The second is the single cell in the last column and row, where a
    // bound off by one would lose it.
    const GlyphModel expected = GlyphFromArt({"", "", "", "..####", "..####", "..####", "..####", "..####",
                                              "", "", "", "", "", "", "", "", "", ".................#"});
    for (const int scale : {1, 2, 3}) {
        // Multiplies every coordinate along with the picture's size: at scale 3 the first
        // rectangle is 12 x 15 at (6, 9) in a picture of 54 x 54, and still covers the same cells.
        const auto n = [scale](int v) { return QString::number(v * scale); };
        const QByteArray svg = ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(18) + "\" height=\"" + n(18) + "\">"
                                "<rect x=\"" + n(2) + "\" y=\"" + n(3) + "\" width=\"" + n(4) + "\" height=\"" + n(5) +
                                "\" fill=\"#000000\"/><rect x=\"" + n(17) + "\" y=\"" + n(17) + "\" width=\"" + n(1) +
                                "\" height=\"" + n(1) + "\" fill=\"#000000\"/></svg>").toLatin1();
        const ImageGlyph read = GlyphFromPicture(svg);
        ASSERT_TRUE(read.glyph) << scale << ": " << read.error.toStdString();
        EXPECT_EQ(ArtOf(*read.glyph), ArtOf(expected)) << scale;
    }
}

// A one-rectangle SVG glyph whose rectangle has `count` attributes.
QByteArray ManyAttributes(int count)
{
    QByteArray extra;
    // Starts at 5 because the rectangle already has x, y, width, height and fill. A count of 40
    // adds d5 to d39, 35 more. The numbers keep the names distinct, since XML does not allow an
    // attribute twice on one element.
    for (int i = 5; i < count; ++i)
        extra += " d" + QByteArray::number(i) + "=\"1\"";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"18\" height=\"18\">"
           "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"" + extra + "/></svg>";
}

// Entities that grow tenfold at each level, ending in a title of 10^9 bytes.
QByteArray BillionLaughs()
{
    // Each level names the one below ten times: l0 is 3 bytes, l1 30, l2 300, and l9 3 * 10^9. The
    // document itself stays under a kilobyte, so a limit on its length cannot stop it.
    QByteArray doctype = "<!DOCTYPE svg [<!ENTITY l0 \"lol\">";
    for (int level = 1; level <= 9; ++level)
        doctype += "<!ENTITY l" + QByteArray::number(level) + " \"" +
                   ("&l" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
    return doctype + "]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"18\" height=\"18\"><title>&l9;</title></svg>";
}

// A picture that would be read in part, or that claims no size, is
// refused whole, as is one too large to be a glyph's.
TEST(RefusedPictureTest, ShortOrSizelessOrHuge)
{
    const QImage ring = Drawn(Coloured(Ring, Black), Qt::white).convertToFormat(QImage::Format_RGB32);
    const QByteArray bmp = Encoded(ring, "bmp");
    QByteArray offsetPastEnd = bmp;
    // Bytes 10 to 13 of a BMP give the offset of its pixels, lowest byte first, so these two make
    // 0x10F0, or 4336. The pixels of an 18 x 18 picture take at most 18 * 18 * 4 = 1296 bytes, so
    // that lies beyond the file.
    offsetPastEnd[10] = char(0xF0);  // the pixels start past the end
    offsetPastEnd[11] = char(0x10);
    const QByteArray png = Encoded(ring, "png");
    QByteArray huge = png;
    // The PNG signature takes 8 bytes and the header chunk 25, so the zeros go in right after byte
    // 33 and the header still states a proper 18 x 18.
    huge.insert(33, QByteArray(5 << 20, '\0'));
    QFile gifFile(QStringLiteral(FIXTURES "/gimp-save-heart.gif"));
    EXPECT_TRUE(gifFile.open(QIODevice::ReadOnly));
    const QByteArray gif = gifFile.readAll();
    QString error;
    const QByteArray xbm = *WritePicture({{{0, 0}, Ring}}, {18, 18}, 1, false, "xbm", &error);
    // Several cases slip past simple checks. The last 12 bytes of a PNG are its end chunk, so that
    // cut loses no pixels. Sizes -18 and 0 are both multiples of 18. The rectangle's x and width
    // each fit a 32-bit int, but their sum, 4294967200, does not.
    const std::pair<const char*, QByteArray> cases[] = {
        {"gif without its last byte", gif.left(gif.size() - 1)},
        {"xbm cut in half", xbm.left(xbm.size() / 2)},
        {"bmp cut to 100 bytes", bmp.left(100)},
        {"bmp cut by one byte", bmp.left(bmp.size() - 1)},
        {"bmp whose pixels lie past its end", offsetPastEnd},
        {"png cut in half", png.left(png.size() / 2)},
        {"png without its end", png.left(png.size() - 12)},
        {"svg of negative size", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"-18\" height=\"-18\"></svg>"},
        {"svg of no size", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"></svg>"},
        {"svg whose rectangle overflows",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"18\" height=\"18\">"
         "<rect x=\"2147483600\" y=\"0\" width=\"2147483600\" height=\"1\" fill=\"#000000\"/></svg>"},
        {"5 MiB picture", huge},
        {"svg whose entities swell tenfold at each of nine levels", BillionLaughs()},
    };
    for (const auto& [what, bytes] : cases) {
        const ImageGlyph read = GlyphFromPicture(bytes);
        EXPECT_FALSE(read.glyph) << what;
        // All of them get the general message, not the one about sizes, even where the stated size
        // is what is wrong.
        EXPECT_EQ(read.error.toStdString(), "Not a picture that can be read") << what;
    }
}

// Near 4 MiB of what XML readers take in time that grows faster than the
// bytes: refused before any reader sees them, read or fitted, answered in
// far less than a hang would take; attributes of the usual count still read.
TEST(RefusedPictureTest, SvgsBeyondTheXmlReadersBounds)
{
    // One case is wide and the other deep, so a bound on attributes alone or on nesting alone lets
    // one through. The nested groups are balanced and well formed: 300,000 pairs of 7 bytes, about
    // 2.1 million bytes.
    const std::pair<const char*, QByteArray> cases[] = {
        {"200000 attributes on one rectangle", ManyAttributes(200'000)},
        {"nested 300000 deep", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"18\" height=\"18\">" +
                                   QByteArray("<g>").repeated(300'000) + QByteArray("</g>").repeated(300'000) + "</svg>"},
    };
    for (const auto& [what, bytes] : cases) {
        QElapsedTimer clock;
        clock.start();
        const ImageGlyph read = GlyphFromPicture(bytes);
        EXPECT_FALSE(read.glyph) << what;
        EXPECT_EQ(read.error.toStdString(), "Not a picture that can be read") << what;
        QString error;
        EXPECT_FALSE(FittedPicture::From(bytes, &error)) << what;
        EXPECT_EQ(error.toStdString(), "Not a picture that can be read") << what;
        // The clock runs over both calls, so the 20 seconds are for reading and fitting together.
        // The limit is wide so that a slow machine does not fail it.
        EXPECT_LT(clock.elapsed(), 20'000) << what << ": no hang";
    }
    // The counterpart to the refusals: a bound set too low would turn away ordinary drawings, and
    // 40 attributes must still pass.
    const ImageGlyph usual = GlyphFromPicture(ManyAttributes(40));
    ASSERT_TRUE(usual.glyph) << usual.error.toStdString();
    EXPECT_TRUE(usual.glyph->Pixel(0, 0));
}

} // namespace
