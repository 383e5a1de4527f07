// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

// Glyph fixtures drawn as text: '#' is a set pixel, anything else clear.
// Rows and columns not drawn stay clear.
inline tessorin::GlyphModel GlyphFromArt(std::initializer_list<std::string_view> rows, int colour = 0)
{
    tessorin::GlyphModel glyph;
    glyph.SetColourIndex(colour);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            glyph.SetBit(x, y, row[x] == '#');
        ++y;
    }
    return glyph;
}

inline std::string ArtOf(const tessorin::GlyphModel& glyph)
{
    std::string art;
    for (int y = 0; y < tessorin::GlyphModel::Size; ++y) {
        for (int x = 0; x < tessorin::GlyphModel::Size; ++x)
            art += glyph.Pixel(x, y) ? '#' : '.';
        art += '\n';
    }
    return art;
}

inline tessorin::GlyphModel Coloured(tessorin::GlyphModel glyph, int colour)
{
    glyph.SetColourIndex(colour);
    return glyph;
}

// Every pixel set, in the colour.
inline tessorin::GlyphModel Full(int colour)
{
    tessorin::GlyphModel glyph;
    glyph.Fill();
    return Coloured(glyph, colour);
}

namespace tessorin {
// Failures show a glyph as its picture and colour.
inline void PrintTo(const GlyphModel& glyph, std::ostream* os)
{
    *os << "colour " << glyph.ColourIndex() << "\n" << ArtOf(glyph);
}
} // namespace tessorin

// An asymmetric shape touching the left, top and right edges, so that every
// wrap-around and reversal shows.
inline tessorin::GlyphModel Sample()
{
    return GlyphFromArt({
        "##...............#",
        "#.................",
        "..........#.......",
    });
}
