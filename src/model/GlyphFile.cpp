// SPDX-License-Identifier: MIT
#include "GlyphFile.h"

#include <algorithm>

namespace tessorin {

// Turns a tag into its line of file bytes, and gathers such a first line back from chunks split at
// any point.
std::string GlyphFileContents(std::string_view tag)
{
    std::string bytes(tag);
    bytes += "\r\n";
    return bytes;
}

bool FirstLineReader::Feed(std::string_view chunk)
{
    if (done_)
        return false;
    const std::size_t lf = chunk.find('\n');
    const std::string_view part = chunk.substr(0, lf);
    const auto returns = static_cast<std::size_t>(std::count(part.begin(), part.end(), '\r'));
    const std::size_t length = part.size() - returns;
    for (char c : part) {
        // A full buffer only stops the storing; length_ still grows by the whole part, which is
        // how Cut notices.
        if (line_.size() >= limit_)
            break;
        if (c != '\r')
            line_ += c;
    }
    length_ += length;
    done_ = lf != std::string_view::npos;
    return !done_;
}

} // namespace tessorin
