// SPDX-License-Identifier: MIT
// Every operation against an independent mapping of pixels, on random
// glyphs: where each pixel of the result comes from, written out here and
// not taken from the code under test.
#include "GlyphArt.h"
#include "GlyphModel.h"
#include "GlyphTag.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

using namespace tessorin;

namespace {

// Runs glyph operations on random glyphs and compares the result, pixel by pixel, with a small
// formula that says where each result pixel comes from. Glyphs are filled through SetBit and read
// through Pixel, so the formula works on a plain array and not on the glyph's own storage. A
// second test applies the same operations to one drawn sample, and the tag is rebuilt by hand in
// the same spirit. The colour index must come through each operation unchanged.
constexpr int N = GlyphModel::Size;
using Pixels = std::array<std::array<bool, N>, N>;  // [y][x]

Pixels RandomPixels(std::mt19937& rng)
{
    Pixels p{};
    // Densities from sparse to full, so that every chunk bit is met set and clear.
    const double density = std::uniform_real_distribution<>(0.05, 0.95)(rng);
    std::bernoulli_distribution on(density);
    for (auto& row : p)
        for (bool& pixel : row)
            pixel = on(rng);
    return p;
}

GlyphModel GlyphOf(const Pixels& p)
{
    GlyphModel glyph;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            glyph.SetBit(x, y, p[y][x]);
    return glyph;
}

Pixels PixelsOf(const GlyphModel& glyph)
{
    Pixels p{};
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            p[y][x] = glyph.Pixel(x, y);
    return p;
}

// Result pixel (x, y) as a function of the old pixels.
using Mapping = std::function<bool(const Pixels& old, int x, int y)>;

// Pairs an operation with two independent answers: mapping, which gives each result pixel from the
// old ones, and example, the sample after the operation. The operation is a pointer to a member
// without arguments, so one test body can run them all.
struct MappingCase {
    const char* name;
    void (GlyphModel::*operation)();
    Mapping mapping;
    // What it makes of Sample() (GlyphArt.h), drawn out.
    GlyphModel example;
};


// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MappingCase.
void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

class MappingTest : public testing::TestWithParam<MappingCase> {};

TEST_P(MappingTest, MovesEveryPixelWhereItBelongs)
{
    std::mt19937 rng(20261222);
    for (int round = 0; round < 300; ++round) {
        // The old pixels are kept as an array, since the operation changes the glyph in place and
        // the mapping needs the state before it.
        const Pixels old = RandomPixels(rng);
        GlyphModel glyph = GlyphOf(old);
        // Over 300 rounds each of the 64 colours comes up at least four times.
        glyph.SetColourIndex(round % 64);
        (glyph.*GetParam().operation)();
        const Pixels now = PixelsOf(glyph);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                ASSERT_EQ(now[y][x], GetParam().mapping(old, x, y)) << "round " << round << " at " << x << "," << y;
        ASSERT_EQ(glyph.ColourIndex(), round % 64);
    }
}

TEST_P(MappingTest, TransformsTheSample)
{
    GlyphModel glyph = Sample();
    glyph.SetColourIndex(21);
    (glyph.*GetParam().operation)();
    // Drawings are compared, not glyphs, because an example need not carry colour 21: the one for
    // Clear is GlyphModel{}. The colour is checked on its own below.
    EXPECT_EQ(ArtOf(glyph), ArtOf(GetParam().example));
    EXPECT_EQ(glyph.ColourIndex(), 21);
}

GlyphModel Full()
{
    GlyphModel g;
    g.Fill();
    return g;
}

// Turns each pixel over through SetBit, so the expected glyph does not come from Invert, the
// operation it is used to check.
GlyphModel SampleInverted()
{
    GlyphModel g = Sample();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            g.SetBit(x, y, !g.Pixel(x, y));
    return g;
}

// The formulas read backwards, from result to source. Sample() has a pixel at column 10, row 2;
// clockwise takes it to column 15, row 10, since o[17 - 15][10] is that pixel, and
// counter-clockwise to column 2, row 7, since o[2][17 - 7] is. Shifts wrap round the edge.
// ShiftDown and ShiftRight add N - 1 instead of taking 1 away, because -1 % 18 is -1 in C++ and
// would index outside the array; 0 + 17 gives 17.
INSTANTIATE_TEST_SUITE_P(
    Operations, MappingTest,
    testing::Values(
        MappingCase{"Mirror", &GlyphModel::Mirror, [](const Pixels& o, int x, int y) { return o[y][N - 1 - x]; },
                    GlyphFromArt({
                        "#...............##",
                        ".................#",
                        ".......#..........",
                    })},
        MappingCase{"Flip", &GlyphModel::Flip, [](const Pixels& o, int x, int y) { return o[N - 1 - y][x]; },
                    GlyphFromArt({
                        "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                        "..........#.......",
                        "#.................",
                        "##...............#",
                    })},
        MappingCase{"ShiftUp", &GlyphModel::ShiftUp, [](const Pixels& o, int x, int y) { return o[(y + 1) % N][x]; },
                    GlyphFromArt({
                        "#.................",
                        "..........#.......",
                        "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                        "",
                        "##...............#",
                    })},
        MappingCase{"ShiftDown", &GlyphModel::ShiftDown,
                    [](const Pixels& o, int x, int y) { return o[(y + N - 1) % N][x]; },
                    GlyphFromArt({
                        "",
                        "##...............#",
                        "#.................",
                        "..........#.......",
                    })},
        MappingCase{"ShiftLeft", &GlyphModel::ShiftLeft, [](const Pixels& o, int x, int y) { return o[y][(x + 1) % N]; },
                    GlyphFromArt({
                        "#...............##",
                        ".................#",
                        ".........#........",
                    })},
        MappingCase{"ShiftRight", &GlyphModel::ShiftRight,
                    [](const Pixels& o, int x, int y) { return o[y][(x + N - 1) % N]; },
                    GlyphFromArt({
                        "###...............",
                        ".#................",
                        "...........#......",
                    })},
        MappingCase{"RotateClockwise", &GlyphModel::RotateClockwise,
                    [](const Pixels& o, int x, int y) { return o[N - 1 - x][y]; },
                    GlyphFromArt({
                        "................##",
                        ".................#",
                        "", "", "", "", "", "", "", "",
                        "...............#..",
                        "", "", "", "", "", "",
                        ".................#",
                    })},
        MappingCase{"RotateCounterClockwise", &GlyphModel::RotateCounterClockwise,
                    [](const Pixels& o, int x, int y) { return o[x][N - 1 - y]; },
                    GlyphFromArt({
                        "#.................",
                        "", "", "", "", "", "",
                        "..#...............",
                        "", "", "", "", "", "", "", "",
                        "#.................",
                        "##................",
                    })},
        MappingCase{"Invert", &GlyphModel::Invert, [](const Pixels& o, int x, int y) { return !o[y][x]; },
                    SampleInverted()},
        MappingCase{"Clear", &GlyphModel::Clear, [](const Pixels&, int, int) { return false; }, GlyphModel{}},
        MappingCase{"Fill", &GlyphModel::Fill, [](const Pixels&, int, int) { return true; }, Full()}),
    [](const auto& info) { return std::string(info.param.name); });

// Turns in the two directions must undo each other. This alone would still hold if both turned the
// wrong way; the mapping tests fix the direction.
TEST(Mapping, FourQuarterTurnsAndATurnBackChangeNothing)
{
    std::mt19937 rng(25);
    for (int round = 0; round < 50; ++round) {
        const GlyphModel start = Coloured(GlyphOf(RandomPixels(rng)), round);
        GlyphModel turned = start;
        for (int i = 0; i < 4; ++i)
            turned.RotateClockwise();
        EXPECT_EQ(turned, start);
        turned.RotateClockwise();
        turned.RotateCounterClockwise();
        EXPECT_EQ(turned, start);
    }
}

// The tag by its own rule: the colour character, then for each row three
// characters, each six pixels from the left as bits 5 down to 0.
std::string TagByHand(const Pixels& p, int colour)
{
    // colour must be 0 to 63, the indexes of the alphabet.
    std::string tag(1, CodeAlphabet[colour]);
    for (int y = 0; y < N; ++y) {
        for (int chunk = 0; chunk < 3; ++chunk) {
            int v = 0;
            // Doubling moves earlier pixels up, so the leftmost ends as bit 5: 100001 goes 1, 2,
            // 4, 8, 16, 33.
            for (int i = 0; i < 6; ++i)
                v = v * 2 + (p[y][chunk * 6 + i] ? 1 : 0);
            tag += CodeAlphabet[v];
        }
    }
    return tag;
}

TEST(Mapping, TagFollowsThePixelByPixelRule)
{
    std::mt19937 rng(55);
    for (int round = 0; round < 300; ++round) {
        const Pixels p = RandomPixels(rng);
        GlyphModel glyph = GlyphOf(p);
        glyph.SetColourIndex(round % 64);
        // Built from the array and not from the glyph, so encoding is checked against a text it
        // had no part in, and decoding is then given that same text.
        const std::string expected = TagByHand(p, round % 64);
        ASSERT_EQ(MakeCode(glyph), expected) << "round " << round;
        GlyphModel decoded;
        // The result holds a message on failure, so no value means the tag was taken.
        ASSERT_FALSE(SetGlyphFromCode(decoded, expected));
        ASSERT_EQ(PixelsOf(decoded), p) << "round " << round;
        ASSERT_EQ(decoded.ColourIndex(), round % 64);
    }
}

} // namespace
