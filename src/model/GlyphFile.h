// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessorin {

// The bytes a glyph file holds for a tag: the tag, then CR LF.
std::string GlyphFileContents(std::string_view tag);

// Collects the first line of a glyph file as it is read, chunk by chunk:
// the bytes before the first line feed, without any carriage return. Only
// the first `limit` of them are kept, so a huge one-line file stays cheap in
// memory; the rest are only counted, so that its true length is known.
class FirstLineReader {
public:
    static constexpr std::size_t DefaultLimit = std::size_t{16} << 20;

    explicit FirstLineReader(std::size_t limit = DefaultLimit) : limit_(limit) {}

    // Returns true while more input is wanted: until the first line feed.
    bool Feed(std::string_view chunk);
    // The line's start, at most `limit` bytes of it.
    const std::string& Line() const { return line_; }
    // The whole line's length, kept or not.
    std::size_t Length() const { return length_; }
    bool Cut() const { return length_ > line_.size(); }

private:
    std::size_t limit_;
    std::size_t length_ = 0;
    std::string line_;
    bool done_ = false;
};

} // namespace tessorin
