// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"
#include "Options.h"

#include <cstddef>
#include <functional>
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

// Calls `each` with every name of a list (- for standard input), one a line
// or, with `null`, ended by NUL bytes, as find -print0 writes them; empty
// ones are skipped. The list is read as it goes, so it may be of any length.
// False, with the reason, when it cannot be read.
bool ForEachListed(const QByteArray& list, bool null, const std::function<void(const Arg&)>& each, QString* reason);

// The names of --files-from, if given, as ForEachListed reads them; -0 goes
// with it alone. False, and the usage error, where they are given wrongly.
bool ListOptions(const Parsed& p, const std::vector<Arg>& operands, QString* error);

} // namespace glyphtag
