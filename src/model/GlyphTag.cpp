// SPDX-License-Identifier: MIT
#include "GlyphTag.h"

#include <array>

namespace tessorin {

namespace {

// Translates between a glyph and its tag, six bits to a character, through CodeAlphabet and a
// reverse table built at compile time. MakeCode writes the colour and then the rows.
// SetGlyphFromCode decodes everything into locals before it touches the glyph, and leaves it to
// FaultOf to find the first fault.
constexpr int ChunkBits = 6;
constexpr int ChunksPerRow = GlyphModel::Size / ChunkBits;

constexpr std::array<signed char, 256> MakeDecodeTable()
{
    std::array<signed char, 256> table{};
    // Marks bytes outside the alphabet. Being negative, the mark survives the OR that
    // SetGlyphFromCode gathers in `bad`.
    table.fill(-1);
    for (std::size_t v = 0; v < CodeAlphabet.size(); ++v)
        table[static_cast<unsigned char>(CodeAlphabet[v])] = static_cast<signed char>(v);
    return table;
}

constexpr auto DecodeTable = MakeDecodeTable();

} // namespace

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
int DecodeChar(char ch) { return DecodeTable[static_cast<unsigned char>(ch)]; }

std::string MakeCode(const GlyphModel& glyph)
{
    std::string tag(TagLength, '.');
    tag[0] = CodeAlphabet[glyph.ColourIndex() & 63];
    char* p = tag.data() + 1;
    for (int y = 0; y < GlyphModel::Size; ++y) {
        const std::uint32_t row = glyph.Row(y);
        // Row gives at most 18 bits, so the top chunk needs no mask. A row of 0x20001 splits into
        // 32, 0 and 1, written "U./".
        p[0] = CodeAlphabet[row >> 12];
        p[1] = CodeAlphabet[(row >> 6) & 63];
        p[2] = CodeAlphabet[row & 63];
        p += ChunksPerRow;
    }
    return tag;
}

std::optional<TagFault> FaultOf(std::string_view text)
{
    if (text.size() != TagLength)
        return TagFault{TagFault::Kind::Length, text.size()};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (DecodeChar(text[i]) < 0)
            return TagFault{TagFault::Kind::Character, i + 1};
    }
    return std::nullopt;
}

std::optional<std::string> CheckCode(std::string_view text)
{
    const std::optional<TagFault> fault = FaultOf(text);
    if (!fault)
        return std::nullopt;
    return FaultMessage(*fault);
}

std::optional<TagFault> SetGlyphFromCode(GlyphModel& glyph, std::string_view text,
                                            const LevelChanged& onLevel)
{
    if (text.size() != TagLength)
        return FaultOf(text);

    // One pass over the bytes; a bad byte makes `bad` negative, and only
    // then is the text scanned again for the message.
    std::array<std::uint32_t, GlyphModel::Size> rows;
    int bad = DecodeChar(text[0]);
    const char* p = text.data() + 1;
    for (auto& row : rows) {
        const int a = DecodeChar(p[0]);
        const int b = DecodeChar(p[1]);
        const int c = DecodeChar(p[2]);
        bad |= a | b | c;
        row = static_cast<std::uint32_t>(((a & 63) << 12) | ((b & 63) << 6) | (c & 63));
        p += ChunksPerRow;
    }
    if (bad < 0)
        return FaultOf(text);

    // Clears the rows but not the colour, which the loop below still compares with. The new rows
    // come last, so onLevel sees an empty raster.
    glyph.Clear();

    const int index = DecodeChar(text[0]);
    // From index 0 to 35, red goes to 2 and blue to 3; green stays 0 and is not reported.
    for (Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        const int level = LevelOf(index, channel);
        if (level == LevelOf(glyph.ColourIndex(), channel))
            continue;
        glyph.SetColourIndex(WithLevel(glyph.ColourIndex(), channel, level));
        if (onLevel)
            onLevel(channel, level);
    }

    for (int y = 0; y < GlyphModel::Size; ++y)
        glyph.SetRow(y, rows[y]);
    return std::nullopt;
}

} // namespace tessorin
