// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessorin {

// The decoder's texts, in English: glyphtag prints them, and the window
// shows them through its catalogue.

// Past this a line's length is not counted on: reading a huge file to its
// end would hold the window for as long.
inline constexpr std::size_t LongestCountedLength = std::size_t{256} << 20;

// A text of `length` bytes where a tag was wanted; any length past
// LongestCountedLength is told as "more than" it.
std::string LengthMessage(std::size_t length);

// The first byte outside the alphabet, at its 1-based position.
std::string IllegalCharacterMessage(std::size_t position);

} // namespace tessorin
