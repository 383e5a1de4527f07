// SPDX-License-Identifier: MIT
// Pictures through the real tool: written and read back, and reads that
// cannot hang or swell.
#include "GlyphTag.h"
#include "ToolRun.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

const QString Dots = QString(54, '.');

struct Named {
    const char* name;
    QString tag;
};

// The glyphs that came back wrong: a set corner, every pixel set, white,
// black, and an empty one whose colour only the picture's tag can keep.
const Named Glyphs[] = {
    {"corner", "kU" + QString(53, '.')},
    {"full", "J" + QString(54, 'z')},
    {"white", "z" + QString(27, 'z') + QString(27, '.')},
    {"black", "." + QString(27, '.') + QString(27, 'z')},
    {"empty red", "k" + Dots},
};

class ToolRoundTripTest : public testing::TestWithParam<const char*> {};

TEST_P(ToolRoundTripTest, RenderAndSheetGiveBackTheTag)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QString("g.") + GetParam());
    for (const Named& glyph : Glyphs) {
        for (const QStringList& write : {QStringList{"render", glyph.tag, "-o", out},
                                         QStringList{"sheet", glyph.tag, "--scale", "1", "-o", out}}) {
            const ToolRun wrote = Glyphtag(write);
            ASSERT_EQ(wrote.status, 0) << wrote.err.toStdString();
            const ToolRun back = Glyphtag({"from-image", out});
            EXPECT_EQ(back.out.toStdString(), glyph.tag.toStdString() + "\n")
                << write.first().toStdString() << " " << glyph.name << ": " << back.err.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ToolRoundTripTest, testing::Values("png", "bmp", "ppm", "xbm", "svg"));

// The picture as another program would draw it: raster formats as Qt reads
// them, an SVG by its rectangles alone.
QImage Shown(const QString& path)
{
    if (!path.endsWith(".svg"))
        return QImage(path).convertToFormat(QImage::Format_ARGB32);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QImage image;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto number = [&xml](const char* name) { return xml.attributes().value(name).toInt(); };
        if (xml.name() == QLatin1String("svg")) {
            image = QImage(number("width"), number("height"), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        } else if (xml.name() == QLatin1String("rect")) {
            QPainter(&image).fillRect(number("x"), number("y"), number("width"), number("height"),
                                      QColor(xml.attributes().value("fill").toString()));
        }
    }
    return image;
}

class ToolSheetTest : public testing::TestWithParam<const char*> {};

// A sheet of three rows of three, every glyph another, read back cell by
// cell: each glyph where it belongs, in every format.
TEST_P(ToolSheetTest, EveryGlyphStandsInItsCell)
{
    std::vector<tessorin::GlyphModel> glyphs(9);
    QStringList args{"sheet"};
    for (int i = 0; i < 9; ++i) {
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                glyphs[i].SetBit(x, y, (x * 7 + y * 3 + i * 5) % 11 < 4 || (x == i && y == 17 - i));
        glyphs[i].SetColourIndex(7 * i + 3);
        args.append(QString::fromStdString(tessorin::MakeCode(glyphs[i])));
    }
    QTemporaryDir dir;
    const QString out = dir.filePath(QString("sheet.") + GetParam());
    constexpr int scale = 2, gap = 3, step = 18 * scale + gap;
    const ToolRun run = Glyphtag(args + QStringList{"-o", out, "--columns", "3", "--scale", QString::number(scale),
                                                    "--gap", QString::number(gap)});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QImage sheet = Shown(out);
    ASSERT_EQ(sheet.size(), QSize(3 * step - gap, 3 * step - gap));
    // Set is the glyph's colour, or black in one bit a pixel; clear is
    // anything else.
    const bool mono = std::string(GetParam()) == "xbm";
    for (int i = 0; i < 9; ++i) {
        const QPoint cell((i % 3) * step, (i / 3) * step);
        const QColor colour = mono ? QColor(Qt::black) : [&] {
            const tessorin::RgbValue v = tessorin::C64toColor(glyphs[i].ColourIndex());
            return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
        }();
        int wrong = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                wrong += (sheet.pixelColor(cell + QPoint(x, y) * scale + QPoint(1, 1)) == colour) != glyphs[i].Pixel(x, y);
        EXPECT_EQ(wrong, 0) << "glyph " << i << " at row " << i / 3 << ", column " << i % 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ToolSheetTest, testing::Values("png", "bmp", "ppm", "xbm", "svg"),
                         [](const auto& info) { return std::string(info.param); });

// A render enlarged, with or without a grid, and what cannot be read whole.
TEST(ToolPictureTest, EnlargedRendersReadBackAndCutOnesAreRefused)
{
    QTemporaryDir dir;
    const QString tag = Glyphs[0].tag, png = dir.filePath("a.png");
    ASSERT_EQ(Glyphtag({"render", tag, "-o", png, "--scale", "12"}).status, 0);
    EXPECT_EQ(Glyphtag({"from-image", png}).out.toStdString(), tag.toStdString() + "\n");
    ASSERT_EQ(Glyphtag({"render", tag, "-o", png, "--scale", "12", "--grid"}).status, 0);
    EXPECT_EQ(Glyphtag({"from-image", png}).err.toStdString(),
              "glyphtag: " + png.toStdString() + ": The picture is 216 x 216 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times\n");

    const QString bmp = dir.filePath("a.bmp");
    ASSERT_EQ(Glyphtag({"render", tag, "-o", bmp}).status, 0);
    QFile file(bmp);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(100));
    file.close();
    const ToolRun cut = Glyphtag({"from-image", bmp});
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.err.toStdString(), "glyphtag: " + bmp.toStdString() + ": Not a picture that can be read\n");

    const QString big = dir.filePath("big.png");
    QFile bigFile(big);
    ASSERT_TRUE(bigFile.open(QIODevice::WriteOnly));
    bigFile.write(QByteArray(5 << 20, 'x'));
    bigFile.close();
    EXPECT_EQ(Glyphtag({"from-image", big}).err.toStdString(), "glyphtag: " + big.toStdString() + ": more than 4 MiB\n");
}

TEST(ToolPictureTest, AFifoIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.png"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const ToolRun run = Glyphtag({"from-image", dir.filePath("pipe.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.toStdString(), "glyphtag: " + dir.filePath("pipe.png").toStdString() + ": Not a regular file\n");
}

std::uint32_t Crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk;
    const auto be32 = [&chunk](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(static_cast<char>((v >> shift) & 0xFF));
    };
    be32(static_cast<std::uint32_t>(data.size()));
    chunk += type + data;
    be32(Crc32(type + data));
    return chunk;
}

// A PNG's signature and header for a square of `side` pixels, 8 bits a
// channel, of the colour type given (0 grey, 6 RGBA).
QByteArray PngStart(std::uint32_t side, char colourType)
{
    QByteArray header;
    for (const std::uint32_t v : {side, side})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.append(static_cast<char>((v >> shift) & 0xFF));
    header += QByteArray("\x08", 1) + colourType + QByteArray("\x00\x00\x00", 3);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header);
}

// A PNG that says it is 5600 x 5600 in 32-bit colour: 120 MiB decoded. The
// size is told from the header, within a memory cap the decoding would
// break, and the pixels (here not even there) are never read.
TEST(ToolPictureTest, TheSizeIsReadBeforeThePixels)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("big.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PngStart(5600, 6) + Chunk("IDAT", QByteArray(4000, '\0')) +
               Chunk("IEND", {}));
    file.close();
    // A sanitizer's shadow memory takes no cap.
    const QString cap = std::getenv("ASAN_OPTIONS") ? QString() : QStringLiteral("ulimit -v 120000; ");
    const ToolRun run = Shell(cap + "$GLYPHTAG from-image \"$DIR/big.png\"", {"DIR=" + dir.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.toStdString(),
              "glyphtag: " + dir.filePath("big.png").toStdString() + ": The picture is 5600 x 5600 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times\n");
}

// A picture of any size fitted: the default threshold, one of the user's,
// and Invert; without --fit, the old message.
TEST(ToolPictureTest, FitsAnyPicture)
{
    QTemporaryDir dir;
    QImage bar(90, 36, QImage::Format_RGB32);  // a black bar on white, five times as wide as high
    bar.fill(Qt::white);
    for (int y = 9; y < 27; ++y)
        for (int x = 0; x < 90; ++x)
            bar.setPixel(x, y, qRgb(0, 0, 0));
    const QString png = dir.filePath("bar.png");
    ASSERT_TRUE(bar.save(png));
    const auto tag = [](const QString& colour, const QString& pixels) { return (colour + pixels + "\n").toStdString(); };
    // Trimmed to the bar, fitted 18 x 4, centred on rows 7 to 10.
    const QString bar18 = QString(3 * 7, '.') + QString(3 * 4, 'z') + QString(3 * 7, '.');
    EXPECT_EQ(Glyphtag({"from-image", "--fit", png}).out.toStdString(), tag(".", bar18));
    EXPECT_EQ(Glyphtag({"from-image", png, "--fit", "--threshold", "255"}).out.toStdString(), tag(".", Dots));
    QString inverted = bar18;
    for (QChar& c : inverted)
        c = c == u'.' ? u'z' : u'.';
    EXPECT_EQ(Glyphtag({"from-image", "--fit", "--invert", png}).out.toStdString(), tag("z", inverted));
    EXPECT_EQ(Glyphtag({"from-image", png}).err.toStdString(),
              "glyphtag: " + png.toStdString() + ": The picture is 90 x 36 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times\n");
    const ToolRun alone = Glyphtag({"from-image", "--invert", png});
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.err.indexOf("--threshold and --invert go with --fit"), -1) << alone.err.toStdString();
    EXPECT_EQ(Glyphtag({"from-image", "--fit", "--threshold", "256", png}).status, 2);
}

// A PNG of 20000 x 20000 (a few hundred kilobytes of zeros) and a JPEG of
// 60 MB: each refused by its size, at once, in little memory.
TEST(ToolPictureTest, FittingStaysWithinBounds)
{
    QTemporaryDir dir;
    QFile bomb(dir.filePath("bomb.png"));
    ASSERT_TRUE(bomb.open(QIODevice::WriteOnly));
    bomb.write(PngStart(20000, 0) + Chunk("IDAT", qCompress(QByteArray(20001 * 200, '\0')).mid(4)) + Chunk("IEND", {}));
    bomb.close();
    QFile jpeg(dir.filePath("huge.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::WriteOnly));
    jpeg.write(QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(60 << 20, '\0'));
    jpeg.close();
    const QString cap = std::getenv("ASAN_OPTIONS") ? QString() : QStringLiteral("ulimit -v 400000; ");
    const ToolRun run = Shell(cap + "timeout 5 $GLYPHTAG from-image --fit \"$DIR/bomb.png\"; "
                                    "timeout 5 $GLYPHTAG from-image --fit \"$DIR/huge.jpg\"",
                              {"DIR=" + dir.path()});
    EXPECT_EQ(run.err.toStdString(),
              "glyphtag: " + dir.filePath("bomb.png").toStdString() + ": The picture is 20000 x 20000 pixels; a glyph is 18 x 18, or the same multiple of 18 on both sides, up to 64 times\n"
              "glyphtag: " + dir.filePath("huge.jpg").toStdString() + ": more than 4 MiB\n");
}

// A PNG with a compressed text of 256 MiB of zeros, and one whose chunk
// claims 1.6 GB: the one reads as its glyph in little memory, the other is
// refused before anything is set aside for it.
TEST(ToolPictureTest, PngTextsAndClaimsCostNothing)
{
    QTemporaryDir dir;
    QImage corner(18, 18, QImage::Format_ARGB32);
    corner.fill(Qt::transparent);
    corner.setPixel(0, 0, qRgba(255, 0, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(corner.save(&buffer, "png"));
    const QByteArray bomb = Chunk("zTXt", QByteArray("Comment\0\0", 9) + qCompress(QByteArray(256 << 20, '\0')).mid(4));
    const QByteArray claim = QByteArray("\x61\x75\x00\x00iCCP", 8) + QByteArray(64, 'x');
    const qsizetype afterHeader = 8 + 25;
    QFile bombed(dir.filePath("bombed.png")), claimed(dir.filePath("claimed.png"));
    ASSERT_TRUE(bombed.open(QIODevice::WriteOnly) && claimed.open(QIODevice::WriteOnly));
    bombed.write(png.left(afterHeader) + bomb + png.mid(afterHeader));
    claimed.write(png.left(afterHeader) + claim + png.mid(afterHeader));
    bombed.close();
    claimed.close();
    const QString cap = std::getenv("ASAN_OPTIONS") ? QString() : QStringLiteral("ulimit -v 400000; ");
    const ToolRun run = Shell(cap + "$GLYPHTAG from-image \"$DIR/bombed.png\"; $GLYPHTAG from-image \"$DIR/claimed.png\"",
                              {"DIR=" + dir.path()});
    EXPECT_EQ(run.out.toStdString(), "kU" + std::string(53, '.') + "\n");
    EXPECT_EQ(run.err.toStdString(), "glyphtag: " + dir.filePath("claimed.png").toStdString() + ": Not a picture that can be read\n");
}

// 8000 glyphs of stripes, 162 rectangles each: about 75 MiB of SVG, though
// the sheet is well inside the pixel bound.
TEST(ToolPictureTest, AHugeSvgSheetIsRefused)
{
    QTemporaryDir dir;
    // Every row 101010...: six bits 101010 in each of its three characters.
    const QString stripes = "k" + QString(54, QLatin1Char(tessorin::CodeAlphabet[0b101010]));
    ASSERT_FALSE(tessorin::CheckCode(stripes.toStdString())) << "not a tag";
    QStringList args{"sheet", "--scale", "1", "--gap", "0", "--columns", "900", "-o", dir.filePath("huge.svg")};
    for (int i = 0; i < 8000; ++i)
        args.append(stripes);
    const ToolRun run = Glyphtag(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.toStdString(), "glyphtag: the SVG would be more than 64 MiB\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("huge.svg")));
}

// Names that are no UTF-8 are written byte for byte, each to its own file.
TEST(ToolPictureTest, OutputNamesKeepTheirBytes)
{
    QTemporaryDir dir;
    const ToolRun run = Shell("cd \"$DIR\" && $GLYPHTAG render $TAG -o $'\\xfe.png' && $GLYPHTAG render $TAG -o $'\\xff.png' "
                              "&& ls | od -An -tx1 | tr -d ' \\n'; rm -f -- *",
                              {"DIR=" + dir.path(), "TAG=" + Red});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), "fe2e706e670aff2e706e670a");
}

// An SVG's text is drawn with the system's fonts wherever the tool runs: no
// display, or a session's platform that has none.
TEST(ToolPictureTest, AnSvgsTextFitsWithoutADisplay)
{
    const QString svg = QStringLiteral(PICTURE_FIXTURES "/svg-text.svg");
    for (const QString& platform : {QString(), QStringLiteral("xcb")}) {
        const ToolRun run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY ${PLATFORM:+QT_QPA_PLATFORM=$PLATFORM} "
                                  "\"$GLYPHTAG\" from-image --fit \"$SVG\"",
                                  {"SVG=" + svg, "PLATFORM=" + platform});
        EXPECT_EQ(run.status, 0) << platform.toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.out.size(), 56) << platform.toStdString();
        EXPECT_EQ(run.err.toStdString(), "") << platform.toStdString();
    }
}

// A crash is told, though a decoder's chatter is hidden while it reads.
TEST(ToolPictureTest, ACrashIsTold)
{
    // Standard input a pipe that stays open: the tool waits in its read.
    const ToolRun run = Shell("d=$(mktemp -d); mkfifo \"$d/in\"; exec 3<>\"$d/in\"; "
                              "\"$GLYPHTAG\" from-image --fit - <\"$d/in\" 2>\"$d/err\" & pid=$!; "
                              "until ps -o wchan= -p $pid | grep -q pipe_read; do sleep 0.05; done; "
                              "kill -SEGV $pid; wait $pid 2>/dev/null; echo \"status $?\"; cat \"$d/err\" >&2; rm -r \"$d\"");
    EXPECT_EQ(run.err.toStdString(), "glyphtag: crashed (SIGSEGV)\n");
    EXPECT_EQ(run.out.toStdString(), "status 139\n");
}

// The same unreadable file is told alike, fitted or not.
TEST(ToolPictureTest, FitOrNotTellsTheSameFault)
{
    QTemporaryDir dir;
    const std::pair<const char*, QByteArray> files[] = {
        {"broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"36\" height=\"36\"><rect"},
        {"nothing.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"},
        {"text.png", "not a picture at all"},
        {"cut.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\1\0\0\0\1\0", 24)},
    };
    for (const auto& [name, bytes] : files) {
        const QString path = dir.filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const ToolRun plain = Glyphtag({"from-image", path}), fitted = Glyphtag({"from-image", "--fit", path});
        EXPECT_EQ(plain.status, 1) << name;
        EXPECT_EQ(fitted.status, 1) << name;
        EXPECT_EQ(plain.err.toStdString(), "glyphtag: " + path.toStdString() + ": Not a picture that can be read\n") << name;
        EXPECT_EQ(fitted.err, plain.err) << name;
    }
}

// Many pictures in one run: each good one as TAG  NAME, in order, each bad
// one told by name, and the status says whether any was; a list read by
// lines or, with -0, by NUL bytes, names with spaces and newlines whole.
TEST(ToolManyPicturesTest, EachToldByNameAndTheStatusSaysIfAnyFailed)
{
    QTemporaryDir dir;
    const QString red = dir.filePath("a red corner.png"), odd = dir.filePath("new\nline.bmp"), bad = dir.filePath("bad.png");
    ASSERT_EQ(Glyphtag({"render", Red, "-o", red}).status, 0);
    ASSERT_EQ(Glyphtag({"render", "J" + QString(54, 'z'), "-o", odd}).status, 0);
    QFile junk(bad);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    const std::string full = "J" + std::string(54, 'z');
    const std::string shownOdd = dir.filePath("new\\012line.bmp").toStdString();
    const std::string told = "glyphtag: " + bad.toStdString() + ": Not a picture that can be read\n";
    const std::string listed = Red.toStdString() + "  " + red.toStdString() + "\n" + full + "  " + shownOdd + "\n";

    const ToolRun args = Glyphtag({"from-image", red, bad, odd});
    EXPECT_EQ(args.status, 1);
    EXPECT_EQ(args.out.toStdString(), listed);
    EXPECT_EQ(args.err.toStdString(), told);

    const QByteArray nul = (red + QChar(0) + bad + QChar(0) + odd + QChar(0)).toUtf8();
    const ToolRun zero = Glyphtag({"from-image", "--files-from", "-", "-0"}, nul);
    EXPECT_EQ(zero.status, 1) << zero.err.toStdString();
    EXPECT_EQ(zero.out.toStdString(), listed);
    EXPECT_EQ(zero.err.toStdString(), told);

    const ToolRun good = Glyphtag({"from-image", "--files-from", "-"}, (red + "\n\n" + red + "\n").toUtf8());
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
    const std::string line = Red.toStdString() + "  " + red.toStdString() + "\n";
    EXPECT_EQ(good.out.toStdString(), line + line)
        << "an empty line is no name";
    EXPECT_EQ(Glyphtag({"from-image", red}).out.toStdString(), Red.toStdString() + "\n") << "one picture: its tag alone";

    const std::pair<QStringList, const char*> usages[] = {
        {{"from-image", red, "-0"}, "glyphtag: from-image: -0 goes with --files-from\n"},
        {{"from-image", "--files-from", "-", "-"}, "glyphtag: from-image: standard input cannot be both the list and a file\n"},
        {{"from-image", "--invert", red}, "glyphtag: from-image: --threshold and --invert go with --fit\n"},
    };
    for (const auto& [call, message] : usages) {
        const ToolRun run = Glyphtag(call);
        EXPECT_EQ(run.status, 2) << call.join(' ').toStdString();
        EXPECT_TRUE(run.err.toStdString().starts_with(message)) << run.err.toStdString();
    }
    const ToolRun missing = Glyphtag({"from-image", "--files-from", dir.filePath("no list")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err.toStdString(), "glyphtag: " + dir.filePath("no list").toStdString() + ": No such file or directory\n");
}

// from-image's lines go straight into sheet's list, and any list of tags or
// files makes a sheet; past the size limit, how many glyphs fit is told.
TEST(ToolManyPicturesTest, SheetFromAList)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.png"), b = dir.filePath("b c.png"), out = dir.filePath("sheet.png");
    const QString full = "J" + QString(54, 'z');
    ASSERT_EQ(Glyphtag({"render", Red, "-o", a}).status, 0);
    ASSERT_EQ(Glyphtag({"render", full, "-o", b}).status, 0);
    const ToolRun piped = Shell("printf '%s\\n' \"$A\" \"$B\" | \"$GLYPHTAG\" from-image --files-from - | "
                                "\"$GLYPHTAG\" sheet --files-from - --scale 1 --gap 0 -o \"$OUT\"",
                                {"A=" + a, "B=" + b, "OUT=" + out});
    ASSERT_EQ(piped.status, 0) << piped.err.toStdString();
    const QImage sheet = QImage(out).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(sheet.size(), QSize(36, 18));
    EXPECT_EQ(sheet.pixelColor(0, 0), QColor(Qt::red)) << "the corner of the first";
    EXPECT_EQ(sheet.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(sheet.pixelColor(19, 1), QColor(85, 85, 85)) << "all of the second, in colour 21";

    // A list of tags alone, one of them no tag, NUL-separated.
    const QByteArray tags = (Red + QChar(0) + "oops" + QChar(0) + full + QChar(0)).toUtf8();
    const ToolRun listed = Glyphtag({"sheet", "--files-from", "-", "-0", "--scale", "1", "--gap", "0", "--columns", "1", "-o", out}, tags);
    EXPECT_EQ(listed.status, 1);
    EXPECT_TRUE(listed.err.startsWith("glyphtag: oops: ")) << listed.err.toStdString();
    EXPECT_EQ(QImage(out).size(), QSize(18, 36)) << "the glyph left out takes no place";

    // At --scale 256 a glyph is 4608 pixels: three fit in 16384 across.
    const ToolRun tooMany = Glyphtag({"sheet", "--files-from", "-", "--scale", "256", "--gap", "0", "--columns", "4", "-o", out},
                                     (Red + "\n").repeated(4).toUtf8());
    EXPECT_EQ(tooMany.status, 1);
    EXPECT_EQ(tooMany.err.toStdString(), "glyphtag: sheet: 4 glyphs make 18432 x 4608 pixels, more than 16384 x 16384; "
                                         "at most 3 fit at --columns 4, --scale 256 and --gap 0\n");
}

} // namespace
