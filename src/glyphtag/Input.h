// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"
#include "Options.h"

#include <cstddef>
#include <optional>
#include <string>

namespace glyphtag {

// The first line a TAG|FILE argument stands for: standard input, a file, or
// the argument itself when no such file exists and it is 55 bytes long.
// Else the reason. `length` gets the whole line's length.
std::optional<std::string> LineOf(const Arg& arg, QString* reason, std::size_t* length);

// The decoder's message for a line, taking a line longer than what was kept.
std::optional<std::string> Problem(const std::string& line, std::size_t length);

// The glyph of a TAG|FILE argument; what is wrong is told.
std::optional<tessorin::GlyphModel> GlyphOf(const Arg& arg);

} // namespace glyphtag
