// SPDX-License-Identifier: MIT
// check and show: tags read and told as text.
#include "Colors.h"
#include "Commands.h"
#include "Input.h"
#include "Output.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <langinfo.h>
#include <unistd.h>
#endif

namespace glyphtag {

using namespace tessorin;

// Holds two text commands, each a help text and a run function that parses its arguments and
// returns an exit status. Check passes each operand through LineOf and then Problem, and goes on
// after a failure; unreadable files go to Error, bad tags to Out. Show gets one glyph from
// GlyphOf, settles block and colour once from the terminal, NO_COLOR, the locale and the glyph's
// luminance, and builds the drawing as one string before printing it.
QString CheckHelp()
{
    return QCoreApplication::translate("glyphtag", "Usage: glyphtag check FILE...\n"
           "Reads the first line of each glyph file as the editor's Load does and\n"
           "prints, for each one that is no valid tag, a line 'NAME: REASON' on\n"
           "standard output. Files that cannot be read are told on standard error.\n"
           "Exit status: 0 when all are valid, 1 otherwise, 2 for a usage error.\n");
}

int Check(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {}, {});
    if (p.error)
        return Usage("check: " + *p.error);
    if (p.operands.empty())
        return Usage(QStringLiteral("check: name at least one file"));
    // Moves only from ok to failed, so one bad file among many decides the result wherever it
    // stands.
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

QString ShowHelp()
{
    return QCoreApplication::translate("glyphtag", "Usage: glyphtag show TAG|FILE\n"
           "Draws the glyph, one line a row and two characters a pixel: set pixels\n"
           "as full blocks (## where the locale is not UTF-8), clear ones as dots.\n"
           "On a terminal the blocks take the glyph's colour, unless NO_COLOR is set.\n"
           "A colour too dark to see on a dark terminal (luminance under 20 %) is\n"
           "shown as the background of shaded blocks in the terminal's own text\n"
           "colour, so that the pixels show on dark and light terminals alike.\n");
}

namespace {

// Asks about the locale the process has set, not the environment: before any setlocale() call that
// is the C locale, and the answer is false.
bool Utf8Locale()
{
#ifdef Q_OS_UNIX
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
#else
    return true;
#endif
}

// Looks at standard output alone, so a drawing sent to a file or pipe carries no escapes.
bool OnTerminal()
{
#ifdef Q_OS_UNIX
    return ::isatty(STDOUT_FILENO);
#else
    return false;
#endif
}

// Only the tail of an escape: the caller puts 38;2; (text) or 48;2; (background) before it, and
// pure red adds 255;0;0m.
std::string Rgb(const QColor& c)
{
    return std::to_string(c.red()) + ";" + std::to_string(c.green()) + ";" + std::to_string(c.blue()) + "m";
}

} // namespace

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
    const bool utf8 = Utf8Locale();
    const QColor rgb = ToQColor(C64toColor(glyph->ColourIndex()));
    const bool dark = Luminance(rgb) < 0.2;
    // Without UTF-8 it is ## whatever the colour. Shaded blocks need the coloured background
    // behind them, so they are used only when colour is on.
    const std::string block = !utf8 ? "##" : colour && dark ? "\u2592\u2592" : "\u2588\u2588";
    // Used only when colour is on. A dark glyph sets the background and leaves the text colour to
    // the terminal.
    const std::string start = dark ? "\x1b[48;2;" + Rgb(rgb) : "\x1b[38;2;" + Rgb(rgb);
    std::string out;
    for (int y = 0; y < GlyphModel::Size; ++y) {
        // Each row starts and ends uncoloured, so a background never runs on past the newline.
        bool inColour = false;
        for (int x = 0; x < GlyphModel::Size; ++x) {
            const bool set = glyph->Pixel(x, y);
            // Escapes are written only where set and clear meet: with pixels 2 to 4 set, start
            // comes before pixel 2 and the reset before pixel 5.
            if (colour && set != inColour) {
                out += set ? start : std::string("\x1b[0m");
                inColour = set;
            }
            out += set ? block : "..";
        }
        // A run that reaches the last column, x = 17, has no clear pixel after it to bring the
        // reset.
        if (inColour)
            out += "\x1b[0m";
        out += '\n';
    }
    Out(out);
    return ExitOk;
}

} // namespace glyphtag
