// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace tessorin {

// 24-bit colour with red in the low byte: red + green * 0x100 + blue * 0x10000.
using RgbValue = std::uint32_t;

// Colour index 0..63 to its palette colour; each 2-bit level L becomes L * 85.
RgbValue C64toColor(int index);

enum class Channel { Red, Green, Blue };

constexpr int ShiftOf(Channel channel) { return channel == Channel::Red ? 4 : channel == Channel::Green ? 2 : 0; }

// The 2-bit level of one channel inside a colour index.
constexpr int LevelOf(int index, Channel channel) { return (index >> ShiftOf(channel)) & 3; }

// The colour index of three 2-bit levels: red * 16 + green * 4 + blue.
constexpr int ColourIndexOf(int red, int green, int blue) { return ((red & 3) << 4) | ((green & 3) << 2) | (blue & 3); }

// The index with one channel's level replaced.
constexpr int WithLevel(int index, Channel channel, int level)
{
    const int shift = ShiftOf(channel);
    return (index & ~(3 << shift) & 63) | ((level & 3) << shift);
}

// An 18 x 18 raster of two-state pixels and one colour index.
// Pixels are flags, never colours, so no palette colour can be mistaken
// for the background.
class GlyphModel {
public:
    static constexpr int Size = 18;

    GlyphModel() = default;

    bool Pixel(int x, int y) const;
    // How many of the 324 pixels are set.
    int SetCount() const;
    // Anything outside 0..17 in either direction is ignored.
    void SetBit(int x, int y, bool set);
    // Every pixel on the straight line from (x0, y0) to (x1, y1), both ends
    // included, as Bresenham draws it; those outside are ignored.
    void SetLine(int x0, int y0, int x1, int y1, bool set);

    int ColourIndex() const { return colour_; }
    // Taken modulo 64, so any int gives a valid index.
    void SetColourIndex(int index) { colour_ = index & 63; }

    void Clear() { rows_.fill(0); }
    void Fill();
    void Invert();
    void ShiftUp();
    void ShiftDown();
    void ShiftLeft();
    void ShiftRight();
    void Mirror();
    void Flip();
    // A quarter turn: the top row becomes the right column, or the left.
    void RotateClockwise();
    void RotateCounterClockwise();

    // Row y as 18 bits, column 0 in bit 17 down to column 17 in bit 0.
    // Outside 0..17 there is no row: it reads as clear, as SetRow ignores it.
    std::uint32_t Row(int y) const { return y >= 0 && y < Size ? rows_[y] : 0; }
    void SetRow(int y, std::uint32_t bits)
    {
        if (y >= 0 && y < Size)
            rows_[y] = bits & RowMask;
    }

    friend bool operator==(const GlyphModel&, const GlyphModel&) = default;

private:
    static constexpr std::uint32_t RowMask = (1u << Size) - 1;

    std::array<std::uint32_t, Size> rows_{};
    int colour_ = 0;
};

} // namespace tessorin
