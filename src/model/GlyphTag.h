// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"
#include "Messages.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessorin {

// Value v is written as CodeAlphabet[v].
inline constexpr std::string_view CodeAlphabet =
    "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// One colour character, then three characters for each of the 18 rows.
inline constexpr std::size_t TagLength = 1 + GlyphModel::Size * 3;

// The value 0..63 of an alphabet character, or -1 for any other byte.
int DecodeChar(char ch);

// Always 55 alphabet characters.
std::string MakeCode(const GlyphModel& glyph);

// The length is checked first; only the first illegal byte is reported.
std::optional<TagFault> FaultOf(std::string_view text);

// The decoder's message for text that is not a tag, or nothing for a tag.
std::optional<std::string> CheckCode(std::string_view text);

// Told of each colour level the decoder changes, after the glyph holds it.
using LevelChanged = std::function<void(Channel channel, int level)>;

// Replaces glyph and colour index with the tag's. The colour arrives as up to
// three level changes, red then green then blue, each only when it differs.
// On failure the glyph is untouched and the fault is returned.
std::optional<TagFault> SetGlyphFromCode(GlyphModel& glyph, std::string_view text,
                                            const LevelChanged& onLevel = {});

} // namespace tessorin
