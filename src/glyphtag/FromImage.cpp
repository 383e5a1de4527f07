// SPDX-License-Identifier: MIT
// from-image: a picture read back as a tag.
#include "Commands.h"
#include "GlyphImage.h"
#include "GlyphTag.h"
#include "Output.h"
#include "TextFile.h"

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
ImageGlyph Decode(const QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0)
        ::dup2(null, STDERR_FILENO);
    ImageGlyph result = GlyphFromPicture(bytes);
    if (saved >= 0 && null >= 0)
        ::dup2(saved, STDERR_FILENO);
    for (const int fd : {saved, null})
        if (fd >= 0)
            ::close(fd);
    return result;
#else
    return GlyphFromPicture(bytes);
#endif
}

} // namespace

std::string FromImageHelp()
{
    return "Usage: glyphtag from-image IMAGE\n"
           "Prints the tag of an 18 x 18 picture in any format Qt reads, or an svg\n"
           "of rectangles as render writes it, or of an exact enlargement of one\n"
           "(each side the same multiple of 18 up to 64, every block one colour).\n"
           "At most 4 MiB is read (- reads standard input); the size is read\n"
           "first, and any other is refused undecoded. The first rule that applies:\n"
           "  1. A tag the picture carries (png text, ppm, xbm or svg comment, as\n"
           "     render and sheet write) is printed when the pixels are that glyph's.\n"
           "  2. A bmp of 8 bits a pixel with two colours, white first: index 1 is set.\n"
           "  3. If any pixel is less than opaque: pixels of alpha 50 % or more are set.\n"
           "  4. Else the background is the colour most of the 68 edge pixels have\n"
           "     (a tie to the lighter); a pixel is set when it lies at least half as\n"
           "     far from it as the farthest pixel does.\n"
           "The colour is the palette colour nearest to the set pixels' average.\n";
}

int FromImage(const std::vector<Arg>& args)
{
    const Parsed p = Parse(args, {}, {});
    if (p.error)
        return Usage("from-image: " + *p.error);
    if (p.operands.size() != 1)
        return Usage(QStringLiteral("from-image: give one picture"));
    const Arg& arg = p.operands[0];
    QString reason;
    const std::optional<QByteArray> bytes = arg.raw == "-" ? ReadStdin(PictureByteLimit, &reason) : tessorin::ReadSmallFile(arg.raw, PictureByteLimit, &reason);
    if (!bytes) {
        Error(Shown(arg.raw) + ": " + reason);
        return ExitFailed;
    }
    const ImageGlyph result = Decode(*bytes);
    if (!result.glyph) {
        Error(Shown(arg.raw) + ": " + result.error);
        return ExitFailed;
    }
    Out(MakeCode(*result.glyph) + "\n");
    return ExitOk;
}

} // namespace glyphtag
