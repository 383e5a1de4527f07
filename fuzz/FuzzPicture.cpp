// SPDX-License-Identifier: MIT
// Any bytes as a picture: read as a glyph or refused with a reason, never a
// crash or a read of memory no picture filled; one refused for its size
// alone is fitted, or refused the same way.
#include "GlyphFit.h"
#include "PictureReader.h"
#include "GlyphTag.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

using namespace tessorin;

// An SVG's text needs fonts, and fonts a platform: the one off screen.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ImageGlyph read = GlyphFromPicture(bytes);
    if (read.glyph.has_value() == read.error.isEmpty()) {
        // A glyph and no reason, or a reason and no glyph: nothing else.
    } else {
        std::abort();
    }
    if (read.glyph && MakeCode(*read.glyph).size() != TagLength)
        std::abort();
    if (read.wrongSize) {
        QString error;
        const auto fitted = FittedPicture::From(bytes, &error);
        if (fitted.has_value() == !error.isEmpty())
            std::abort();
        if (fitted)
            (void)fitted->Glyph(fitted->Threshold(), false);
    }
    return 0;
}
