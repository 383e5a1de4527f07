// SPDX-License-Identifier: MIT
// glyphtag: checks, shows and renders glyph tags without a display.
#include "GlyphImage.h"
#include "GlyphTag.h"
#include "TextFile.h"
#include "Version.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tessorin;

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

const char* const ToolHelp =
    "Usage: glyphtag COMMAND [ARGS...]\n"
    "Checks, shows and renders glyph tags, the 55-character text form of an\n"
    "18 x 18 glyph. Wherever a FILE is taken, a tag itself or - (standard\n"
    "input) may stand instead; a glyph file counts by its first line.\n"
    "\n"
    "Commands:\n"
    "  check FILE...                 report every file that holds no valid tag\n"
    "  show TAG|FILE                 draw the glyph as text in the terminal\n"
    "  render TAG|FILE -o OUT.png [--scale N] [--grid]\n"
    "                                write the glyph as a PNG picture\n"
    "  from-image IMAGE              print the tag of an 18 x 18 picture\n"
    "\n"
    "Run 'glyphtag COMMAND --help' for one command.\n";

const char* const CheckHelp =
    "Usage: glyphtag check FILE...\n"
    "Reads the first line of each glyph file as the editor's Load does and\n"
    "prints, for each one that is no valid tag, its name and the reason.\n"
    "Exit status: 0 when all are valid, 1 otherwise, 2 for a usage error.\n";

const char* const ShowHelp =
    "Usage: glyphtag show TAG|FILE\n"
    "Draws the glyph, one line a row and two characters a pixel: set pixels\n"
    "as full blocks, clear ones as dots. On a terminal the blocks take the\n"
    "glyph's colour, unless NO_COLOR is set.\n";

const char* const RenderHelp =
    "Usage: glyphtag render TAG|FILE -o OUT.png [--scale N] [--grid]\n"
    "Writes the glyph as a PNG at N pixels a glyph pixel (1 to 256, default 1);\n"
    "clear pixels are transparent. --grid frames each cell in grey, as the\n"
    "editor's zoom grid does (it needs a scale of 3 or more).\n";

const char* const FromImageHelp =
    "Usage: glyphtag from-image IMAGE\n"
    "Prints the tag of an 18 x 18 picture in any format Qt reads. Opaque pixels\n"
    "unlike the background are set: in a picture with an alpha channel the\n"
    "background is what is see-through, else the colour of its top-left pixel.\n"
    "The colour is the palette colour nearest to the set pixels' average.\n";

void Error(const QString& what)
{
    std::fprintf(stderr, "glyphtag: %s\n", qUtf8Printable(what));
}

int Usage(const QString& what, const char* help)
{
    Error(what);
    std::fputs(help, stderr);
    return ExitUsage;
}

bool WantsHelp(const std::vector<QString>& args)
{
    for (const QString& a : args)
        if (a == "--help" || a == "-h")
            return true;
    return false;
}

// The first line a FILE argument stands for: standard input, a file, or the
// argument itself when no such file exists and it looks like no path.
std::optional<std::string> LineOf(const QString& arg, QString* reason)
{
    if (arg == "-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            *reason = in.errorString();
            return std::nullopt;
        }
        return ReadFirstLine(in, reason);
    }
    // '/' is a tag character, so only a text of another length that looks
    // like a path is taken for a missing file.
    const bool looksLikePath =
        arg.size() != static_cast<qsizetype>(TagLength) && (arg.contains('/') || arg.endsWith(".gly", Qt::CaseInsensitive));
    if (QFileInfo::exists(arg) || looksLikePath)
        return ReadFirstLine(arg, reason);
    return arg.toLatin1().toStdString();
}

QString NameOf(const QString& arg) { return arg == "-" ? QStringLiteral("(standard input)") : arg; }

// Decodes the glyph a TAG|FILE argument stands for, or tells why not.
std::optional<GlyphModel> GlyphOf(const QString& arg)
{
    QString reason;
    const std::optional<std::string> line = LineOf(arg, &reason);
    if (!line) {
        Error(NameOf(arg) + ": " + reason);
        return std::nullopt;
    }
    GlyphModel glyph;
    if (const auto message = SetGlyphFromCode(glyph, *line)) {
        Error(NameOf(arg) + ": " + QString::fromStdString(*message));
        return std::nullopt;
    }
    return glyph;
}

int Check(const std::vector<QString>& args)
{
    if (args.empty())
        return Usage("check: name at least one file", CheckHelp);
    int status = ExitOk;
    for (const QString& arg : args) {
        QString reason;
        const std::optional<std::string> line = LineOf(arg, &reason);
        QString problem = line ? QString() : reason;
        if (line) {
            if (const auto message = CheckCode(*line))
                problem = QString::fromStdString(*message);
        }
        if (!problem.isEmpty()) {
            std::printf("%s: %s\n", qUtf8Printable(NameOf(arg)), qUtf8Printable(problem));
            status = ExitFailed;
        }
    }
    return status;
}

int Show(const std::vector<QString>& args)
{
    if (args.size() != 1)
        return Usage("show: give one tag or file", ShowHelp);
    const std::optional<GlyphModel> glyph = GlyphOf(args[0]);
    if (!glyph)
        return ExitFailed;

    const char* noColor = std::getenv("NO_COLOR");
    const bool colour = isatty(STDOUT_FILENO) && !(noColor && *noColor);
    const RgbValue rgb = C64toColor(glyph->ColourIndex());
    std::string out;
    for (int y = 0; y < GlyphModel::Size; ++y) {
        bool inColour = false;
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const bool set = glyph->Pixel(x, y);
            if (colour && set != inColour) {
                out += set ? "\x1b[38;2;" + std::to_string(rgb & 0xFF) + ";" + std::to_string((rgb >> 8) & 0xFF) + ";" +
                                 std::to_string((rgb >> 16) & 0xFF) + "m"
                           : std::string("\x1b[0m");
                inColour = set;
            }
            out += set ? "\u2588\u2588" : "..";
        }
        if (inColour)
            out += "\x1b[0m";
        out += '\n';
    }
    std::fputs(out.c_str(), stdout);
    return ExitOk;
}

int Render(const std::vector<QString>& args)
{
    QString input, output;
    int scale = 1;
    bool grid = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "-o" || a == "--output" || a == "--scale") {
            if (i + 1 >= args.size())
                return Usage("render: " + a + " needs a value", RenderHelp);
            const QString value = args[++i];
            if (a == "--scale") {
                bool ok = false;
                scale = value.toInt(&ok);
                if (!ok || scale < 1 || scale > 256)
                    return Usage("render: --scale takes a whole number from 1 to 256, not '" + value + "'",
                                 RenderHelp);
            } else {
                output = value;
            }
        } else if (a == "--grid") {
            grid = true;
        } else if (input.isEmpty() && (a == "-" || !a.startsWith('-'))) {
            input = a;
        } else {
            return Usage("render: unexpected '" + a + "'", RenderHelp);
        }
    }
    if (input.isEmpty())
        return Usage("render: give a tag or file", RenderHelp);
    if (output.isEmpty())
        return Usage("render: give the picture to write with -o OUT.png", RenderHelp);
    if (grid && scale < 3)
        return Usage("render: --grid needs --scale 3 or more", RenderHelp);

    const std::optional<GlyphModel> glyph = GlyphOf(input);
    if (!glyph)
        return ExitFailed;
    QImageWriter writer(output, "png");
    if (!writer.write(RenderGlyph(*glyph, scale, grid))) {
        Error(output + ": " + writer.errorString());
        return ExitFailed;
    }
    return ExitOk;
}

int FromImage(const std::vector<QString>& args)
{
    if (args.size() != 1)
        return Usage("from-image: give one picture", FromImageHelp);
    QImage image;
    QString reason;
    if (args[0] == "-") {
        QFile in;
        if (in.open(stdin, QIODevice::ReadOnly))
            image.loadFromData(in.readAll());
    } else {
        QImageReader reader(args[0]);
        image = reader.read();
        if (image.isNull())
            reason = reader.errorString();
    }
    const ImageGlyph result = GlyphFromImage(image);
    if (!result.glyph) {
        Error(NameOf(args[0]) + ": " + (reason.isEmpty() ? result.error : reason));
        return ExitFailed;
    }
    std::printf("%s\n", MakeCode(*result.glyph).c_str());
    return ExitOk;
}

struct Command {
    const char* name;
    const char* help;
    int (*run)(const std::vector<QString>& args);
};

const Command Commands[] = {
    {"check", CheckHelp, Check},
    {"show", ShowHelp, Show},
    {"render", RenderHelp, Render},
    {"from-image", FromImageHelp, FromImage},
};

} // namespace

int main(int argc, char* argv[])
{
    // Pictures need QtGui and its image plugins, never a display.
    QCoreApplication app(argc, argv);

    std::vector<QString> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(QString::fromLocal8Bit(argv[i]));
    if (args.empty())
        return Usage("name a command", ToolHelp);
    const QString command = args.front();
    args.erase(args.begin());

    if (command == "--version") {
        std::puts("glyphtag " TESSORIN_VERSION);
        return ExitOk;
    }
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(ToolHelp, stdout);
        return ExitOk;
    }
    for (const Command& c : Commands) {
        if (command != QLatin1String(c.name))
            continue;
        if (WantsHelp(args)) {
            std::fputs(c.help, stdout);
            return ExitOk;
        }
        return c.run(args);
    }
    return Usage("unknown command '" + command + "'", ToolHelp);
}
