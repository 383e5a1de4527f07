// SPDX-License-Identifier: MIT
#include "GlyphArt.h"
#include "GlyphTag.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

using namespace tessorin;

namespace {

// Checks the 55-character text form of a glyph in both directions, through MakeCode and
// SetGlyphFromCode. The first character is the colour index and the other 54 are the 18 rows,
// three characters to a row and six pixels to a character. A dot stands for 0, so a run of dots is
// black or clear pixels, and most tests build their tags by changing a few characters in such a
// run. Fixed vectors pin the format, random round trips show that nothing is lost, and the last
// groups cover refused tags and the reports of colour changes.
std::string Dots(std::size_t n) { return std::string(n, '.'); }

struct VectorCase {
    const char* name;
    GlyphModel glyph;
    std::string tag;
};

// gtest prints the case by its name, not its bytes.
void PrintTo(const VectorCase& c, std::ostream* os) { *os << c.name; }

class TagVectorTest : public testing::TestWithParam<VectorCase> {};

TEST_P(TagVectorTest, EncodesAndDecodes)
{
    EXPECT_EQ(MakeCode(GetParam().glyph), GetParam().tag);

    GlyphModel decoded;
    // Starts from a full glyph so that decoding has to clear pixels as well as set them; a decoder
    // that only added pixels would pass on an empty one.
    decoded.Fill();
    EXPECT_EQ(SetGlyphFromCode(decoded, GetParam().tag), std::nullopt);
    EXPECT_EQ(decoded, GetParam().glyph);
}

// In the alphabet k is 48, red at level 3, and U is 32, the highest of six bits and so the
// leftmost pixel. In ChunkBitOrder row 1 splits into 010000, 100000 and 100001, which are 16, 32
// and 33, or E, U and V. They follow the colour A and three dots for the empty row 0.
INSTANTIATE_TEST_SUITE_P(
    Tag, TagVectorTest,
    testing::Values(
        VectorCase{"StartState", GlyphModel{}, Dots(55)},
        VectorCase{"AllSetWhite", [] { GlyphModel g; g.Fill(); g.SetColourIndex(63); return g; }(),
                   std::string(55, 'z')},
        VectorCase{"RedTopLeft", GlyphFromArt({"#"}, 48), "kU" + Dots(53)},
        VectorCase{"BottomRight", [] { GlyphModel g; g.SetBit(17, 17, true); return g; }(), Dots(54) + "/"},
        VectorCase{"ChunkBitOrder", GlyphFromArt({"", ".#....#.....#....#"}, 12),
                   "A..." "EUV" + Dots(48)}),
    [](const auto& info) { return std::string(info.param.name); });

// Any 55 characters of the alphabet make a valid tag: 55 * 6 = 330 bits, which is 6 for the colour
// plus 324 pixels. No bits are spare, so each tag has one glyph and each glyph one tag.
std::string RandomTag(std::mt19937& rng)
{
    std::uniform_int_distribution<int> value(0, 63);
    std::string tag;
    for (std::size_t i = 0; i < TagLength; ++i)
        tag += CodeAlphabet[value(rng)];
    return tag;
}

// Goes from tag to glyph and back, which shows that decoding keeps every bit; the next test starts
// from the glyph instead.
TEST(Tag, EveryValidTagRoundTrips)
{
    std::mt19937 rng(20261222);
    for (int i = 0; i < 20000; ++i) {
        const std::string tag = RandomTag(rng);
        GlyphModel glyph;
        ASSERT_EQ(SetGlyphFromCode(glyph, tag), std::nullopt) << tag;
        ASSERT_EQ(MakeCode(glyph), tag);
    }
}

TEST(Tag, EveryGlyphRoundTrips)
{
    std::mt19937 rng(7);
    std::bernoulli_distribution bit;
    for (int i = 0; i < 2000; ++i) {
        GlyphModel glyph;
        glyph.SetColourIndex(static_cast<int>(rng() % 64));
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                glyph.SetBit(x, y, bit(rng));
        GlyphModel decoded;
        ASSERT_EQ(SetGlyphFromCode(decoded, MakeCode(glyph)), std::nullopt);
        ASSERT_EQ(decoded, glyph);
    }
}

TEST(Tag, SixPixelsAChunkLeftmostHigh)
{
    // The 18 pixels split into 100001, 111111 and 011001. Character 0 is the colour, so row 0
    // fills characters 1 to 3 and character 4 already belongs to the empty row 1.
    const std::string tag = MakeCode(GlyphFromArt({"#....#######.##..#"}));
    EXPECT_EQ(tag[1], CodeAlphabet[0b100001]);
    EXPECT_EQ(tag[2], CodeAlphabet[0b111111]);
    EXPECT_EQ(tag[3], CodeAlphabet[0b011001]);
    EXPECT_EQ(tag[4], '.');
}

TEST(Tag, DecodeCharKnowsCase)
{
    for (std::size_t v = 0; v < CodeAlphabet.size(); ++v)
        EXPECT_EQ(DecodeChar(CodeAlphabet[v]), static_cast<int>(v));
    EXPECT_EQ(DecodeChar('A'), 12);
    EXPECT_EQ(DecodeChar('a'), 38);
    // The last two bytes are negative where char is signed, so they must not be used directly as a
    // table index. The zero byte is tested apart, because a string_view made from a literal ends
    // at the first one.
    for (char c : std::string_view("-_ +=\n\r\t~`@[{\x7f\x80\xff"))
        EXPECT_EQ(DecodeChar(c), -1) << int(c);
    EXPECT_EQ(DecodeChar('\0'), -1);

    GlyphModel upper, lower;
    ASSERT_EQ(SetGlyphFromCode(upper, std::string(1, 'A') + Dots(54)), std::nullopt);
    ASSERT_EQ(SetGlyphFromCode(lower, std::string(1, 'a') + Dots(54)), std::nullopt);
    EXPECT_EQ(upper.ColourIndex(), 12);
    EXPECT_EQ(lower.ColourIndex(), 38);
}

struct RejectCase {
    const char* name;
    std::string text;
    std::string message;
};

// gtest prints the case by its name, not its bytes.
void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.name; }

class RejectTest : public testing::TestWithParam<RejectCase> {};

TEST_P(RejectTest, ReturnsTheMessageAndChangesNothing)
{
    // The glyph has both pixels and a colour other than 0, so a refused tag that cleared or
    // recoloured it would show.
    GlyphModel glyph = GlyphFromArt({"#.#", ".#"}, 37);
    const GlyphModel before = glyph;
    int levelChanges = 0;
    // Most of the bad tags begin with a valid colour, 0, which differs from 37. Applying it before
    // the rest is checked would therefore call this function.
    const auto fault = SetGlyphFromCode(glyph, GetParam().text, [&](Channel, int) { ++levelChanges; });
    ASSERT_TRUE(fault);
    EXPECT_EQ(FaultMessage(*fault), GetParam().message);
    EXPECT_EQ(glyph, before);
    EXPECT_EQ(levelChanges, 0);
    EXPECT_EQ(CheckCode(GetParam().text), GetParam().message);
}

// The position counts from 1, as the messages do, and must lie within the string. The string is
// taken by value, so calls can be nested to place several bad characters.
std::string WithAt(std::string s, std::size_t pos1, char c)
{
    s[pos1 - 1] = c;
    return s;
}

// Two cases fix which fault is told when there are several: length comes before characters, and of
// two bad characters the one at position 7 is named, not the one at 30.
INSTANTIATE_TEST_SUITE_P(
    Tag, RejectTest,
    testing::Values(
        RejectCase{"Empty", "", "ERROR: Glyph tag not equal to 55 bytes (0)"},
        RejectCase{"Short", Dots(54), "ERROR: Glyph tag not equal to 55 bytes (54)"},
        RejectCase{"Long", Dots(56), "ERROR: Glyph tag not equal to 55 bytes (56)"},
        RejectCase{"LengthBeforeCharacters", std::string(60, '-'), "ERROR: Glyph tag not equal to 55 bytes (60)"},
        RejectCase{"SpaceAtTen", WithAt(Dots(55), 10, ' '), "ERROR: Illegal character at position 10"},
        RejectCase{"BadColour", WithAt(Dots(55), 1, '-'), "ERROR: Illegal character at position 1"},
        RejectCase{"OnlyFirstReported", WithAt(WithAt(Dots(55), 30, '!'), 7, '#'),
                   "ERROR: Illegal character at position 7"},
        RejectCase{"Last", WithAt(Dots(55), 55, '\n'), "ERROR: Illegal character at position 55"},
        RejectCase{"NulByte", WithAt(Dots(55), 2, '\0'), "ERROR: Illegal character at position 2"},
        RejectCase{"HighByte", WithAt(Dots(55), 20, '\xc3'), "ERROR: Illegal character at position 20"}),
    [](const auto& info) { return std::string(info.param.name); });

// A case goes from one colour index to the one its tag character stands for, and lists the
// expected reports in order.
struct LevelCase {
    const char* name;
    int from;
    char colour;
    std::vector<std::pair<Channel, int>> changes;
};

// gtest prints the case by its name, not its bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelChangeTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelChangeTest, ArrivesRedGreenBlueOnlyWhenDifferent)
{
    GlyphModel glyph;
    glyph.SetColourIndex(GetParam().from);
    std::vector<std::pair<Channel, int>> seen;
    std::vector<int> indexSeen;
    // Only the first character differs from a dot, so the colour is all that the tag sets.
    ASSERT_EQ(SetGlyphFromCode(glyph, GetParam().colour + Dots(54),
                               [&](Channel c, int level) {
                                   seen.emplace_back(c, level);
                                   // Reads the glyph during the call, not after it, to catch a
                                   // report sent before the change is made.
                                   indexSeen.push_back(glyph.ColourIndex());
                               }),
              std::nullopt);
    EXPECT_EQ(seen, GetParam().changes);
    EXPECT_EQ(glyph.ColourIndex(), DecodeChar(GetParam().colour));

    // Each change is already in the glyph when it is reported.
    int index = GetParam().from;
    // Replays the reports on the starting index: from 0 to z it passes 48, 60 and 63, and the
    // glyph must have held each of these at the matching call.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        index = WithLevel(index, seen[i].first, seen[i].second);
        EXPECT_EQ(indexSeen[i], index);
    }
}

// J is 21, level 1 in all three channels, so from 20 only blue differs and from 21 nothing is
// reported. The last case goes from 4 through 52 to 48: red rises first, then green falls.
INSTANTIATE_TEST_SUITE_P(
    Tag, LevelChangeTest,
    testing::Values(
        LevelCase{"AllToThree", 0, 'z', {{Channel::Red, 3}, {Channel::Green, 3}, {Channel::Blue, 3}}},
        LevelCase{"AllToZero", 63, '.', {{Channel::Red, 0}, {Channel::Green, 0}, {Channel::Blue, 0}}},
        LevelCase{"GreyFromBlack", 0, 'J', {{Channel::Red, 1}, {Channel::Green, 1}, {Channel::Blue, 1}}},
        LevelCase{"Unchanged", 21, 'J', {}},
        LevelCase{"OnlyBlue", 20, 'J', {{Channel::Blue, 1}}},
        LevelCase{"RedThenGreen", 0b000100, 'k' /* 48 */, {{Channel::Red, 3}, {Channel::Green, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
