// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessorin {

// The texts the user reads in the message box, all in one place.

// A text of `length` bytes where a tag was wanted.
std::string LengthMessage(std::size_t length);

// The first byte outside the alphabet, at its 1-based position.
std::string IllegalCharacterMessage(std::size_t position);

// A save that failed, with the file's name and the reason, as UTF-8.
std::string SaveFailedMessage(std::string_view file, std::string_view reason);

} // namespace tessorin
