// SPDX-License-Identifier: MIT
// from-image: a picture read back as a tag.
#include "Commands.h"
#include "Input.h"
#include "GlyphFit.h"
#include "PictureReader.h"
#include "GlyphTag.h"
#include "Output.h"
#include "TextFile.h"

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace glyphtag {

using namespace tessorin;

namespace {

// A decoder may print its own complaint (libpng does, on standard error);
// the tool's one line is what is told.
template <typename Read>
auto Quietly(const Read& read)
{
#ifdef Q_OS_UNIX
    // Text still buffered must reach the real standard error before the descriptor under it is
    // swapped.
    std::fflush(stderr);
    // The swap is made on the descriptor, not on the stream, so it also silences C libraries that
    // write there themselves. It holds for the whole process while the read runs.
    const int saved = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // If either descriptor could not be had, the read still runs, with standard error left as it
    // is; the same test below keeps the restoring in step with the swap.
    if (saved >= 0 && null >= 0)
        ::dup2(null, STDERR_FILENO);
    // Held in a variable so that standard error is back in place before the caller gets the result
    // and tells its own error.
    auto result = read();
    if (saved >= 0 && null >= 0)
        ::dup2(saved, STDERR_FILENO);
    // Both are only copies or helpers by now: descriptor 2 stays open on its own after they are
    // closed.
    for (const int fd : {saved, null})
        if (fd >= 0)
            ::close(fd);
    return result;
#else
    return read();
#endif
}

} // namespace

QString FromImageHelp()
{
    return QCoreApplication::translate("glyphtag", "Usage: glyphtag from-image IMAGE... [--files-from LIST [-0]] [--fit ...]\n"
           "Prints the tag of an 18 x 18 picture in any format Qt reads or in svg,\n"
           "or of an enlargement of one (each side the same multiple of 18 up to 64,\n"
           "every block one colour, up to a JPEG's noise). Many pictures, or those a\n"
           "LIST names (one a line; NUL-separated with -0), print 'TAG  NAME' each;\n"
           "one that cannot be read is told, the rest go on, and the status is 1.\n"
           "At most 4 MiB is read (- reads standard input); the size is read\n"
           "first, and any other is refused undecoded. The first rule that applies:\n"
           "  1. A tag the picture carries (png text, ppm, xbm or svg comment, as\n"
           "     render and sheet write) is printed when the pixels are that glyph's.\n"
           "  2. A bmp of 1 to 8 bits a pixel, two colours, white first: index 1 is set.\n"
           "  3. If any pixel is less than opaque: pixels of alpha 50 % or more are set.\n"
           "  4. Else the background is the edge's colour with the most edge pixels\n"
           "     within 40 of it (then the most that are it, then the lighter); a pixel\n"
           "     is set when it lies at least half as far from it as the farthest does.\n"
           "The colour is the palette colour nearest to the set pixels' average.\n"
           "With --fit, a picture of any other size is fitted to 18 x 18 instead: its\n"
           "uniform border trimmed, the rest scaled by area to fit, keeping its aspect,\n"
           "centred; a pixel is set where its coverage (alpha, or how far it lies from\n"
           "the background) passes --threshold N (0-255; Otsu's by default), or where\n"
           "it does not with --invert. Inside a see-through picture of two clearly\n"
           "different lightnesses, the lesser is holes; under 64, the silhouette.\n"
           "An enlargement is fitted block by block, as it is read. Pictures over\n"
           "4096 pixels a side are decoded smaller where the format can, and refused\n"
           "where it cannot.\n");
}

namespace {

// How --fit and its two companions were given. FromImage() fills it once, and the same choice
// serves each picture of the run.
struct FitChoice {
    bool fit = false;
    // Any negative value means that no threshold was given; 0 is a real threshold, so tests must
    // be for >= 0, not for non-zero.
    int threshold = -1;  // Otsu's
    bool invert = false;
};

// One picture's tag, printed alone or before its name; a refusal told with
// its name. Whether it gave a tag.
bool OneImage(const Arg& arg, const FitChoice& choice, bool named)
{
    QString reason;
    // Standard input and files share one byte limit, and either way the whole picture is in memory
    // before decoding, so it can be decoded a second time for the fit.
    const std::optional<QByteArray> bytes = arg.raw == "-" ? ReadStdin(PictureByteLimit, &reason) : tessorin::ReadSmallFile(arg.raw, PictureByteLimit, &reason);
    if (!bytes) {
        Error(Shown(arg.raw) + ": " + reason);
        return false;
    }
    // The strict reading comes first even with --fit, so a picture that it accepts keeps that
    // result unless a tuning option asks for another.
    ImageGlyph result = Quietly([&] { return GlyphFromPicture(*bytes); });
    // A threshold of 0 counts as tuning, since it was asked for; only the default of -1 does not.
    const bool tuned = choice.threshold >= 0 || choice.invert;
    // Fitting needs --fit and one of two cases: the size was wrong, or a glyph was read but tuning
    // asks for it to be worked out anew. With --fit alone a good 18 x 18 picture keeps its strict
    // glyph; with --fit --threshold 100 it is fitted. A picture refused for another reason than
    // its size is not fitted, and its first error stands.
    if (choice.fit && (result.wrongSize || (result.glyph && tuned))) {
        // A failed fit writes its reason over the strict reading's, so the message below is about
        // the last thing tried.
        const auto fitted = Quietly([&] { return FittedPicture::From(*bytes, &result.error); });
        if (fitted)
            result.glyph = fitted->Glyph(choice.threshold >= 0 ? choice.threshold : fitted->Threshold(), choice.invert);
    }
    if (!result.glyph) {
        Error(Shown(arg.raw) + ": " + result.error);
        return false;
    }
    // Named output puts two spaces between tag and name, and the name passes through Shown(); a
    // lone picture gives the bare tag and a newline.
    Out(MakeCode(*result.glyph) + (named ? "  " + Shown(arg.raw).toStdString() + "\n" : std::string("\n")));
    return true;
}

} // namespace

int FromImage(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {"--threshold", "--files-from"}, {"--fit", "--invert", "--null"});
    if (p.error)
        return Usage("from-image: " + *p.error);
    FitChoice choice;
    choice.fit = p.Has("--fit");
    choice.invert = p.Has("--invert");
    // Tested before the threshold is parsed, so --threshold without --fit gets this message even
    // when its value is bad too.
    if (!choice.fit && (choice.invert || p.values.count("--threshold")))
        return Usage(QStringLiteral("from-image: --threshold and --invert go with --fit"));
    QString error;
    // The default of -1 lies outside the accepted 0 to 255, so it cannot be mistaken for a value
    // the user gave.
    const std::optional<int> threshold = Number(p, "--threshold", -1, 0, 255, &error);
    // The list options are looked at only once the threshold is good, so the error holds the first
    // fault found.
    if (!threshold || !ListOptions(p, p.operands, &error))
        return Usage("from-image: " + error);
    choice.threshold = *threshold;
    const auto list = p.values.find("--files-from");
    if (p.operands.empty() && list == p.values.end())
        return Usage(QStringLiteral("from-image: give a picture, or --files-from LIST"));
    // Many pictures are told by name, one alone by its tag.
    const bool named = p.operands.size() > 1 || list != p.values.end();
    // Moves only from ExitOk to ExitFailed: a later picture that reads well does not hide an
    // earlier refusal.
    int status = ExitOk;
    const auto each = [&](const Arg& arg) {
        if (!OneImage(arg, choice, named))
            status = ExitFailed;
    };
    // Operands come first, then the list's names, through the same function, so output keeps the
    // order given.
    std::for_each(p.operands.begin(), p.operands.end(), each);
    // Names are handled while the list is being read, so tags may already be printed when the list
    // itself fails; the status is then ExitFailed whatever the pictures gave.
    if (list != p.values.end() && !ForEachListed(list->second.raw, p.Has("--null"), each, &error)) {
        Error(Shown(list->second.raw) + ": " + error);
        return ExitFailed;
    }
    return status;
}

} // namespace glyphtag
