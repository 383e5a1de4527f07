// SPDX-License-Identifier: MIT
#pragma once

namespace glyphtag {

// Qt's chatter and a decoder's stay hidden, but never the program's last
// words: a fatal message from Qt, or a crash, is told on standard error as
// it was at the start, even while a decoder's output is sent elsewhere.
// The status stays that of the failure.
void KeepLastWords();

} // namespace glyphtag
