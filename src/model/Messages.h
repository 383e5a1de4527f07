// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessorin {

// The texts the user reads in the message box, all in one place.

// Past this a line's length is not counted on: reading a huge file to its
// end would hold the window for as long.
inline constexpr std::size_t LongestCountedLength = std::size_t{256} << 20;

// A text of `length` bytes where a tag was wanted; any length past
// LongestCountedLength is told as "more than" it.
std::string LengthMessage(std::size_t length);

// The first byte outside the alphabet, at its 1-based position.
std::string IllegalCharacterMessage(std::size_t position);

// A save that failed, with the file's name and the reason, as UTF-8.
std::string SaveFailedMessage(std::string_view file, std::string_view reason);

} // namespace tessorin
