// SPDX-License-Identifier: MIT
// Every picture written reads back as the glyph it was written from.
#include "Encoded.h"
#include "GlyphArt.h"
#include "PictureReader.h"
#include "GlyphPicture.h"
#include "GlyphTag.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <random>

using namespace tessorin;

namespace {

// Builds named glyphs, writes each with WritePicture in every format that PictureFormats() gives,
// reads the bytes back with GlyphFromPicture and compares the codes of the two. The other tests
// work from one side only: images painted here, whose shape and colour must come out of the
// pixels, input that has to be refused, and a list of glyphs too long for an SVG. The tests share
// no state, and each expected failure is checked by its exact message.
constexpr int White = 63, Black = 0;

// The glyphs that broke before: a set corner, every pixel set, white on
// white, black; then a hundred seeded ones.
std::vector<std::pair<std::string, GlyphModel>> Glyphs()
{
    // The empty red glyph has no set pixel to show its colour, so the colour survives only if the
    // picture carries it apart from the pixels.
    std::vector<std::pair<std::string, GlyphModel>> glyphs = {
        {"empty", GlyphModel{}},
        {"empty red", Coloured(GlyphModel{}, ColourIndexOf(3, 0, 0))},
        {"full", Full(ColourIndexOf(0, 2, 1))},
        {"corner", Coloured(GlyphFromArt({"#"}), ColourIndexOf(3, 0, 0))},
        {"white", Coloured(Sample(), White)},
        {"full white", Full(White)},
        {"black", Coloured(Sample(), Black)},
        {"full black", Full(Black)},
    };
    // The fixed seed gives the same glyphs on every run, so a failure named "random 17" can be
    // repeated. Each glyph takes one draw a row and then one for its colour; a draw added in
    // between changes all that follow.
    std::mt19937 random(2026);
    for (int i = 0; i < 100; ++i) {
        GlyphModel glyph;
        for (int y = 0; y < GlyphModel::Size; ++y)
            glyph.SetRow(y, random());
        glyph.SetColourIndex(static_cast<int>(random() % 64));
        glyphs.push_back({"random " + std::to_string(i), glyph});
    }
    return glyphs;
}

struct Layout {
    const char* name;
    QPoint at;
    QSize size;
};

class RoundTripTest : public testing::TestWithParam<std::string> {};

TEST_P(RoundTripTest, GivesBackTheTag)
{
    const std::string& format = GetParam();
    // A render, and a sheet of one glyph at scale 1, gap and all.
    for (const Layout& layout : {Layout{"render", {0, 0}, {18, 18}}, Layout{"sheet", {0, 0}, {18, 18}}}) {
        for (const auto& [name, glyph] : Glyphs()) {
            QString error;
            // At scale 1 a single glyph at 0, 0 fills the 18 x 18 picture exactly.
            const auto bytes = WritePicture({{layout.at, glyph}}, layout.size, 1, false, format, &error);
            ASSERT_TRUE(bytes) << error.toStdString();
            const ImageGlyph back = GlyphFromPicture(*bytes);
            ASSERT_TRUE(back.glyph) << layout.name << " " << name << ": " << back.error.toStdString();
            EXPECT_EQ(MakeCode(*back.glyph), MakeCode(glyph)) << layout.name << " " << name;
        }
    }
}

// The format becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, RoundTripTest, testing::ValuesIn(PictureFormats()),
                         [](const auto& info) { return info.param; });

// Pictures from other programs carry no tag: alpha, else the edge's colour.
TEST(ForeignPictureTest, ReadByAlphaOrByTheEdge)
{
    // Of the 68 edge pixels 67 are grey, so grey is the background and 5, 0 is the one set pixel.
    // Red 250 goes to level 3 (255), green 10 to level 0 and blue 90 to level 1 (85).
    QImage opaque(18, 18, QImage::Format_RGB32);
    opaque.fill(QColor(200, 200, 200));
    opaque.setPixelColor(5, 0, QColor(250, 10, 90));  // nearest: 255, 0, 85
    GlyphModel expected;
    expected.SetBit(5, 0, true);
    expected.SetColourIndex(ColourIndexOf(3, 0, 1));
    for (const char* format : {"png", "bmp", "ppm"})
        EXPECT_EQ(GlyphFromPicture(Encoded(opaque, format)).glyph, expected) << format;

    QImage alpha(18, 18, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    alpha.setPixelColor(0, 0, QColor(0, 0, 255));
    EXPECT_EQ(GlyphFromPicture(Encoded(alpha, "png")).glyph, Coloured(GlyphFromArt({"#"}), ColourIndexOf(0, 0, 3)));

    // A tag that the pixels are not is passed over.
    QImage tagged = alpha;
    // The tag says all white while the pixels show one blue corner, so the result must be the same
    // as without the tag.
    tagged.setText(TagKey, QString::fromStdString(MakeCode(Full(White))));
    EXPECT_EQ(GlyphFromPicture(Encoded(tagged, "png")).glyph, Coloured(GlyphFromArt({"#"}), ColourIndexOf(0, 0, 3)));
}

TEST(ForeignPictureTest, TheSizeIsToldBeforeDecoding)
{
    QImage big(5600, 5600, QImage::Format_Mono);
    big.fill(0);
    const ImageGlyph result = GlyphFromPicture(Encoded(big, "png"));
    EXPECT_FALSE(result.glyph);
    EXPECT_EQ(result.error.toStdString(), "The picture is 5600 x 5600 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times");
    for (const QByteArray& junk : {QByteArray(), QByteArray("not a picture"), QByteArray("\x89PNG\r\n\x1a\n", 8)})
        EXPECT_EQ(GlyphFromPicture(junk).error.toStdString(), "Not a picture that can be read");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"18\"></svg>";
    EXPECT_EQ(GlyphFromPicture(svg).error.toStdString(), "The picture is 40 x 18 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times");
}

TEST(SvgLimitTest, AHugeSvgIsRefused)
{
    GlyphModel stripes;  // 162 runs a glyph: the most an SVG can take
    for (int y = 0; y < GlyphModel::Size; ++y)
        stripes.SetRow(y, 0b101010101010101010);
    // 10000 glyphs of 162 runs make 1620000 runs, so 64 MiB is passed once a run takes more than
    // about 41 bytes. All lie at the same place: the count of glyphs matters here, not the
    // picture's size.
    std::vector<PlacedGlyph> glyphs(10000, PlacedGlyph{{0, 0}, stripes});
    QString error;
    EXPECT_FALSE(WritePicture(glyphs, {18, 18}, 1, false, "svg", &error));
    EXPECT_EQ(error.toStdString(), "the SVG would be more than 64 MiB");
}

} // namespace

namespace {

// The bits a pixel a PNG or BMP is written at, and whether with a palette,
// from their headers.
std::pair<int, bool> DepthOf(const QByteArray& bytes, const std::string& format)
{
    const auto byte = [&bytes](int at) { return static_cast<uchar>(bytes[at]); };
    if (format == "png")
        return {byte(24), byte(25) == 3};
    const int bits = byte(28) | byte(29) << 8;
    return {bits, bits <= 8};
}

// A glyph, a grid render and a sheet are written with a palette at the
// fewest bits Qt's writers have for their colours, and read back.
TEST(PaletteTest, FewestBitsThatHoldTheColours)
{
    std::vector<PlacedGlyph> many;
    for (int i = 0; i < 20; ++i)
        many.push_back({QPoint(i * 18, 0), Coloured(Sample(), i * 3)});
    struct Case {
        const char* what;
        std::vector<PlacedGlyph> glyphs;
        QSize size;
        int scale;
        bool grid;
        std::string format;
        int bits;
    };
    const GlyphModel red = Coloured(Sample(), ColourIndexOf(3, 0, 0));
    const Case cases[] = {
        {"a glyph", {{{0, 0}, red}}, {18, 18}, 1, false, "png", 1},
        {"a glyph", {{{0, 0}, red}}, {18, 18}, 1, false, "bmp", 1},
        {"an empty glyph", {{{0, 0}, GlyphModel{}}}, {36, 36}, 2, false, "png", 1},
        {"a grid render", {{{0, 0}, red}}, {54, 54}, 3, true, "png", 8},
        {"a grid render", {{{0, 0}, red}}, {54, 54}, 3, true, "bmp", 4},
        {"a sheet of 20 colours", many, {360, 18}, 1, false, "png", 8},
        {"a sheet of 20 colours", many, {360, 18}, 1, false, "bmp", 8},
    };
    for (const Case& c : cases) {
        QString error;
        const auto bytes = WritePicture(c.glyphs, c.size, c.scale, c.grid, c.format, &error);
        ASSERT_TRUE(bytes) << error.toStdString();
        const auto [bits, palette] = DepthOf(*bytes, c.format);
        EXPECT_EQ(bits, c.bits) << c.what << " as " << c.format;
        EXPECT_TRUE(palette) << c.what << " as " << c.format;
        if (c.glyphs.size() == 1 && !c.grid) {
            const ImageGlyph read = GlyphFromPicture(*bytes);
            ASSERT_TRUE(read.glyph) << c.what << ": " << read.error.toStdString();
            EXPECT_EQ(MakeCode(*read.glyph), MakeCode(c.glyphs.front().glyph)) << c.what << " as " << c.format;
        }
    }
}

} // namespace
