// SPDX-License-Identifier: MIT
#include "GlyphTag.h"
#include "ToolRun.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <random>

namespace {

// The tool repeats a file's name as it was given, so the expected messages in the cases are built
// with this same function as the arguments.
QString F(const char* name) { return Fixtures + "/" + name; }

struct CliCase {
    const char* name;
    QStringList args;
    QByteArray input;
    int status;
    QString out;      // exact standard output
    QString errHas;   // standard error contains this (empty: is empty)
};

void PrintTo(const CliCase& c, std::ostream* os) { *os << c.name; }

class GlyphtagTest : public testing::TestWithParam<CliCase> {};

TEST_P(GlyphtagTest, PrintsAndExits)
{
    const ToolRun run = Glyphtag(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, GetParam().status) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), GetParam().out.toStdString());
    // Every string contains the empty one, so an empty `errHas` is turned into a check of its own:
    // standard error must then have nothing on it.
    if (GetParam().errHas.isEmpty()) {
        EXPECT_EQ(run.err.toStdString(), "");
    } else {
        EXPECT_TRUE(run.err.contains(GetParam().errHas)) << run.err.toStdString();
    }
}

// A glyph pixel is drawn two characters wide, so a row is 18 x 2 = 36 characters. Only the top
// left pixel is set: two blocks and 34 dots in the first row, then 17 rows of dots.
QString RedArt()
{
    QString art = QString::fromUtf8("\u2588\u2588") + QString(34, '.') + "\n";
    for (int i = 1; i < 18; ++i)
        art += QString(36, '.') + "\n";
    return art;
}

// The statuses keep to one pattern: 0 for success, 1 for a tag, file or picture that is bad or
// cannot be read or written, 2 for a wrong command line. `check` tells a bad tag on standard
// output and an unreadable file on standard error. The sizes sit at the edges: a trailing space
// makes 56 bytes of 55, and the long input is 4194304 + 1 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cli, GlyphtagTest,
    testing::Values(
        CliCase{"CheckGood", {"check", F("good-crlf.gly"), F("good-lf.gly"), F("good-nobreak.gly"), F("good-more-lines.gly")}, {}, 0, "", ""},
        CliCase{"CheckBad", {"check", F("good-crlf.gly"), F("bad-empty.gly"), F("bad-trailing-space.gly"), F("bad-char-23.gly")}, {}, 1,
                F("bad-empty.gly") + ": ERROR: Glyph tag not equal to 55 bytes (0)\n" +
                F("bad-trailing-space.gly") + ": ERROR: Glyph tag not equal to 55 bytes (56)\n" +
                F("bad-char-23.gly") + ": ERROR: Illegal character at position 23\n", ""},
        CliCase{"CheckMissing", {"check", F("missing.gly")}, {}, 1, "",
                "glyphtag: " + F("missing.gly") + ": No such file or directory (nor a glyph tag: " +
                    QString::number(F("missing.gly").toUtf8().size()) + " bytes, not 55)\n"},
        CliCase{"CheckTagArgument", {"check", Red, "hello"}, {}, 1, "",
                "glyphtag: hello: No such file or directory (nor a glyph tag: 5 bytes, not 55)\n"},
        CliCase{"CheckBadOnStdoutReadErrorsOnStderr", {"check", F("bad-empty.gly"), "/no/such.gly"}, {}, 1,
                F("bad-empty.gly") + ": ERROR: Glyph tag not equal to 55 bytes (0)\n", "glyphtag: /no/such.gly: "},
        CliCase{"CheckAfterDoubleDash", {"check", "--", "-odd.gly"}, {}, 1, "", "glyphtag: -odd.gly: No such file"},
        CliCase{"CheckStdin", {"check", "-"}, Red.toLatin1() + "\r\n", 0, "", ""},
        CliCase{"CheckNothing", {"check"}, {}, 2, "",
                "glyphtag: check: name at least one file\nTry 'glyphtag --help' for more information.\n"},
        CliCase{"UnknownOption", {"check", "-x", Red}, {}, 2, "",
                "glyphtag: check: unknown option '-x'\nTry 'glyphtag --help' for more information.\n"},
        CliCase{"UnknownToolOption", {"-x"}, {}, 2, "",
                "glyphtag: unknown option '-x'\nTry 'glyphtag --help' for more information.\n"},
        CliCase{"Version", {"--version"}, {}, 0, "glyphtag 1.0.0\n", ""},
        CliCase{"ShowTag", {"show", Red}, {}, 0, RedArt(), ""},
        CliCase{"ShowFile", {"show", F("good-crlf.gly")}, {}, 0, RedArt(), ""},
        CliCase{"ShowStdin", {"show", "-"}, Red.toLatin1(), 0, RedArt(), ""},
        CliCase{"ShowBad", {"show", F("bad-char-23.gly")}, {}, 1, "", "bad-char-23.gly: ERROR: Illegal character at position 23"},
        CliCase{"ShowTwo", {"show", Red, Red}, {}, 2, "", "give one tag or file"},
        CliCase{"RenderNoOutput", {"render", Red}, {}, 2, "", "-o OUT"},
        CliCase{"RenderUnknownFormat", {"render", Red, "-o", "x.jpg"}, {}, 2, "", "no picture format 'jpg'"},
        CliCase{"RenderToFullDevice", {"render", Red, "--format=png", "-o", "/dev/full"}, {}, 1, "",
                "glyphtag: /dev/full: No space left on device\n"},
        CliCase{"FromImageStdinTooLong", {"from-image", "-"}, QByteArray((4 << 20) + 1, 'x'), 1, "",
                "glyphtag: (standard input): more than 4 MiB\n"},
        CliCase{"RenderBadScale", {"render", Red, "-o", "x.png", "--scale", "0"}, {}, 2, "", "--scale takes a whole number"},
        CliCase{"RenderScaleWithSpace", {"render", Red, "-o", "x.png", "--scale", " 5"}, {}, 2, "", "not ' 5'"},
        CliCase{"RenderScaleWithSuffix", {"render", Red, "-o", "x.png", "--scale=5x"}, {}, 2, "", "not '5x'"},
        CliCase{"SheetSignedGap", {"sheet", Red, "-o", "x.png", "--gap", "+2"}, {}, 2, "", "not '+2'"},
        CliCase{"FromImageDirectory", {"from-image", Fixtures}, {}, 1, "", "glyphtag: " + Fixtures + ": Is a directory\n"},
        CliCase{"FromImageNotAPicture", {"from-image", F("good-crlf.gly")}, {}, 1, "",
                "glyphtag: " + F("good-crlf.gly") + ": Not a picture that can be read\n"},
        CliCase{"FromImageStdinNotAPicture", {"from-image", "-"}, "\x89PNG\r\n", 1, "",
                "glyphtag: (standard input): Not a picture that can be read\n"},
        CliCase{"RenderGridTooSmall", {"render", Red, "-o", "x.png", "--grid"}, {}, 2, "", "--grid needs --scale 3"},
        CliCase{"RenderUnwritable", {"render", Red, "-o", "/no/such/dir/x.png"}, {}, 1, "", "/no/such/dir/x.png"},
        CliCase{"FromImageMissing", {"from-image", "/no/such.png"}, {}, 1, "", "/no/such.png"},
        CliCase{"UnknownCommand", {"frobnicate"}, {}, 2, "", "unknown command 'frobnicate'"},
        CliCase{"NoCommand", {}, {}, 2, "", "glyphtag: name a command\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Glyphtag, HelpForTheToolAndEachCommand)
{
    // `help sheet` must do the same as `sheet --help`: status 0, and the usage on standard output,
    // not on standard error.
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"check", "--help"}, QStringList{"show", "--help"},
                                    QStringList{"render", "--help"}, QStringList{"from-image", "--help"},
                                    QStringList{"sheet", "--help"}, QStringList{"help", "sheet"}}) {
        const ToolRun run = Glyphtag(args);
        EXPECT_EQ(run.status, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.startsWith("Usage: glyphtag")) << run.out.toStdString();
        // Every place holder filled in, as the formats are.
        EXPECT_FALSE(run.out.contains(QRegularExpression("%[0-9]"))) << run.out.toStdString();
    }
}

TEST(Glyphtag, RenderThenFromImageGivesBackTheTag)
{
    QTemporaryDir dir;
    // The seed is fixed, and the standard lays down what this generator yields, so the six random
    // tags are the same in each run and a failure can be repeated.
    std::mt19937 rng(99);
    // The edges come first: no pixel set, all set, only the first, and only the last. The last one
    // is "z", 53 dots and "/", 55 characters, where "/" sets just the lowest of its six bits, the
    // pixel at column 17 of row 17.
    std::vector<std::string> tags = {std::string(55, '.'), std::string(55, 'z'), Red.toStdString(),
                                     "z" + std::string(53, '.') + "/"};
    for (int i = 0; i < 6; ++i) {
        std::string tag;
        // The first character is the colour; the other 54 carry six pixels each, 324 in all, which
        // is 18 x 18.
        for (int c = 0; c < 55; ++c)
            tag += tessorin::CodeAlphabet[rng() % 64];
        tags.push_back(tag);
    }
    for (const std::string& tag : tags) {
        const QString png = dir.filePath("g.png");
        ASSERT_EQ(Glyphtag({"render", QString::fromStdString(tag), "-o", png}).status, 0);
        const QImage image(png);
        // Without --scale a glyph pixel is one picture pixel. The same file name is used for each
        // tag, so a render must also replace the picture before it.
        ASSERT_EQ(image.size(), QSize(18, 18));
        const ToolRun back = Glyphtag({"from-image", png});
        ASSERT_EQ(back.status, 0) << back.err.toStdString();
        // With no pixel set the colour cannot be seen in the picture.
        const std::string expected = tag.substr(1).find_first_not_of('.') == std::string::npos ? std::string(55, '.') : tag;
        EXPECT_EQ(back.out.toStdString(), expected + "\n");
    }
}

TEST(Glyphtag, RenderScalesAndDrawsTheGrid)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("big.png");
    ASSERT_EQ(Glyphtag({"render", Red, "-o", png, "--scale", "12", "--grid"}).status, 0);
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(216, 216));
    // At scale 12 the first glyph pixel covers 0..11 both ways, and (6, 6) is inside it, in the
    // glyph's red. Its edges at 0 and 11 are grid grey. (18, 18) lies inside the pixel at column
    // 1, row 1, which is not set and so stays transparent.
    EXPECT_EQ(image.pixelColor(6, 6), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(11, 5), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(18, 18).alpha(), 0);
}

TEST(Glyphtag, FromImageReadsAnOpaquePictureAgainstItsCorner)
{
    QTemporaryDir dir;
    // This format has no alpha, so nothing in the picture is marked as empty. The grey that fills
    // the corner has to be taken as background, and the two pixels that differ from it as the
    // drawing.
    QImage image(18, 18, QImage::Format_RGB32);
    image.fill(QColor(200, 200, 200));
    image.setPixelColor(5, 0, QColor(250, 10, 90));   // nearest: 255, 0, 85
    image.setPixelColor(17, 17, QColor(240, 0, 70));
    ASSERT_TRUE(image.save(dir.filePath("o.bmp")));
    const ToolRun run = Glyphtag({"from-image", dir.filePath("o.bmp")});
    EXPECT_EQ(run.status, 0);

    tessorin::GlyphModel expected;
    // The index holds red, green and blue as levels 0 to 3, each level 85 apart. Red 255 is level
    // 3, green 0 is level 0 and blue 85 is level 1: 48 + 0 + 1 = 49. Both drawn pixels lie nearest
    // to that colour, though neither has it exactly.
    expected.SetColourIndex(3 * 16 + 0 * 4 + 1);
    expected.SetBit(5, 0, true);
    expected.SetBit(17, 17, true);
    EXPECT_EQ(run.out.toStdString(), tessorin::MakeCode(expected) + "\n");

    // One column short of a glyph. The refusal has to name the size it found.
    QImage wrong(17, 18, QImage::Format_RGB32);
    wrong.fill(Qt::white);
    ASSERT_TRUE(wrong.save(dir.filePath("w.png")));
    const ToolRun refused = Glyphtag({"from-image", dir.filePath("w.png")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("17 x 18")) << refused.err.toStdString();
}

} // namespace

namespace {

// `script` gives the tool a terminal for its standard output.
QString ShowOnTerminal(bool noColor, const QString& tag = Red)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Taken out first, so that a NO_COLOR set where the tests are run does not decide the coloured
    // case.
    env.remove("NO_COLOR");
    if (noColor)
        env.insert("NO_COLOR", "1");
    process.setProcessEnvironment(env);
    // The command is one string that a shell splits, so the tool's path and the tag must hold
    // nothing the shell treats specially, spaces included. The session's log goes to /dev/null,
    // and what the tool prints comes back through script's own standard output.
    process.start("script", {"-qc", Tool + " show " + tag, "/dev/null"});
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(Glyphtag, ShowColoursOnlyOnATerminalWithoutNoColor)
{
    if (QStandardPaths::findExecutable("script").isEmpty())
        GTEST_SKIP() << "no script(1) to make a terminal";
    const QString coloured = ShowOnTerminal(false);
    // 38;2 sets the foreground to the red, green and blue that follow. The reset comes before the
    // first dot, so unset pixels keep the terminal's own colour.
    EXPECT_TRUE(coloured.startsWith("\x1b[38;2;255;0;0m\u2588\u2588\x1b[0m..")) << coloured.left(40).toStdString();
    const QString plain = ShowOnTerminal(true);
    EXPECT_TRUE(plain.startsWith(QString::fromUtf8("\u2588\u2588.."))) << plain.left(40).toStdString();
}

// Black or dark blue in the foreground would vanish on a dark terminal: they
// colour the background behind shaded blocks in the terminal's own colour.
TEST(Glyphtag, ShowKeepsDarkColoursVisible)
{
    if (QStandardPaths::findExecutable("script").isEmpty())
        GTEST_SKIP() << "no script(1) to make a terminal";
    for (const auto& [colour, rgb] : {std::pair{".", "0;0;0"}, std::pair{"1", "0;0;255"}, std::pair{"U", "170;0;0"}}) {
        // Only the first character, the colour, is swapped; the pixels stay those of Red. "U", for
        // one, has red at level 2 and the rest at 0, and 2 x 85 gives the expected 170;0;0. Here
        // 48;2 sets the background instead of the foreground.
        const QString shown = ShowOnTerminal(false, colour + Red.mid(1));
        EXPECT_TRUE(shown.startsWith(QString("\x1b[48;2;%1m\u2592\u2592\x1b[0m..").arg(rgb))) << shown.left(40).toStdString();
    }
}

} // namespace

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    // The marker keeps a picture that is gone from comparing equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

struct FailureCase {
    const char* name;
    QString script;  // $GLYPHTAG is the tool, $DIR a scratch folder with old.png in it
    QString err;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WriteFailureTest : public testing::TestWithParam<FailureCase> {};

// Each failure is told in one line with status 1, and an existing picture
// stays byte for byte; a new name gets no file.
TEST_P(WriteFailureTest, IsToldAndLeavesThePictureWhole)
{
    QTemporaryDir dir;
    // This picture has two uses: its bytes are what must still be there afterwards, and one of the
    // scripts reads it as its input.
    ASSERT_EQ(Glyphtag({"render", Red, "-o", dir.filePath("old.png")}).status, 0);
    const QByteArray old = Bytes(dir.filePath("old.png"));
    const ToolRun run = Shell(GetParam().script, {"DIR=" + dir.path(), "TAG=" + Red});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    // Exactly one line break: a second message, from the tool or from the shell around it, would
    // fail the case.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("glyphtag: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().err)) << run.err.toStdString();
    EXPECT_EQ(Bytes(dir.filePath("old.png")), old);
    EXPECT_FALSE(QFile::exists(dir.filePath("new.bmp")));
    // Hidden files are listed too, so a temporary left beside the picture shows up whatever its
    // name is.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.png"});
}

// An ignored signal stays ignored in the programs a shell starts, so after the trap the tool gets
// a write error instead of being ended by XFSZ. `ulimit -f 1` allows one small block, while the
// PPM at scale 64 needs 1152 x 1152 x 3 = 3981312 bytes. `>&-` starts the tool with no standard
// output at all, hence the bad descriptor.
INSTANTIATE_TEST_SUITE_P(
    Writes, WriteFailureTest,
    testing::Values(
        FailureCase{"ShowToFullDevice", "$GLYPHTAG show $TAG >/dev/full", "write error: No space left on device"},
        FailureCase{"RenderToFullDevice", "$GLYPHTAG render $TAG -o - >/dev/full", "write error: No space left on device"},
        FailureCase{"FromImageToFullDevice", "$GLYPHTAG from-image $DIR/old.png >/dev/full", "write error: No space left"},
        FailureCase{"ShowToClosedOutput", "$GLYPHTAG show $TAG >&-", "write error: Bad file descriptor"},
        FailureCase{"RenderOverCappedFile",
                    "trap '' XFSZ; ulimit -f 1; $GLYPHTAG render $TAG --scale 64 --format ppm -o $DIR/old.png", "old.png: "},
        FailureCase{"RenderNewCappedFile", "trap '' XFSZ; ulimit -f 1; $GLYPHTAG render $TAG --scale 64 -o $DIR/new.bmp",
                    "new.bmp: "}),
    [](const auto& info) { return std::string(info.param.name); });

// A black glyph whose corner is clear reads back from any format, xbm too.
const QString Shape = "." + QString("0z.") + QString(48, '.') + "zz/";
// The same pixels with the colour character changed to red. Red itself has its top left pixel set,
// so in a format without transparency its corner would be taken for the background; this shape
// leaves the corner clear. The xbm case keeps the black one, as that format stores no colour.
const QString RedShape = "k" + Shape.mid(1);

struct FormatCase {
    const char* format;
    QString tag;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.format; }

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, WritesThePictureAndReadsItBack)
{
    QTemporaryDir dir;
    // The suffix alone picks the format in this first round. In the piped one there is no file
    // name to tell it, so --format has to.
    const QString out = dir.filePath(QString("g.") + GetParam().format);
    ASSERT_EQ(Glyphtag({"render", GetParam().tag, "-o", out}).status, 0);
    const ToolRun back = Glyphtag({"from-image", out});
    EXPECT_EQ(back.status, 0) << back.err.toStdString();
    EXPECT_EQ(back.out, GetParam().tag + "\n");
    // --format wins over the suffix, and - is standard output.
    const ToolRun piped = Shell(QString("$GLYPHTAG render %1 --format %2 -o - | $GLYPHTAG from-image -").arg(GetParam().tag, GetParam().format));
    EXPECT_EQ(piped.out, GetParam().tag + "\n") << piped.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pictures, FormatTest,
                         testing::Values(FormatCase{"png", Red}, FormatCase{"bmp", RedShape}, FormatCase{"ppm", RedShape},
                                         FormatCase{"xbm", Shape}),
                         [](const auto& info) { return std::string(info.param.format); });

TEST(Glyphtag, SvgHasOneRectPerRunAndFollowsTheScale)
{
    // Nothing here reads the SVG back as a glyph; the test takes the rectangles out of the XML and
    // compares them in the order they were written.
    QTemporaryDir dir;
    // Row 0: columns 6..11 and 17; row 17: 12..17.
    const QString tag = "k" + QString(".z/") + QString(48, '.') + "..z";
    ASSERT_EQ(Glyphtag({"render", tag, "--scale=5", "-o", dir.filePath("g.svg")}).status, 0);
    QFile file(dir.filePath("g.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList rects;
    QString size, rendering;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"svg") {
            size = xml.attributes().value("width").toString() + "x" + xml.attributes().value("height").toString();
            rendering = xml.attributes().value("shape-rendering").toString();
        } else if (xml.isStartElement() && xml.name() == u"rect") {
            const auto a = xml.attributes();
            rects << QString("%1,%2 %3x%4 %5").arg(a.value("x"), a.value("y"), a.value("width"), a.value("height"), a.value("fill"));
        }
    }
    // The loop also ends when the reader meets broken XML, so without this check a document cut
    // off after its last rectangle could pass.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(size, "90x90");
    EXPECT_EQ(rendering, "crispEdges");
    // Neighbouring pixels in a row become one rectangle, in units of the scale. Columns 6..11
    // start at 6 x 5 = 30 and are 6 x 5 = 30 wide, column 17 starts at 85, and row 17 has columns
    // 12..17 from x 60 at y 85.
    EXPECT_EQ(rects, QStringList({"30,0 30x5 #ff0000", "85,0 5x5 #ff0000", "60,85 30x5 #ff0000"}));
}

TEST(Glyphtag, NamesReachTheTerminalEscaped)
{
    QTemporaryDir dir;
    // printf puts a real escape byte into the name, which with "[31m" would turn a terminal red.
    // No such file is made; the name only has to appear in the message that it is missing, with
    // the byte written out as \033.
    const ToolRun control = Shell("$GLYPHTAG check \"$DIR/evil$(printf '\\033')[31m.gly\"", {"DIR=" + dir.path()});
    EXPECT_EQ(control.status, 1);
    EXPECT_FALSE(control.err.contains('\x1b')) << control.err.toStdString();
    EXPECT_TRUE(control.err.contains("evil\\033[31m.gly")) << control.err.toStdString();

    // A name that is no UTF-8 opens by its bytes, and prints escaped.
    const ToolRun raw = Shell("printf '%s\\r\\n' \"$TAG\" >\"$DIR/caf$(printf '\\351').gly\" && "
                              "$GLYPHTAG show \"$DIR/caf$(printf '\\351').gly\" >/dev/null && "
                              "printf 'bad\\n' >\"$DIR/caf$(printf '\\351').gly\" && $GLYPHTAG check \"$DIR/caf$(printf '\\351').gly\"; status=$?; rm -f \"$DIR\"/caf*; exit $status",
                              {"DIR=" + dir.path(), "TAG=" + Red});
    // The steps are joined by &&, so a failure to open the name in `show` could give status 1 as
    // well. The message checked next proves that `check` was reached. Its status is saved before
    // the clean-up, which would otherwise replace it.
    EXPECT_EQ(raw.status, 1) << raw.err.toStdString();
    EXPECT_TRUE(raw.out.endsWith("caf\\351.gly: ERROR: Glyph tag not equal to 55 bytes (3)\n")) << raw.out.toStdString();
}

TEST(Glyphtag, ShowDrawsBlocksOnlyUnderUtf8)
{
    // LC_ALL outranks the other locale variables, so the caller's own settings do not matter. In
    // the C locale each set pixel is two number signs, and the line is still 36 characters long.
    const ToolRun plain = Shell("$GLYPHTAG show $TAG", {"TAG=" + Red, "LC_ALL=C"});
    EXPECT_TRUE(plain.out.startsWith("##" + QString(34, '.') + "\n")) << plain.out.left(40).toStdString();
    const ToolRun utf8 = Shell("$GLYPHTAG show $TAG", {"TAG=" + Red, "LC_ALL=C.UTF-8"});
    EXPECT_TRUE(utf8.out.startsWith(QString::fromUtf8("\u2588\u2588") + QString(34, '.'))) << utf8.out.left(40).toStdString();
}

TEST(Glyphtag, SheetDrawsTheGoodAndTellsTheBad)
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 5; ++i) {
        QFile f(dir.filePath(QString("g%1.gly").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file in the middle holds 6 bytes and no tag, with good ones on both sides of it.
        f.write((i == 2 ? QByteArray("broken") : Red.toLatin1()) + "\r\n");
        files << f.fileName();
    }
    const QString out = dir.filePath("sheet.png");
    const ToolRun run = Glyphtag(QStringList{"sheet"} + files + QStringList{"-o", out, "--columns", "2", "--scale", "2", "--gap", "3"});
    // One bad tag makes the status 1, yet the sheet is still written with the glyphs that were
    // good.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("g2.gly: ERROR: Glyph tag not equal to 55 bytes (6)")) << run.err.toStdString();
    const QImage sheet(out);
    // Four glyphs, two to a row, 36 pixels each with 3 between.
    ASSERT_EQ(sheet.size(), QSize(75, 75));
    // With 36 pixels to a glyph and a gap of 3, the second column and row start at 39. At scale 2
    // the glyph's first pixel covers 0..1, so an offset of 1 is still in it. Red at all four
    // places shows that the bad file left no hole.
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39)})
        EXPECT_EQ(sheet.pixelColor(corner + QPoint(1, 1)), QColor(255, 0, 0)) << corner.x() << "," << corner.y();
    // x = 37 lies in the gap, which spans 36..38 and stays transparent.
    EXPECT_EQ(sheet.pixelColor(37, 1).alpha(), 0);

    // Neither name gives a glyph, so there is nothing to draw and no picture may appear.
    const ToolRun none = Glyphtag({"sheet", dir.filePath("g2.gly"), "/no/such.gly", "-o", dir.filePath("none.png")});
    EXPECT_EQ(none.status, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.png")));

    // The broken file is left out, so the size is the one thing that can be refused. A glyph at
    // scale 256 is 18 x 256 = 4608 pixels wide, and four in a row take at least 18432, over the
    // limit of 16384.
    const ToolRun huge = Glyphtag({"sheet", files[0], files[1], files[3], files[4], "--columns", "4", "--scale", "256",
                                   "-o", dir.filePath("huge.png")});
    EXPECT_EQ(huge.status, 1);
    EXPECT_TRUE(huge.err.contains("more than 16384 x 16384")) << huge.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("huge.png")));
}

} // namespace

namespace {

// A file that cannot be read is told by the system's own reason: a link
// that leads round in a loop, and a file its reader may not read (root
// reads anything, so then it is read as nobody).
TEST(CheckReasonTest, IsTheSystemsOwn)
{
    QTemporaryDir dir;
    // The link's relative target is its own name in the same folder, so following it leads back to
    // itself.
    const ToolRun loop = Shell("ln -s loop \"$DIR/loop\" && $GLYPHTAG check \"$DIR/loop\"", {"DIR=" + dir.path()});
    EXPECT_EQ(loop.status, 1);
    EXPECT_TRUE(loop.err.contains("Too many levels of symbolic links")) << loop.err.toStdString();
    // The folder is opened to 755 because nobody could not enter it otherwise, and the refusal
    // would then come from the folder and not from the file's mode 000. --clear-groups also drops
    // the groups root belonged to, and exec makes the tool's exit status the shell's own.
    const ToolRun denied = Shell(
        "printf 'x\\n' >\"$DIR/f.gly\" && chmod 000 \"$DIR/f.gly\" && chmod 755 \"$DIR\" && "
        "if [ \"$(id -u)\" = 0 ]; then exec setpriv --reuid=nobody --regid=nogroup --clear-groups $GLYPHTAG check \"$DIR/f.gly\"; "
        "else exec $GLYPHTAG check \"$DIR/f.gly\"; fi",
        {"DIR=" + dir.path()});
    EXPECT_EQ(denied.status, 1);
    EXPECT_TRUE(denied.err.contains("Permission denied")) << denied.err.toStdString();
}

} // namespace
