// SPDX-License-Identifier: MIT
#include "GlyphTag.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

const QString Tool = QStringLiteral(GLYPHTAG_PATH);
const QString Fixtures = QStringLiteral(FIXTURES_DIR);
const QString Red = "kU" + QString(53, '.');

struct ToolRun {
    int status;
    QString out;
    QString err;
};

ToolRun Glyphtag(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("NO_COLOR", "1");
    process.setProcessEnvironment(env);
    process.start(Tool, args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString F(const char* name) { return Fixtures + "/" + name; }

struct CliCase {
    const char* name;
    QStringList args;
    QByteArray input;
    int status;
    QString out;      // exact standard output
    QString errHas;   // standard error contains this (empty: is empty)
};

class GlyphtagTest : public testing::TestWithParam<CliCase> {};

TEST_P(GlyphtagTest, PrintsAndExits)
{
    const ToolRun run = Glyphtag(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, GetParam().status) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), GetParam().out.toStdString());
    if (GetParam().errHas.isEmpty()) {
        EXPECT_EQ(run.err.toStdString(), "");
    } else {
        EXPECT_TRUE(run.err.contains(GetParam().errHas)) << run.err.toStdString();
    }
}

QString RedArt()
{
    QString art = QString::fromUtf8("\u2588\u2588") + QString(34, '.') + "\n";
    for (int i = 1; i < 18; ++i)
        art += QString(36, '.') + "\n";
    return art;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, GlyphtagTest,
    testing::Values(
        CliCase{"CheckGood", {"check", F("good-crlf.gly"), F("good-lf.gly"), F("good-nobreak.gly"), F("good-more-lines.gly")}, {}, 0, "", ""},
        CliCase{"CheckBad", {"check", F("good-crlf.gly"), F("bad-empty.gly"), F("bad-trailing-space.gly"), F("bad-char-23.gly")}, {}, 1,
                F("bad-empty.gly") + ": ERROR: Glyph tag not equal to 55 bytes (0)\n" +
                F("bad-trailing-space.gly") + ": ERROR: Glyph tag not equal to 55 bytes (56)\n" +
                F("bad-char-23.gly") + ": ERROR: Illegal character at position 23\n", ""},
        CliCase{"CheckMissing", {"check", F("missing.gly")}, {}, 1, F("missing.gly") + ": No such file or directory\n", ""},
        CliCase{"CheckTagArgument", {"check", Red, "hello"}, {}, 1, "hello: ERROR: Glyph tag not equal to 55 bytes (5)\n", ""},
        CliCase{"CheckStdin", {"check", "-"}, Red.toLatin1() + "\r\n", 0, "", ""},
        CliCase{"CheckNothing", {"check"}, {}, 2, "", "name at least one file"},
        CliCase{"ShowTag", {"show", Red}, {}, 0, RedArt(), ""},
        CliCase{"ShowFile", {"show", F("good-crlf.gly")}, {}, 0, RedArt(), ""},
        CliCase{"ShowStdin", {"show", "-"}, Red.toLatin1(), 0, RedArt(), ""},
        CliCase{"ShowBad", {"show", F("bad-char-23.gly")}, {}, 1, "", "bad-char-23.gly: ERROR: Illegal character at position 23"},
        CliCase{"ShowTwo", {"show", Red, Red}, {}, 2, "", "give one tag or file"},
        CliCase{"RenderNoOutput", {"render", Red}, {}, 2, "", "-o OUT.png"},
        CliCase{"RenderBadScale", {"render", Red, "-o", "x.png", "--scale", "0"}, {}, 2, "", "--scale takes a whole number"},
        CliCase{"RenderGridTooSmall", {"render", Red, "-o", "x.png", "--grid"}, {}, 2, "", "--grid needs --scale 3"},
        CliCase{"RenderUnwritable", {"render", Red, "-o", "/no/such/dir/x.png"}, {}, 1, "", "/no/such/dir/x.png"},
        CliCase{"FromImageMissing", {"from-image", "/no/such.png"}, {}, 1, "", "/no/such.png"},
        CliCase{"UnknownCommand", {"frobnicate"}, {}, 2, "", "unknown command 'frobnicate'"},
        CliCase{"NoCommand", {}, {}, 2, "", "Usage: glyphtag COMMAND"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Glyphtag, HelpForTheToolAndEachCommand)
{
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"check", "--help"}, QStringList{"show", "--help"},
                                    QStringList{"render", "--help"}, QStringList{"from-image", "--help"}}) {
        const ToolRun run = Glyphtag(args);
        EXPECT_EQ(run.status, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.startsWith("Usage: glyphtag")) << run.out.toStdString();
    }
}

TEST(Glyphtag, RenderThenFromImageGivesBackTheTag)
{
    QTemporaryDir dir;
    std::mt19937 rng(99);
    std::vector<std::string> tags = {std::string(55, '.'), std::string(55, 'z'), Red.toStdString(),
                                     "z" + std::string(53, '.') + "/"};
    for (int i = 0; i < 6; ++i) {
        std::string tag;
        for (int c = 0; c < 55; ++c)
            tag += tessorin::CodeAlphabet[rng() % 64];
        tags.push_back(tag);
    }
    for (const std::string& tag : tags) {
        const QString png = dir.filePath("g.png");
        ASSERT_EQ(Glyphtag({"render", QString::fromStdString(tag), "-o", png}).status, 0);
        const QImage image(png);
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
    EXPECT_EQ(image.pixelColor(6, 6), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(11, 5), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(18, 18).alpha(), 0);
}

TEST(Glyphtag, FromImageReadsAnOpaquePictureAgainstItsCorner)
{
    QTemporaryDir dir;
    QImage image(18, 18, QImage::Format_RGB32);
    image.fill(QColor(200, 200, 200));
    image.setPixelColor(5, 0, QColor(250, 10, 90));   // nearest: 255, 0, 85
    image.setPixelColor(17, 17, QColor(240, 0, 70));
    ASSERT_TRUE(image.save(dir.filePath("o.bmp")));
    const ToolRun run = Glyphtag({"from-image", dir.filePath("o.bmp")});
    EXPECT_EQ(run.status, 0);

    tessorin::GlyphModel expected;
    expected.SetColourIndex(3 * 16 + 0 * 4 + 1);
    expected.SetBit(5, 0, true);
    expected.SetBit(17, 17, true);
    EXPECT_EQ(run.out.toStdString(), tessorin::MakeCode(expected) + "\n");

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
QString ShowOnTerminal(bool noColor)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("NO_COLOR");
    if (noColor)
        env.insert("NO_COLOR", "1");
    process.setProcessEnvironment(env);
    process.start("script", {"-qc", Tool + " show " + Red, "/dev/null"});
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(Glyphtag, ShowColoursOnlyOnATerminalWithoutNoColor)
{
    if (QStandardPaths::findExecutable("script").isEmpty())
        GTEST_SKIP() << "no script(1) to make a terminal";
    const QString coloured = ShowOnTerminal(false);
    EXPECT_TRUE(coloured.startsWith("\x1b[38;2;255;0;0m\u2588\u2588\x1b[0m..")) << coloured.left(40).toStdString();
    const QString plain = ShowOnTerminal(true);
    EXPECT_TRUE(plain.startsWith(QString::fromUtf8("\u2588\u2588.."))) << plain.left(40).toStdString();
}

} // namespace
