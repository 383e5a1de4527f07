// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessorin {

// What is wrong with a text where a tag was wanted: a value, which glyphtag
// prints in English and the window tells in the user's language.
struct TagFault {
    enum class Kind { Length, Character };
    Kind kind;
    std::size_t at;  // the length, or the 1-based position of the first illegal byte
    bool operator==(const TagFault&) const = default;
};

// Past this a line's length is not counted on: reading a huge file to its
// end would hold the window for as long.
inline constexpr std::size_t LongestCountedLength = std::size_t{256} << 20;

// A text of `length` bytes where a tag was wanted; any length past
// LongestCountedLength is told as "more than" it.
std::string LengthMessage(std::size_t length);

// The English text of either fault, to the byte: the length, or the first
// byte outside the alphabet at its 1-based position.
std::string FaultMessage(const TagFault& fault);

} // namespace tessorin
