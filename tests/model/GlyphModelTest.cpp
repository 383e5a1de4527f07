// SPDX-License-Identifier: MIT
#include "GlyphArt.h"
#include "GlyphModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using tessorin::C64toColor;
using tessorin::GlyphModel;

namespace {

using Op = std::function<void(GlyphModel&)>;

// Checks the operations of GlyphModel by what they leave behind. The table cases run a list of
// operations on Sample(), in order and in place, and expect the same drawing again; its asymmetry
// makes a missing or reversed move visible. Since pairs that cancel out could both be wrong in the
// same way, other tests follow single pixels to exact places. The rest cover the start state,
// writes outside the raster and the palette.
struct IdentityCase {
    const char* name;
    std::vector<Op> ops;
};

// gtest prints the case by its name, not its bytes.
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

class IdentityTest : public testing::TestWithParam<IdentityCase> {};

TEST_P(IdentityTest, GivesBackTheStartingGlyph)
{
    GlyphModel glyph = Sample();
    for (const Op& op : GetParam().ops)
        op(glyph);
    EXPECT_EQ(ArtOf(glyph), ArtOf(Sample()));
}

// A shift wraps around, so 18 of them along a side of 18 pixels end where they began. The member
// functions fit into Op because std::function calls them on the glyph it is given.
INSTANTIATE_TEST_SUITE_P(
    Glyph, IdentityTest,
    testing::Values(
        IdentityCase{"EighteenUp", std::vector<Op>(18, &GlyphModel::ShiftUp)},
        IdentityCase{"EighteenDown", std::vector<Op>(18, &GlyphModel::ShiftDown)},
        IdentityCase{"EighteenLeft", std::vector<Op>(18, &GlyphModel::ShiftLeft)},
        IdentityCase{"EighteenRight", std::vector<Op>(18, &GlyphModel::ShiftRight)},
        IdentityCase{"UpDown", {&GlyphModel::ShiftUp, &GlyphModel::ShiftDown}},
        IdentityCase{"LeftRight", {&GlyphModel::ShiftLeft, &GlyphModel::ShiftRight}},
        IdentityCase{"MirrorTwice", {&GlyphModel::Mirror, &GlyphModel::Mirror}},
        IdentityCase{"FlipTwice", {&GlyphModel::Flip, &GlyphModel::Flip}},
        IdentityCase{"InvertTwice", {&GlyphModel::Invert, &GlyphModel::Invert}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphModel, StartsClearAndBlack)
{
    GlyphModel glyph;
    EXPECT_EQ(ArtOf(glyph), ArtOf(GlyphFromArt({})));
    EXPECT_EQ(glyph.ColourIndex(), 0);
    EXPECT_EQ(C64toColor(glyph.ColourIndex()), 0u);
}

TEST(GlyphModel, FillThenInvertIsClear)
{
    GlyphModel glyph = Sample();
    glyph.Fill();
    glyph.Invert();
    // Sample() has colour 0, as a new glyph has, so only the pixels could make the two differ.
    EXPECT_EQ(glyph, GlyphModel{});
}

TEST(GlyphModel, SinglePixelMoves)
{
    // Pixel 0, 0 leaves at the left and comes back in column 17, or leaves at the top and comes
    // back in row 17.
    const GlyphModel corner = GlyphFromArt({"#"});
    GlyphModel left = corner;
    left.ShiftLeft();
    EXPECT_TRUE(left.Pixel(17, 0));
    GlyphModel up = corner;
    up.ShiftUp();
    EXPECT_TRUE(up.Pixel(0, 17));

    GlyphModel g;
    // Mirror takes column x to 17 - x and keeps the row, so 0 becomes 17. Flip takes row y to 17 -
    // y and keeps the column, so 5 becomes 12.
    g.SetBit(0, 5, true);
    GlyphModel mirrored = g;
    mirrored.Mirror();
    EXPECT_TRUE(mirrored.Pixel(17, 5));
    GlyphModel flipped = g;
    flipped.Flip();
    EXPECT_TRUE(flipped.Pixel(0, 12));
}

TEST(GlyphModel, SetBitIgnoresEverythingOutsideTheRaster)
{
    const GlyphModel before = Sample();
    // Valid coordinates run from 0 to 17. The cases take the first value past each end and extreme
    // ones, and clearing as well as setting. The smallest int is written as a difference because
    // 2147483648 does not fit in an int.
    struct { int x, y; bool set; } cases[] = {
        {18, 0, true}, {0, -1, true}, {-1, 3, false}, {0, 18, true},
        {-1, 0, true}, {1000000, 0, true}, {0, -2147483647 - 1, true},
    };
    for (const auto& c : cases) {
        GlyphModel glyph = before;
        glyph.SetBit(c.x, c.y, c.set);
        EXPECT_EQ(glyph, before) << c.x << "," << c.y;
    }

    // The last pixel and the first are inside. Sample() has 0, 0 set, so clearing it is a real
    // change.
    GlyphModel glyph = before;
    glyph.SetBit(17, 17, true);
    EXPECT_TRUE(glyph.Pixel(17, 17));
    glyph.SetBit(0, 0, false);
    EXPECT_FALSE(glyph.Pixel(0, 0));
}

TEST(GlyphModel, ColourChangeKeepsEveryPixel)
{
    GlyphModel glyph = Sample();
    glyph.SetColourIndex(48);
    const std::string art = ArtOf(glyph);
    glyph.SetColourIndex(3);
    EXPECT_EQ(ArtOf(glyph), art);
    EXPECT_EQ(glyph.ColourIndex(), 3);
}

TEST(C64toColor, PaletteHasRedInTheLowByte)
{
    // The index holds two bits each for red, green and blue, red highest, and a level is worth 85.
    // 0b011011 is red 1, green 2, blue 3, so 0x55, 0xAA and 0xFF; with red in the low byte that
    // reads 0xFFAA55. The last two cases have three different levels, so swapped channels would
    // show.
    struct { int index; std::uint32_t rgb; } cases[] = {
        {0, 0x000000}, {63, 0xFFFFFF}, {48, 0x0000FF}, {12, 0x00FF00}, {3, 0xFF0000},
        {21, 0x555555}, {42, 0xAAAAAA}, {0b011011, 0xFFAA55}, {0b100111, 0xFF55AA},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C64toColor(c.index), c.rgb) << "index " << c.index;
}

} // namespace
