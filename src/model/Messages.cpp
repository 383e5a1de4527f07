// SPDX-License-Identifier: MIT
#include "Messages.h"

namespace tessorin {

// Builds the English texts for a tag's fault: FaultMessage chooses by kind and hands a wrong
// length to LengthMessage, which gives no exact number beyond LongestCountedLength.
std::string LengthMessage(std::size_t length)
{
    if (length > LongestCountedLength)
        return "ERROR: Glyph tag not equal to 55 bytes (more than " + std::to_string(LongestCountedLength) + ")";
    return "ERROR: Glyph tag not equal to 55 bytes (" + std::to_string(length) + ")";
}

std::string FaultMessage(const TagFault& fault)
{
    if (fault.kind == TagFault::Kind::Length)
        return LengthMessage(fault.at);
    return "ERROR: Illegal character at position " + std::to_string(fault.at);
}

} // namespace tessorin
