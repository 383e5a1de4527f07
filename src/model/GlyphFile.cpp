#include "GlyphFile.h"

#include <algorithm>

namespace tessorin {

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
    chunk = chunk.substr(0, limit_ - consumed_);
    const std::size_t lf = chunk.find('\n');
    const std::string_view part = chunk.substr(0, lf);
    consumed_ += part.size();
    std::copy_if(part.begin(), part.end(), std::back_inserter(line_), [](char c) { return c != '\r'; });
    done_ = lf != std::string_view::npos || consumed_ >= limit_;
    return !done_;
}

std::string FirstLine(std::string_view contents, std::size_t limit)
{
    FirstLineReader reader(limit);
    reader.Feed(contents);
    return reader.Line();
}

} // namespace tessorin
