// SPDX-License-Identifier: MIT
// glyphtag: checks, shows and renders glyph tags without a display, and
// behaves as the standard tools do: failures told on standard error with
// status 1, usage errors with status 2, outputs whole or not at all.
#include "Colors.h"
#include "GlyphImage.h"
#include "GlyphTag.h"
#include "TextFile.h"
#include "Version.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace tessorin;

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
constexpr qint64 StdinLimit = qint64{64} << 20;
constexpr int SheetLimit = 16384;

const char* const ToolHelp =
    "Usage: glyphtag COMMAND [ARGS...]\n"
    "Checks, shows and renders glyph tags, the 55-character text form of an\n"
    "18 x 18 glyph. Wherever a FILE is taken, a tag itself or - (standard\n"
    "input) may stand instead; a glyph file counts by its first line.\n"
    "\n"
    "Commands:\n"
    "  check FILE...                 report every file that holds no valid tag\n"
    "  show TAG|FILE                 draw the glyph as text in the terminal\n"
    "  render TAG|FILE -o OUT [--scale N] [--grid] [--format F]\n"
    "                                write the glyph as a picture\n"
    "  sheet FILE... -o OUT [--columns N] [--scale N] [--gap N] [--format F]\n"
    "                                draw many glyphs into one picture\n"
    "  from-image IMAGE              print the tag of an 18 x 18 picture\n"
    "\n"
    "Pictures are png, bmp, ppm, xbm or svg, by the suffix of OUT or by\n"
    "--format; OUT - writes to standard output.\n"
    "Run 'glyphtag help COMMAND' for one command; --version for the version.\n";

const char* const CheckHelp =
    "Usage: glyphtag check FILE...\n"
    "Reads the first line of each glyph file as the editor's Load does and\n"
    "prints, for each one that is no valid tag, a line 'NAME: REASON' on\n"
    "standard output. Files that cannot be read are told on standard error.\n"
    "Exit status: 0 when all are valid, 1 otherwise, 2 for a usage error.\n";

const char* const ShowHelp =
    "Usage: glyphtag show TAG|FILE\n"
    "Draws the glyph, one line a row and two characters a pixel: set pixels\n"
    "as full blocks (## where the locale is not UTF-8), clear ones as dots.\n"
    "On a terminal the blocks take the glyph's colour, unless NO_COLOR is set.\n";

const char* const RenderHelp =
    "Usage: glyphtag render TAG|FILE -o OUT [--scale N] [--grid] [--format F]\n"
    "Writes the glyph as a picture at N pixels a glyph pixel (1 to 256,\n"
    "default 1), in the format of OUT's suffix or F: png, bmp, ppm, xbm, svg.\n"
    "Clear pixels are transparent where the format allows, white elsewhere;\n"
    "xbm has one bit a pixel, set pixels black. --grid frames each cell in\n"
    "grey as the editor's zoom grid does (png, bmp and ppm, scale 3 or more).\n"
    "An existing OUT is replaced whole, or left as it was.\n";

const char* const SheetHelp =
    "Usage: glyphtag sheet FILE... -o OUT [--columns N] [--scale N] [--gap N] [--format F]\n"
    "Draws the glyphs of many files into one picture, row after row, N to a\n"
    "row (default 8), at --scale pixels a glyph pixel (default 4) with --gap\n"
    "pixels between them (default 4). A file without a valid tag is left out\n"
    "and told; then, or when no glyph is left, the exit status is 1.\n"
    "Pictures over 16384 x 16384 pixels are refused.\n";

const char* const FromImageHelp =
    "Usage: glyphtag from-image IMAGE\n"
    "Prints the tag of an 18 x 18 picture in any format Qt reads (- reads at\n"
    "most 64 MiB from standard input). Opaque pixels unlike the background\n"
    "are set: in a picture with an alpha channel the background is what is\n"
    "see-through, else the colour of its top-left pixel. The colour is the\n"
    "palette colour nearest to the set pixels' average.\n";

// An argument as the system gave it: its bytes open files, its text is shown.
struct Arg {
    QByteArray raw;
    QString text;
    bool operator==(const char* s) const { return raw == s; }
};

// A name as it may reach a terminal: control characters and bytes that are
// no UTF-8 escaped, as ls does, so that a name cannot steer the terminal.
QString Shown(const QByteArray& raw)
{
    if (raw == "-")
        return QStringLiteral("(standard input)");
    QString out;
    const QString decoded = QString::fromUtf8(raw);
    if (decoded.toUtf8() != raw || decoded.contains(QChar::ReplacementCharacter)) {
        for (const char c : raw) {
            const auto b = static_cast<unsigned char>(c);
            out += b < 0x20 || b >= 0x7F ? QStringLiteral("\\%1").arg(b, 3, 8, QLatin1Char('0')) : QString(QLatin1Char(c));
        }
        return out;
    }
    for (const QChar c : decoded)
        out += c.unicode() < 0x20 || c.unicode() == 0x7F ? QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'))
                                                         : QString(c);
    return out;
}

void Error(const QString& what) { std::fprintf(stderr, "glyphtag: %s\n", qUtf8Printable(what)); }

// Everything for standard output goes through here, so that a failure to
// write it can be told at the end.
bool wroteOutput = false;

void Out(const char* data, std::size_t size)
{
    wroteOutput = true;
    std::fwrite(data, 1, size, stdout);
}

void Out(const std::string& text) { Out(text.data(), text.size()); }

int Usage(const QString& what)
{
    Error(what);
    std::fputs("Try 'glyphtag --help' for more information.\n", stderr);
    return ExitUsage;
}

// Options of one command: "--name value", "--name=value", "-o value", flags,
// "--" ending them; anything else starting with '-' but "-" is a usage error.
struct Parsed {
    std::vector<Arg> operands;
    std::map<std::string, QString> values;
    std::vector<std::string> flags;
    std::optional<QString> error;
    bool Has(const char* flag) const { return std::find(flags.begin(), flags.end(), flag) != flags.end(); }
};

Parsed Parse(const std::vector<Arg>& args, const std::vector<std::string>& valued, const std::vector<std::string>& flags)
{
    Parsed p;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Arg& a = args[i];
        if (!options || a.raw == "-" || !a.raw.startsWith('-')) {
            p.operands.push_back(a);
            continue;
        }
        if (a.raw == "--") {
            options = false;
            continue;
        }
        std::string name = a.raw.toStdString();
        std::optional<QString> value;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = QString::fromStdString(name.substr(eq + 1));
            name.resize(eq);
        }
        if (name == "-o")
            name = "--output";
        if (std::find(valued.begin(), valued.end(), name) != valued.end()) {
            if (!value) {
                if (i + 1 >= args.size()) {
                    p.error = QStringLiteral("option '%1' needs a value").arg(QString::fromStdString(name));
                    return p;
                }
                value = args[++i].text;
            }
            p.values[name] = *value;
        } else if (!value && std::find(flags.begin(), flags.end(), name) != flags.end()) {
            p.flags.push_back(name);
        } else {
            p.error = QStringLiteral("unknown option '%1'").arg(Shown(a.raw));
            return p;
        }
    }
    return p;
}

std::optional<int> Number(const Parsed& p, const char* name, int fallback, int low, int high, QString* error)
{
    const auto it = p.values.find(name);
    if (it == p.values.end())
        return fallback;
    bool ok = false;
    const int n = it->second.toInt(&ok);
    if (!ok || n < low || n > high) {
        *error = QStringLiteral("%1 takes a whole number from %2 to %3, not '%4'").arg(name).arg(low).arg(high).arg(it->second);
        return std::nullopt;
    }
    return n;
}

bool Exists(const QByteArray& raw)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    return ::stat(raw.constData(), &info) == 0;
#else
    return QFile::exists(QFile::decodeName(raw));
#endif
}

// Standard input, read to at most `limit` bytes.
std::optional<QByteArray> ReadStdin(qint64 limit, QString* reason)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        *reason = in.errorString();
        return std::nullopt;
    }
    QByteArray bytes;
    for (;;) {
        const QByteArray chunk = in.read(std::min<qint64>(limit + 1 - bytes.size(), qint64{1} << 20));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > limit) {
            *reason = QStringLiteral("more than %1 MiB").arg(limit >> 20);
            return std::nullopt;
        }
    }
    return bytes;
}

// The first line a TAG|FILE argument stands for: standard input, a file, or
// the argument itself when no such file exists and it is 55 bytes long.
// Else the reason; `isTag` says whether the argument read as text.
std::optional<std::string> LineOf(const Arg& arg, QString* reason, std::size_t* length)
{
    if (arg.raw == "-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            *reason = in.errorString();
            return std::nullopt;
        }
        return ReadFirstLine(in, reason, length);
    }
    if (Exists(arg.raw))
        return ReadFirstLine(arg.raw, reason, length);
    if (static_cast<std::size_t>(arg.raw.size()) == TagLength) {
        *length = TagLength;
        return arg.raw.toStdString();
    }
    *reason = QStringLiteral("No such file or directory (nor a glyph tag: %1 bytes, not %2)").arg(arg.raw.size()).arg(TagLength);
    return std::nullopt;
}

// The decoder's message for a line, taking a line longer than what was kept.
std::optional<std::string> Problem(const std::string& line, std::size_t length)
{
    if (length != line.size())
        return LengthMessage(length);
    return CheckCode(line);
}

std::optional<GlyphModel> GlyphOf(const Arg& arg)
{
    QString reason;
    std::size_t length = 0;
    const std::optional<std::string> line = LineOf(arg, &reason, &length);
    if (!line) {
        Error(Shown(arg.raw) + ": " + reason);
        return std::nullopt;
    }
    GlyphModel glyph;
    const auto message = length == line->size() ? SetGlyphFromCode(glyph, *line) : Problem(*line, length);
    if (message) {
        Error(Shown(arg.raw) + ": " + QString::fromStdString(*message));
        return std::nullopt;
    }
    return glyph;
}

int Check(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {}, {});
    if (p.error)
        return Usage("check: " + *p.error);
    if (p.operands.empty())
        return Usage(QStringLiteral("check: name at least one file"));
    int status = ExitOk;
    for (const Arg& arg : p.operands) {
        QString reason;
        std::size_t length = 0;
        const std::optional<std::string> line = LineOf(arg, &reason, &length);
        if (!line) {
            Error(Shown(arg.raw) + ": " + reason);
            status = ExitFailed;
        } else if (const auto message = Problem(*line, length)) {
            Out(Shown(arg.raw).toStdString() + ": " + *message + "\n");
            status = ExitFailed;
        }
    }
    return status;
}

bool Utf8Locale()
{
#ifdef Q_OS_UNIX
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
#else
    return true;
#endif
}

bool OnTerminal()
{
#ifdef Q_OS_UNIX
    return ::isatty(STDOUT_FILENO);
#else
    return false;
#endif
}

int Show(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {}, {});
    if (p.error)
        return Usage("show: " + *p.error);
    if (p.operands.size() != 1)
        return Usage(QStringLiteral("show: give one tag or file"));
    const std::optional<GlyphModel> glyph = GlyphOf(p.operands[0]);
    if (!glyph)
        return ExitFailed;

    const char* noColor = std::getenv("NO_COLOR");
    const bool colour = OnTerminal() && !(noColor && *noColor);
    const std::string block = Utf8Locale() ? "\u2588\u2588" : "##";
    const QColor rgb = ToQColor(C64toColor(glyph->ColourIndex()));
    std::string out;
    for (int y = 0; y < GlyphModel::Size; ++y) {
        bool inColour = false;
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const bool set = glyph->Pixel(x, y);
            if (colour && set != inColour) {
                out += set ? "\x1b[38;2;" + std::to_string(rgb.red()) + ";" + std::to_string(rgb.green()) + ";" +
                                 std::to_string(rgb.blue()) + "m"
                           : std::string("\x1b[0m");
                inColour = set;
            }
            out += set ? block : "..";
        }
        if (inColour)
            out += "\x1b[0m";
        out += '\n';
    }
    Out(out);
    return ExitOk;
}

// The picture formats, by name and by suffix.
const std::vector<std::string> Formats = {"png", "bmp", "ppm", "xbm", "svg"};

std::optional<std::string> FormatOf(const Parsed& p, const QString& output, QString* error)
{
    QString name;
    if (const auto it = p.values.find("--format"); it != p.values.end())
        name = it->second.toLower();
    else if (output == QLatin1String("-"))
        name = QStringLiteral("png");
    else
        name = QFileInfo(output).suffix().toLower();
    if (name.isEmpty()) {
        *error = QStringLiteral("%1 has no suffix to tell the format by; give --format").arg(output);
        return std::nullopt;
    }
    if (std::find(Formats.begin(), Formats.end(), name.toStdString()) == Formats.end()) {
        *error = QStringLiteral("no picture format '%1' (png, bmp, ppm, xbm, svg)").arg(name);
        return std::nullopt;
    }
    return name.toStdString();
}

// The picture to write, from -o, and its format; or why there is none.
std::optional<std::string> OutputOf(const Parsed& p, QString* output, QString* error)
{
    const auto out = p.values.find("--output");
    if (out == p.values.end() || out->second.isEmpty()) {
        *error = QStringLiteral("give the picture to write with -o OUT");
        return std::nullopt;
    }
    *output = out->second;
    return FormatOf(p, *output, error);
}

// One <rect> per run of set pixels in a row; drawn crisp at any size.
QByteArray Svg(const std::vector<std::pair<QPoint, GlyphModel>>& glyphs, QSize size, int scale)
{
    QByteArray svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                    "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
                         .arg(size.width())
                         .arg(size.height())
                         .toUtf8();
    for (const auto& [at, glyph] : glyphs) {
        const QString fill = ToQColor(C64toColor(glyph.ColourIndex())).name();
        for (int y = 0; y < GlyphModel::Size; ++y) {
            for (int x = 0; x < GlyphModel::Size;) {
                if (!glyph.Pixel(x, y)) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < GlyphModel::Size && glyph.Pixel(end, y))
                    ++end;
                svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                           .arg(at.x() + x * scale)
                           .arg(at.y() + y * scale)
                           .arg((end - x) * scale)
                           .arg(scale)
                           .arg(fill)
                           .toUtf8();
                x = end;
            }
        }
    }
    svg += "</svg>\n";
    return svg;
}

// The bytes of a picture of the glyphs, each at its place.
std::optional<QByteArray> Picture(const std::vector<std::pair<QPoint, GlyphModel>>& glyphs, QSize size, int scale,
                                  bool grid, const std::string& format, QString* error)
{
    if (format == "svg")
        return Svg(glyphs, size, scale);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(format == "png" ? Qt::transparent : Qt::white);
    {
        QPainter painter(&image);
        for (const auto& [at, glyph] : glyphs)
            painter.drawImage(at, RenderGlyph(glyph, scale, grid));
    }
    if (format == "xbm") {
        // One bit: set pixels black on white.
        QImage bits(size, QImage::Format_Mono);
        bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        bits.fill(0);
        for (const auto& [at, glyph] : glyphs)
            for (int y = 0; y < size.height() && y - at.y() < GlyphModel::Size * scale; ++y)
                for (int x = 0; x < GlyphModel::Size * scale; ++x)
                    if (y >= at.y() && glyph.Pixel(x / scale, (y - at.y()) / scale))
                        bits.setPixel(at.x() + x, y, 1);
        image = bits;
    } else if (format != "png") {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray::fromStdString(format));
    if (!writer.write(image)) {
        *error = writer.errorString();
        return std::nullopt;
    }
    return bytes;
}

// Writes the picture to OUT whole, or leaves OUT as it was; - is standard output.
int Deliver(const QString& output, const QByteArray& bytes)
{
    if (output == QLatin1String("-")) {
        Out(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return ExitOk;
    }
#ifdef Q_OS_UNIX
    // A device or a pipe is written as it is: there is no file to replace.
    const QByteArray name = QFile::encodeName(output);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
        bool written = fd >= 0;
        for (qsizetype done = 0; written && done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
            written = n > 0 || (n < 0 && errno == EINTR);
            done += std::max<ssize_t>(n, 0);
        }
        const int error = errno;
        if (fd >= 0 && ::close(fd) != 0 && written)
            written = false;
        if (!written) {
            Error(Shown(name) + ": " + QString::fromLocal8Bit(std::strerror(error)));
            return ExitFailed;
        }
        return ExitOk;
    }
#endif
    if (const auto reason = WriteWholeFile(output, bytes.toStdString())) {
        Error(Shown(QFile::encodeName(output)) + ": " + *reason);
        return ExitFailed;
    }
    return ExitOk;
}

int Render(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {"--output", "--scale", "--format"}, {"--grid"});
    if (p.error)
        return Usage("render: " + *p.error);
    if (p.operands.size() != 1)
        return Usage(QStringLiteral("render: give one tag or file"));
    QString output, error;
    const std::optional<int> scale = Number(p, "--scale", 1, 1, 256, &error);
    if (!scale)
        return Usage("render: " + error);
    const std::optional<std::string> format = OutputOf(p, &output, &error);
    if (!format)
        return Usage("render: " + error);
    const bool grid = p.Has("--grid");
    if (grid && *scale < 3)
        return Usage(QStringLiteral("render: --grid needs --scale 3 or more"));
    if (grid && (*format == "svg" || *format == "xbm"))
        return Usage(QStringLiteral("render: --grid is for png, bmp and ppm"));

    const std::optional<GlyphModel> glyph = GlyphOf(p.operands[0]);
    if (!glyph)
        return ExitFailed;
    const int side = GlyphModel::Size * *scale;
    const auto bytes = Picture({{QPoint(0, 0), *glyph}}, QSize(side, side), *scale, grid, *format, &error);
    if (!bytes) {
        Error(error);
        return ExitFailed;
    }
    return Deliver(output, *bytes);
}

int Sheet(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {"--output", "--scale", "--format", "--columns", "--gap"}, {"--grid"});
    if (p.error)
        return Usage("sheet: " + *p.error);
    if (p.operands.empty())
        return Usage(QStringLiteral("sheet: name at least one file"));
    QString output, error;
    const std::optional<int> scale = Number(p, "--scale", 4, 1, 256, &error);
    const std::optional<int> columns = scale ? Number(p, "--columns", 8, 1, 1024, &error) : std::nullopt;
    const std::optional<int> gap = columns ? Number(p, "--gap", 4, 0, 1024, &error) : std::nullopt;
    if (!gap)
        return Usage("sheet: " + error);
    const std::optional<std::string> format = OutputOf(p, &output, &error);
    if (!format)
        return Usage("sheet: " + error);
    const bool grid = p.Has("--grid");
    if (grid && (*scale < 3 || *format == "svg" || *format == "xbm"))
        return Usage(QStringLiteral("sheet: --grid needs --scale 3 or more, and png, bmp or ppm"));

    // The sheet of `count` glyphs, row after row.
    const qint64 cell = qint64{GlyphModel::Size} * *scale;
    const auto sizeFor = [&](qint64 count) {
        const qint64 across = std::min<qint64>(count, *columns), down = (count + *columns - 1) / *columns;
        return std::pair{across * cell + (across - 1) * *gap, down * cell + (down - 1) * *gap};
    };
    // Its size is known before anything is read, so a huge one costs nothing.
    if (const auto [width, height] = sizeFor(static_cast<qint64>(p.operands.size()));
        width > SheetLimit || height > SheetLimit) {
        Error(QStringLiteral("sheet: %1 x %2 pixels is more than %3 x %3").arg(width).arg(height).arg(SheetLimit));
        return ExitFailed;
    }
    std::vector<std::pair<QPoint, GlyphModel>> glyphs;
    int status = ExitOk;
    for (const Arg& arg : p.operands) {
        const std::optional<GlyphModel> glyph = GlyphOf(arg);
        if (!glyph) {
            status = ExitFailed;
            continue;
        }
        const auto i = static_cast<qint64>(glyphs.size());
        glyphs.push_back({QPoint(static_cast<int>((i % *columns) * (cell + *gap)), static_cast<int>((i / *columns) * (cell + *gap))),
                          *glyph});
    }
    if (glyphs.empty()) {
        Error(QStringLiteral("sheet: no glyph to draw"));
        return ExitFailed;
    }
    // Laid out for the glyphs there are, the ones left out taking no place.
    const auto [width, height] = sizeFor(static_cast<qint64>(glyphs.size()));
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    const auto bytes = Picture(glyphs, size, *scale, grid, *format, &error);
    if (!bytes) {
        Error(error);
        return ExitFailed;
    }
    return Deliver(output, *bytes) == ExitOk ? status : ExitFailed;
}

int FromImage(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {}, {});
    if (p.error)
        return Usage("from-image: " + *p.error);
    if (p.operands.size() != 1)
        return Usage(QStringLiteral("from-image: give one picture"));
    const Arg& arg = p.operands[0];
    QImage image;
    QString reason;
    if (arg.raw == "-") {
        const std::optional<QByteArray> bytes = ReadStdin(StdinLimit, &reason);
        if (!bytes) {
            Error(Shown(arg.raw) + ": " + reason);
            return ExitFailed;
        }
        image.loadFromData(*bytes);
    } else {
        QFile file(QFile::decodeName(arg.raw));
#ifdef Q_OS_UNIX
        const int fd = ::open(arg.raw.constData(), O_RDONLY | O_CLOEXEC);
        const bool opened = fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        if (!opened)
            reason = QString::fromLocal8Bit(std::strerror(errno));
#else
        const bool opened = file.open(QIODevice::ReadOnly);
        if (!opened)
            reason = file.errorString();
#endif
        if (opened) {
            QImageReader reader(&file);
            image = reader.read();
            if (image.isNull())
                reason = reader.errorString();
        }
    }
    const ImageGlyph result = GlyphFromImage(image);
    if (!result.glyph) {
        Error(Shown(arg.raw) + ": " + (reason.isEmpty() ? result.error : reason));
        return ExitFailed;
    }
    Out(MakeCode(*result.glyph) + "\n");
    return ExitOk;
}

struct Command {
    const char* name;
    const char* help;
    int (*run)(const std::vector<Arg>& args);
};

const Command Commands[] = {
    {"check", CheckHelp, Check},     {"show", ShowHelp, Show},          {"render", RenderHelp, Render},
    {"sheet", SheetHelp, Sheet},     {"from-image", FromImageHelp, FromImage},
};

const Command* Find(const QByteArray& name)
{
    for (const Command& c : Commands)
        if (name == c.name)
            return &c;
    return nullptr;
}

bool WantsHelp(const std::vector<Arg>& args)
{
    for (const Arg& a : args) {
        if (a.raw == "--")
            return false;
        if (a.raw == "--help" || a.raw == "-h")
            return true;
    }
    return false;
}

int Run(std::vector<Arg> args)
{
    if (args.empty())
        return Usage(QStringLiteral("name a command"));
    const Arg command = args.front();
    args.erase(args.begin());
    if (command.raw == "--version") {
        Out(std::string("glyphtag " TESSORIN_VERSION "\n"));
        return ExitOk;
    }
    if (command.raw == "--help" || command.raw == "-h") {
        Out(ToolHelp);
        return ExitOk;
    }
    if (command.raw == "help") {
        if (args.empty()) {
            Out(ToolHelp);
            return ExitOk;
        }
        const Command* c = Find(args.front().raw);
        if (!c)
            return Usage("help: no command '" + Shown(args.front().raw) + "'");
        Out(c->help);
        return ExitOk;
    }
    const Command* c = Find(command.raw);
    if (!c)
        return command.raw.startsWith('-') ? Usage("unknown option '" + Shown(command.raw) + "'")
                                           : Usage("unknown command '" + Shown(command.raw) + "'");
    if (WantsHelp(args)) {
        Out(c->help);
        return ExitOk;
    }
    return c->run(args);
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_UNIX
    // With standard output closed, the next file opened would take its
    // place and get the output; hold it with /dev/null, and tell at the end.
    const bool stdoutClosed = ::fcntl(STDOUT_FILENO, F_GETFD) < 0 && errno == EBADF;
    if (stdoutClosed) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0 && null != STDOUT_FILENO)
            ::close(null);
    }
#else
    const bool stdoutClosed = false;
#endif
    // Pictures need QtGui and its image plugins, never a display.
    QCoreApplication app(argc, argv);
    std::setlocale(LC_ALL, "");

    std::vector<Arg> args;
    for (int i = 1; i < argc; ++i)
        args.push_back({QByteArray(argv[i]), QString::fromLocal8Bit(argv[i])});
    int status = Run(args);

    // A failed write to standard output is a failure too: a full disk, a
    // closed descriptor. A closed pipe ends the program by SIGPIPE first.
    errno = 0;
    bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    int error = errno;
    if (stdoutClosed && wroteOutput) {
        flushed = false;
        error = EBADF;
    }
    if (!flushed) {
        Error(QStringLiteral("write error: %1").arg(QString::fromLocal8Bit(std::strerror(error ? error : EIO))));
        status = ExitFailed;
    }
    return status;
}
