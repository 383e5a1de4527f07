// SPDX-License-Identifier: MIT
// The tool's options and output, in process.
#include "Options.h"
#include "Output.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace glyphtag;

namespace {

// Drives the option parser, the number reader, the display escaping and the file writer directly,
// without starting the tool. Word lists become Arg values here, go through Parse, and are either
// flattened to one line by Summary for comparison or handed on to Number. The table-driven cases
// each carry their expected result, so a new case is one more row. The last test writes real files
// into a temporary folder and reads them back with C calls.
std::vector<Arg> Args(std::initializer_list<const char*> words)
{
    std::vector<Arg> args;
    for (const char* w : words)
        args.push_back({QByteArray(w)});
    return args;
}

// What a parse gives, as one line: operands | name=value... | flags | error.
std::string Summary(const Parsed& p)
{
    // Each operand is followed by a space, while values and flags are preceded by one, so no
    // operands gives "| | --grid" but one gives "a | | --grid".
    std::string s;
    for (const Arg& a : p.operands)
        s += a.raw.toStdString() + " ";
    s += "|";
    // The expected lines list values by name, not as typed: "--scale=4 --output=-" must come out
    // as "--output=- --scale=4".
    for (const auto& [name, value] : p.values)
        s += " " + name + "=" + value.raw.toStdString();
    s += " |";
    for (const std::string& flag : p.flags)
        s += " " + flag;
    if (p.error)
        s += " | " + p.error->toStdString();
    return s;
}

struct ParseCase {
    const char* name;
    std::vector<Arg> args;
    std::string expected;
};

// GoogleTest finds this by argument type and prints the case's name in place of a raw dump of the
// struct.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, SplitsOperandsValuesAndFlags)
{
    // The first list names the options that take a value, the second the bare flags; the cases
    // expect -o to be filed under --output.
    EXPECT_EQ(Summary(Parse(GetParam().args, {"--output", "--scale"}, {"--grid"})), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, ParseTest,
    testing::Values(ParseCase{"Operands", Args({"a", "-", "b"}), "a - b | |"},
                    ParseCase{"ValueAfter", Args({"a", "--scale", "4", "-o", "x.png"}), "a | --output=x.png --scale=4 |"},
                    ParseCase{"ValueJoined", Args({"--scale=4", "--output=-"}), "| --output=- --scale=4 |"},
                    ParseCase{"Flag", Args({"--grid", "a"}), "a | | --grid"},
                    ParseCase{"DoubleDashEndsOptions", Args({"--", "--grid", "-o"}), "--grid -o | |"},
                    ParseCase{"MissingValue", Args({"a", "--scale"}), "a | | | option '--scale' needs a value"},
                    ParseCase{"Unknown", Args({"-x"}), "| | | unknown option '-x'"},
                    ParseCase{"FlagTakesNoValue", Args({"--grid=1"}), "| | | unknown option '--grid=1'"},
                    ParseCase{"UnknownNameEscaped", Args({"--\x1b[31m"}), "| | | unknown option '--\\033[31m'"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* value;
    std::optional<int> expected;
};

class NumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, TakesDigitsInRangeOnly)
{
    // The value is a word of its own, so "-5" and the empty string are meant to reach Number as
    // values of --scale.
    const Parsed p = Parse(Args({"--scale", GetParam().value}), {"--scale"}, {});
    QString error;
    EXPECT_EQ(Number(p, "--scale", 1, 1, 256, &error), GetParam().expected) << error.toStdString();
    if (!GetParam().expected) {
        // One message serves every refusal, whether the text is malformed, out of range or, like
        // 99999999999, too big for an int.
        EXPECT_EQ(error.toStdString(), std::string("--scale takes a whole number from 1 to 256, not '") + GetParam().value + "'");
    }
}

INSTANTIATE_TEST_SUITE_P(Options, NumberTest,
                         testing::Values(NumberCase{"1", 1}, NumberCase{"256", 256}, NumberCase{"007", 7},
                                         NumberCase{"0", std::nullopt}, NumberCase{"257", std::nullopt},
                                         NumberCase{" 5", std::nullopt}, NumberCase{"5 ", std::nullopt},
                                         NumberCase{"5x", std::nullopt}, NumberCase{"+5", std::nullopt},
                                         NumberCase{"-5", std::nullopt}, NumberCase{"", std::nullopt},
                                         NumberCase{"99999999999", std::nullopt}));

TEST(NumberTest, FallsBackWhenNotGiven)
{
    QString error;
    EXPECT_EQ(Number(Parse({}, {"--scale"}, {}), "--scale", 4, 1, 256, &error), 4);
}

TEST(ShownTest, EscapesWhatCouldSteerATerminal)
{
    EXPECT_EQ(Shown("-").toStdString(), "(standard input)");
    // Bytes c3 a9 are valid UTF-8 and stay; the lone e9 below is not, so it becomes octal 351.
    EXPECT_EQ(Shown("caf\xc3\xa9.gly").toStdString(), "caf\xc3\xa9.gly");
    EXPECT_EQ(Shown("a\x1b[2Jb\x7f").toStdString(), "a\\033[2Jb\\177");
    EXPECT_EQ(Shown("caf\xe9.gly").toStdString(), "caf\\351.gly");
}

TEST(DeliverTest, WritesTheFileNamedByItsBytes)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path()) + "/";
    ASSERT_EQ(Deliver(base + "\xfe.png", "one"), ExitOk);
    // Both files are written before either is read. Neither name is valid UTF-8, so a trip through
    // QString could merge them, and the first would then hold "two".
    ASSERT_EQ(Deliver(base + "\xff.png", "two"), ExitOk);
    for (const auto& [name, contents] : {std::pair{"\xfe.png", "one"}, std::pair{"\xff.png", "two"}}) {
        FILE* file = std::fopen((base + name).constData(), "rb");
        ASSERT_NE(file, nullptr) << name;
        // Zero-filled and longer than the contents, so the three bytes read end in a terminator
        // for the string comparison.
        char buffer[8] = {};
        EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, file), 3u);
        EXPECT_STREQ(buffer, contents);
        std::fclose(file);
        std::remove((base + name).constData());  // Qt cannot name it to clean up
    }
    EXPECT_EQ(Deliver(base + "no-such-folder/x.png", "x"), ExitFailed);
}

} // namespace
