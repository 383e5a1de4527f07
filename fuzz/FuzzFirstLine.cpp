// SPDX-License-Identifier: MIT
// Any file, read in any chunks: the first line is the bytes before the first
// line feed, without carriage returns; no more than the limit of them is
// kept, and all of them are counted.
#include "GlyphFile.h"
#include "GlyphTag.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace tessorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const std::size_t limit = 1 + data[1] * 4;
    const std::string_view file(reinterpret_cast<const char*>(data) + 2, size - 2);

    std::string expected;
    std::size_t length = 0;
    for (std::size_t i = 0; i < file.size() && file[i] != '\n'; ++i) {
        if (file[i] == '\r')
            continue;
        ++length;
        if (expected.size() < limit)
            expected += file[i];
    }

    FirstLineReader reader(limit);
    for (std::size_t at = 0; at < file.size(); at += chunk)
        if (!reader.Feed(file.substr(at, chunk)))
            break;
    if (reader.Line() != expected || reader.Length() != length || reader.Cut() != (length > limit))
        std::abort();

    GlyphModel glyph;
    const auto fault = SetGlyphFromCode(glyph, reader.Line());
    if (fault.has_value() == !CheckCode(reader.Line()).has_value())
        std::abort();
    return 0;
}
