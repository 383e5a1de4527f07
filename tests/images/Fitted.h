// SPDX-License-Identifier: MIT
#pragma once
// Fitted pictures against glyphs drawn by hand.

#include "GlyphArt.h"
#include "GlyphFit.h"

#include <gtest/gtest.h>

namespace {

using tessorin::FittedPicture;
using tessorin::GlyphModel;

// Fits a picture's bytes to a glyph and counts the pixels where two glyphs differ, so that tests
// can allow for rounding. Differing ignores colour, which callers compare themselves. A failed fit
// is recorded as a test failure, and Fitted then returns an empty glyph so the caller can go on.
int Differing(const GlyphModel& a, const GlyphModel& b)
{
    int count = 0;
    for (int y = 0; y < GlyphModel::Size; ++y)
        for (int x = 0; x < GlyphModel::Size; ++x)
            count += a.Pixel(x, y) != b.Pixel(x, y);
    return count;
}

GlyphModel Fitted(const QByteArray& bytes, int threshold = -1, bool invert = false)
{
    QString error;
    const auto fitted = FittedPicture::From(bytes, &error);
    EXPECT_TRUE(fitted) << error.toStdString();
    // A negative threshold means the picture's own; 0 cannot, being a real threshold that tests
    // pass.
    return fitted ? fitted->Glyph(threshold < 0 ? fitted->Threshold() : threshold, invert) : GlyphModel{};
}

// A round drawing filling the glyph.
const GlyphModel Disc = GlyphFromArt({
    "......######......",
    "....##########....",
    "...############...",
    "..##############..",
    ".################.",
    ".################.",
    "##################",
    "##################",
    "##################",
    "##################",
    "##################",
    "##################",
    ".################.",
    ".################.",
    "..##############..",
    "...############...",
    "....##########....",
    "......######......",
});

} // namespace
