// SPDX-License-Identifier: MIT
#include "GlyphFile.h"

#include <gtest/gtest.h>

using namespace tessorin;

namespace {

// Feeds text to FirstLineReader in chunks of several sizes and checks the line it keeps and the
// length it counts. The table cases run with the default limit, so kept and counted length agree;
// a separate test sets a limit of 10, where they part. The last test checks the line end that
// GlyphFileContents adds.
struct LineCase {
    const char* name;
    std::string contents;
    std::string line;
};

// gtest prints the case by its name, not its bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class FirstLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(FirstLineTest, TakesBytesBeforeTheFirstLineFeedWithoutCarriageReturns)
{
    // The same line whatever the chunks the file arrives in, or all at once.
    for (std::size_t size : {1u, 2u, 7u, 1u << 20}) {
        FirstLineReader reader;
        // Feed returns false once the line has ended, which stops the loop. substr shortens the
        // last chunk by itself, and empty contents are never fed.
        for (std::size_t at = 0; at < GetParam().contents.size() && reader.Feed(std::string_view(GetParam().contents).substr(at, size)); at += size) {}
        EXPECT_EQ(reader.Line(), GetParam().line) << "chunks of " << size;
        EXPECT_EQ(reader.Length(), GetParam().line.size()) << "chunks of " << size;
    }
}

// The NUL case gives its lengths because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    GlyphFile, FirstLineTest,
    testing::Values(
        LineCase{"Empty", "", ""},
        LineCase{"NoLineBreak", "abc", "abc"},
        LineCase{"CrLf", "abc\r\nxyz\r\n", "abc"},
        LineCase{"Lf", "abc\nxyz", "abc"},
        LineCase{"CarriageReturnsInside", "a\rb\r\rc\r\n", "abc"},
        LineCase{"LoneCarriageReturnIsNoLineEnd", "ab\rcd", "abcd"},
        LineCase{"EmptyFirstLine", "\nabc", ""},
        LineCase{"TrailingSpaceKept", "abc \r\n", "abc "},
        LineCase{"NulKept", std::string("a\0b\n", 4), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphFile, KeepsTheLimitAndCountsTheWholeLine)
{
    FirstLineReader reader(10);
    EXPECT_TRUE(reader.Feed("0123\r"));
    // Four characters are kept so far, so six of these ten fit, but all ten count. Feed still
    // returns true: a full line has not ended.
    EXPECT_TRUE(reader.Feed("5678901234"));
    EXPECT_EQ(reader.Line(), "0123567890");
    EXPECT_TRUE(reader.Feed("\r\rabc"));
    // Three more characters came before and two come here, which makes 19; the line feed then ends
    // the line.
    EXPECT_FALSE(reader.Feed("de\r\nnext line"));
    EXPECT_TRUE(reader.Cut());
    EXPECT_EQ(reader.Line(), "0123567890");
    EXPECT_EQ(reader.Length(), 4u + 10u + 5u);
    // Once the line has ended, later input is neither kept nor counted.
    EXPECT_FALSE(reader.Feed("more"));
    EXPECT_EQ(reader.Length(), 19u);
}

TEST(GlyphFile, ContentsAreTheTagAndCrLf)
{
    EXPECT_EQ(GlyphFileContents(std::string(55, '.')), std::string(55, '.') + "\r\n");
}

} // namespace
