// SPDX-License-Identifier: MIT
#include "GlyphModel.h"

#include <algorithm>
#include <cstdlib>
#include <bit>

namespace tessorin {

namespace {

// Keeps the glyph as one 18-bit mask per row, so whole-row edits are bit operations, vertical
// moves only reorder rows, and turns and lines go pixel by pixel through SetBit. SetBit and Pixel
// check their range, so callers may pass coordinates outside the raster. Bits above 17 stay zero
// in each row, which equality and SetCount rely on.
constexpr std::uint32_t ColumnBit(int x) { return 1u << (GlyphModel::Size - 1 - x); }

bool InRange(int v) { return v >= 0 && v < GlyphModel::Size; }

// Bit i moves to bit 5 - i, so 1 becomes 32 and 3 becomes 48.
constexpr std::array<std::uint8_t, 64> MakeReversed6()
{
    std::array<std::uint8_t, 64> table{};
    for (unsigned v = 0; v < 64; ++v)
        for (unsigned i = 0; i < 6; ++i)
            table[v] |= ((v >> i) & 1u) << (5 - i);
    return table;
}

constexpr auto Reversed6 = MakeReversed6();

} // namespace

RgbValue C64toColor(int index)
{
    index &= 63;
    // Levels 0 to 3 spread over 0, 85, 170 and 255; index 48 is red level 3 alone and gives
    // 0x0000FF.
    const RgbValue red = LevelOf(index, Channel::Red) * 85u;
    const RgbValue green = LevelOf(index, Channel::Green) * 85u;
    const RgbValue blue = LevelOf(index, Channel::Blue) * 85u;
    return red + green * 0x100u + blue * 0x10000u;
}

bool GlyphModel::Pixel(int x, int y) const
{
    return InRange(x) && InRange(y) && (rows_[y] & ColumnBit(x)) != 0;
}

void GlyphModel::SetBit(int x, int y, bool set)
{
    if (!InRange(x) || !InRange(y))
        return;
    if (set)
        rows_[y] |= ColumnBit(x);
    else
        rows_[y] &= ~ColumnBit(x);
}

void GlyphModel::Fill() { rows_.fill(RowMask); }

void GlyphModel::Invert()
{
    for (auto& row : rows_)
        row ^= RowMask;
}

void GlyphModel::ShiftUp() { std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end()); }

void GlyphModel::ShiftDown() { std::rotate(rows_.rbegin(), rows_.rbegin() + 1, rows_.rend()); }

// Column 0 is the high bit, so moving left is a rotate towards the high end.
void GlyphModel::ShiftLeft()
{
    // Bit 17 returns as bit 0, and the mask drops its shifted copy in bit 18.
    for (auto& row : rows_)
        row = ((row << 1) | (row >> (Size - 1))) & RowMask;
}

void GlyphModel::ShiftRight()
{
    for (auto& row : rows_)
        row = ((row >> 1) | (row << (Size - 1))) & RowMask;
}

void GlyphModel::Mirror()
{
    // 18 bits are three 6-bit chunks: reverse each and swap the outer two.
    for (auto& row : rows_) {
        // The top chunk needs no mask, since a row has nothing above bit 17.
        row = (std::uint32_t{Reversed6[row & 63]} << 12) | (std::uint32_t{Reversed6[(row >> 6) & 63]} << 6)
            | Reversed6[row >> 12];
    }
}

void GlyphModel::Flip() { std::reverse(rows_.begin(), rows_.end()); }

void GlyphModel::RotateClockwise()
{
    // Reads must come from a copy, as SetBit overwrites pixels that later steps still need.
    const GlyphModel old = *this;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            SetBit(x, y, old.Pixel(y, Size - 1 - x));
}

void GlyphModel::RotateCounterClockwise()
{
    const GlyphModel old = *this;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            SetBit(x, y, old.Pixel(Size - 1 - y, x));
}

void GlyphModel::SetLine(int x0, int y0, int x1, int y1, bool set)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Both tests use the same doubled error, so one pass may step diagonally. From (0, 0) to (2,
    // 1) the error starts at 1 and the line sets (0, 0), (1, 1) and (2, 1).
    for (int error = dx + dy;;) {
        SetBit(x0, y0, set);
        if (x0 == x1 && y0 == y1)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

int GlyphModel::SetCount() const
{
    int count = 0;
    for (const std::uint32_t row : rows_)
        count += std::popcount(row);
    return count;
}

} // namespace tessorin
