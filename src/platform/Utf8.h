// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>

namespace tessorin {

// No overlong forms, surrogates or code points past U+10FFFF: what Qt
// would decode without replacing anything.
bool IsUtf8(QByteArrayView bytes);

// Of well-formed UTF-8: the bytes of the character led by `lead`.
inline int SequenceLength(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// Of well-formed UTF-8: its length in UTF-16 units, and the bytes of its
// longest start that is at most `limit` units long.
struct Utf16Span {
    qsizetype units = 0;
    qsizetype bytes = 0;
};
Utf16Span Utf16Prefix(QByteArrayView utf8, qsizetype limit);

} // namespace tessorin
