// SPDX-License-Identifier: MIT
#include "Messages.h"

namespace tessorin {

std::string LengthMessage(std::size_t length)
{
    if (length > LongestCountedLength)
        return "ERROR: Glyph tag not equal to 55 bytes (more than " + std::to_string(LongestCountedLength) + ")";
    return "ERROR: Glyph tag not equal to 55 bytes (" + std::to_string(length) + ")";
}

std::string IllegalCharacterMessage(std::size_t position)
{
    return "ERROR: Illegal character at position " + std::to_string(position);
}

std::string FaultMessage(const TagFault& fault)
{
    return fault.kind == TagFault::Kind::Length ? LengthMessage(fault.at) : IllegalCharacterMessage(fault.at);
}

} // namespace tessorin
