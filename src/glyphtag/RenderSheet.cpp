// SPDX-License-Identifier: MIT
// render and sheet: glyphs written as pictures.
#include "Commands.h"
#include "GlyphPicture.h"
#include "Input.h"
#include "Output.h"
#include "GlyphTag.h"

#include <algorithm>

namespace glyphtag {

using namespace tessorin;

namespace {

// Turns glyph tags into one picture: render draws a single glyph, sheet lays many out in rows,
// neither side longer than this limit in pixels. Both settle their options and the output format
// first, so a usage error leaves the output untouched. The glyphs then come from GlyphOf, are
// given pixel positions, and go to Write, which makes the picture and passes it to Deliver. Usage
// errors return through Usage, later failures as ExitFailed.
constexpr int SheetLimit = 16384;

// A line as from-image prints it for many pictures, TAG  NAME, stands for
// its tag; anything else is a TAG|FILE as it is.
Arg FromImageLine(const Arg& arg)
{
    const auto length = static_cast<qsizetype>(TagLength);
    // At least one byte must follow the two spaces for the line to be cut. The part kept is not
    // checked here; that is left to GlyphOf.
    if (arg.raw.size() > length + 2 && arg.raw.mid(length, 2) == "  ")
        return Arg{arg.raw.left(length)};
    return arg;
}


// An explicit --format wins, then png for standard output, then the suffix of the file name. The
// suffix is sought after the last slash and not at the very start of the name, so 'a.b/out' and
// '.png' have none, while 'x.old.PNG' gives png. Whatever the source, the name must be in
// PictureFormats.
std::optional<std::string> FormatOf(const Parsed& p, const QByteArray& output, QString* error)
{
    QByteArray name;
    if (const auto it = p.values.find("--format"); it != p.values.end())
        name = it->second.raw.toLower();
    else if (output == "-")
        name = "png";
    else if (const QByteArray base = output.mid(output.lastIndexOf('/') + 1); base.lastIndexOf('.') > 0)
        name = base.mid(base.lastIndexOf('.') + 1).toLower();
    if (name.isEmpty()) {
        *error = QStringLiteral("%1 has no suffix to tell the format by; give --format").arg(Shown(output));
        return std::nullopt;
    }
    const auto& formats = PictureFormats();
    if (std::find(formats.begin(), formats.end(), name.toStdString()) == formats.end()) {
        *error = QStringLiteral("no picture format '%1' (%2)").arg(Shown(name), PictureFormatList());
        return std::nullopt;
    }
    return name.toStdString();
}

// The picture to write, from -o, and its format; or why there is none.
std::optional<std::string> OutputOf(const Parsed& p, QByteArray* output, QString* error)
{
    const auto out = p.values.find("--output");
    // An empty value, as in '--output=', counts as not given.
    if (out == p.values.end() || out->second.raw.isEmpty()) {
        *error = QStringLiteral("give the picture to write with -o OUT");
        return std::nullopt;
    }
    *output = out->second.raw;
    return FormatOf(p, *output, error);
}

// Returns the exit status. The picture is complete in memory before Deliver is called, so one that
// cannot be made leaves an existing output alone.
int Write(const std::vector<PlacedGlyph>& glyphs, QSize size, int scale, bool grid, const std::string& format,
          const QByteArray& output)
{
    QString error;
    const auto bytes = WritePicture(glyphs, size, scale, grid, format, &error);
    if (!bytes) {
        Error(error);
        return ExitFailed;
    }
    return Deliver(output, *bytes);
}

} // namespace

QString RenderHelp()
{
    // The list of formats is put in after translation, so a translated text must keep its %1.
    return QCoreApplication::translate("glyphtag", "Usage: glyphtag render TAG|FILE -o OUT [--scale N] [--grid] [--format F]\n"
           "Writes the glyph as a picture at N pixels a glyph pixel (1 to 256,\n"
           "default 1), in the format of OUT's suffix or F: %1.\n"
           "Clear pixels are transparent where the format allows, white elsewhere;\n"
           "xbm has one bit a pixel, set pixels black. --grid frames each cell in\n"
           "grey as the editor's zoom grid does (png, bmp and ppm, scale 3 or more).\n"
           "The picture carries the tag (png text, ppm, xbm and svg comments), and a\n"
           "bmp keeps its clear pixels at colour index 0, so that from-image gives\n"
           "back the same tag. An existing OUT is replaced whole, or left as it was.\n")
        .arg(PictureFormatList());
}

int Render(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {"--output", "--scale", "--format"}, {"--grid"});
    if (p.error)
        return Usage("render: " + *p.error);
    if (p.operands.size() != 1)
        return Usage(QStringLiteral("render: give one tag or file"));
    QByteArray output;
    QString error;
    // Number fills `error` whenever it returns nothing, so the message is ready for Usage; a
    // missing option gives 1 without an error.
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

    // The command line is settled by now, so from here on a failure gives status 1, not 2.
    const std::optional<GlyphModel> glyph = GlyphOf(p.operands[0]);
    if (!glyph)
        return ExitFailed;
    // One glyph makes a square: 18 pixels at scale 4 give a side of 72.
    const int side = GlyphModel::Size * *scale;
    return Write({{QPoint(0, 0), *glyph}}, QSize(side, side), *scale, grid, *format, output);
}

QString SheetHelp()
{
    return QCoreApplication::translate("glyphtag", "Usage: glyphtag sheet FILE... -o OUT [--columns N] [--scale N] [--gap N] [--grid] [--format F]\n"
           "                     [--files-from LIST [-0]]\n"
           "Draws the glyphs of many files into one picture, row after row, N to a\n"
           "row (default 8), at --scale pixels a glyph pixel (default 4) with --gap\n"
           "pixels between them (default 4); --grid and the formats as for render.\n"
           "The names of LIST (- for standard input; one a line, NUL-separated with\n"
           "-0) come after the files; a line 'TAG  NAME', as from-image prints it,\n"
           "stands for its tag. A file without a valid tag is left out and told;\n"
           "then, or when no glyph is left, the exit status is 1. Pictures over\n"
           "16384 x 16384 pixels, told with how many glyphs fit, and svg over 64 MiB\n"
           "are refused.\n");
}

int Sheet(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {"--output", "--scale", "--format", "--columns", "--gap", "--files-from"}, {"--grid", "--null"});
    if (p.error)
        return Usage("sheet: " + *p.error);
    const auto list = p.values.find("--files-from");
    if (p.operands.empty() && list == p.values.end())
        return Usage(QStringLiteral("sheet: name at least one file, or --files-from LIST"));
    QByteArray output;
    QString error;
    const std::optional<int> scale = Number(p, "--scale", 4, 1, 256, &error);
    // Each number is read only if the one before it was good, so `error` holds the first fault and
    // testing `gap` alone covers all three.
    const std::optional<int> columns = scale ? Number(p, "--columns", 8, 1, 1024, &error) : std::nullopt;
    const std::optional<int> gap = columns ? Number(p, "--gap", 4, 0, 1024, &error) : std::nullopt;
    if (!gap || !ListOptions(p, p.operands, &error))
        return Usage("sheet: " + error);
    const std::optional<std::string> format = OutputOf(p, &output, &error);
    if (!format)
        return Usage("sheet: " + error);
    const bool grid = p.Has("--grid");
    if (grid && (*scale < 3 || *format == "svg" || *format == "xbm"))
        return Usage(QStringLiteral("sheet: --grid needs --scale 3 or more, and png, bmp or ppm"));

    // The sheet of `count` glyphs, row after row, and the most that fit.
    const qint64 cell = qint64{GlyphModel::Size} * *scale;
    // Gaps lie only between cells, not around the edge. With cells of 72, gaps of 4 and 8 columns,
    // 10 glyphs take 8 across and 2 down, 604 x 148 pixels; 3 glyphs take one short row, 224 x 72.
    // The count must be at least 1, or the sizes turn negative.
    const auto sizeFor = [&](qint64 count) {
        const qint64 across = std::min<qint64>(count, *columns), down = (count + *columns - 1) / *columns;
        return std::pair{across * cell + (across - 1) * *gap, down * cell + (down - 1) * *gap};
    };
    // n cells and n - 1 gaps fit when n * (cell + gap) is at most the limit plus one gap, which is
    // why a gap is added above the line. For cells of 72 and gaps of 4, 16388 / 76 gives 215.
    const qint64 side = (SheetLimit + *gap) / (cell + *gap);
    // With 8 columns that allows 8 * 215 = 1720 glyphs. With more columns than fit across, a full
    // row would be too wide, so only a single unfilled row will do: 215 glyphs at --columns 300.
    const qint64 most = *columns <= side ? *columns * side : side;
    const auto tooMany = [&](qint64 count) {
        const auto [width, height] = sizeFor(count);
        Error(QStringLiteral("sheet: %1 glyphs make %2 x %3 pixels, more than %4 x %4; at most %5 fit at "
                             "--columns %6, --scale %7 and --gap %8")
                  .arg(count).arg(width).arg(height).arg(SheetLimit).arg(most).arg(*columns).arg(*scale).arg(*gap));
        return ExitFailed;
    };
    // Counted before any is read, so a huge one costs nothing; a list is
    // read through to be counted, its glyphs no further than fit.
    if (static_cast<qint64>(p.operands.size()) > most)
        return tooMany(static_cast<qint64>(p.operands.size()));
    qint64 count = 0;
    std::vector<PlacedGlyph> glyphs;
    int status = ExitOk;
    // Shared by the operands and the list, so both run on in one count and one layout. Past the
    // limit it only counts, which lets the message give the full number. A file without a valid
    // glyph still counts towards the limit; it sets the status and the others are drawn all the
    // same.
    const auto each = [&](const Arg& arg) {
        if (++count > most)
            return;
        const std::optional<GlyphModel> glyph = GlyphOf(FromImageLine(arg));
        if (!glyph) {
            status = ExitFailed;
            return;
        }
        // The place follows from the glyphs kept so far, not from `count`, so a file left out
        // makes no hole. With 8 columns and a step of 76, glyph 9 (from 0) goes to column 1, row
        // 1, at 76, 76.
        const auto i = static_cast<qint64>(glyphs.size());
        glyphs.push_back({QPoint(static_cast<int>((i % *columns) * (cell + *gap)), static_cast<int>((i / *columns) * (cell + *gap))),
                          *glyph});
    };
    std::for_each(p.operands.begin(), p.operands.end(), each);
    // A list that fails part way ends the command with nothing written, even if glyphs were
    // already read.
    if (list != p.values.end() && !ForEachListed(list->second.raw, p.Has("--null"), each, &error)) {
        Error(Shown(list->second.raw) + ": " + error);
        return ExitFailed;
    }
    // This must come before drawing: glyphs past the limit were counted but not read, and the
    // sheet would lack them.
    if (count > most)
        return tooMany(count);
    if (glyphs.empty()) {
        Error(QStringLiteral("sheet: no glyph to draw"));
        return ExitFailed;
    }
    // Laid out for the glyphs there are, the ones left out taking no place.
    const auto [width, height] = sizeFor(static_cast<qint64>(glyphs.size()));
    // The casts lose nothing, since the checks on `most` keep both sides within SheetLimit.
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    // A sheet that was written still gives status 1 if a file was left out.
    return Write(glyphs, size, *scale, grid, *format, output) == ExitOk ? status : ExitFailed;
}

} // namespace glyphtag
