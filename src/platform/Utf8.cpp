// SPDX-License-Identifier: MIT
#include "Utf8.h"

namespace tessorin {

bool IsUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // The smallest code point that needs this many bytes. C0 80 decodes to 0, below 0x80, and
        // so fails as overlong.
        char32_t least = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            // A continuation byte in the lead's place, or 0xF8 and above.
            return false;
        }
        if (n - i < length)
            return false;
        for (int k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            // Six bits from each continuation byte: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            code = code << 6 | (p[i + k] & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

Utf16Span Utf16Prefix(QByteArrayView utf8, qsizetype limit)
{
    Utf16Span span;
    while (span.bytes < utf8.size()) {
        const int length = SequenceLength(static_cast<unsigned char>(utf8[span.bytes]));
        const int units = length == 4 ? 2 : 1;
        // A four-byte character is a surrogate pair and never split: with a limit of 2, one ASCII
        // letter followed by such a character stops at 1 unit and 1 byte.
        if (span.units + units > limit)
            break;
        span.units += units;
        span.bytes += length;
    }
    return span;
}

} // namespace tessorin
