// SPDX-License-Identifier: MIT
// Any bytes into the tag decoder: a tag it takes encodes back to the same
// bytes; anything else leaves the glyph alone with exactly the right message.
#include "GlyphTag.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tessorin;

namespace {

// Aborts by itself instead of through assert, so a broken rule still stops the fuzzer in a build
// with NDEBUG.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Works out the verdict without the decoder, to compare with it: length first, then the first bad
// byte counted from 1. Of 55 bytes with only the third illegal, it names position 3. Empty means
// the tag must be taken.
std::string ExpectedMessage(std::string_view text)
{
    if (text.size() != TagLength)
        return "ERROR: Glyph tag not equal to 55 bytes (" + std::to_string(text.size()) + ")";
    for (std::size_t i = 0; i < text.size(); ++i)
        if (CodeAlphabet.find(text[i]) == std::string_view::npos)
            return "ERROR: Illegal character at position " + std::to_string(i + 1);
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    GlyphModel glyph;
    glyph.SetColourIndex(size % 64);
    // As 5 and 18 share no factor, this sets one cell in each row and column, so a refused tag
    // that disturbs the glyph is likely to show.
    for (int i = 0; i < 18; ++i)
        glyph.SetBit((i * 5) % 18, i, true);
    const GlyphModel before = glyph;

    std::vector<Channel> changes;
    int index = glyph.ColourIndex();
    const auto fault = SetGlyphFromCode(glyph, text, [&](Channel channel, int level) {
        Require(level >= 0 && level <= 3);
        // Only a level that differs may be reported, and the glyph must already hold it when the
        // callback runs.
        Require(LevelOf(index, channel) != level);
        index = WithLevel(index, channel, level);
        Require(glyph.ColourIndex() == index);
        changes.push_back(channel);
    });

    const std::string expected = ExpectedMessage(text);
    if (fault) {
        Require(FaultMessage(*fault) == expected);
        Require(glyph == before);
        Require(changes.empty());
    } else {
        Require(expected.empty());
        Require(MakeCode(glyph) == text);
        Require(changes.size() <= 3);
        // Strictly rising order also rules out a channel reported twice.
        for (std::size_t i = 1; i < changes.size(); ++i)
            Require(changes[i - 1] < changes[i]);
    }
    return 0;
}
