// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace tessorin {

// The clipboard's text as UTF-8, as another program offers it, and so not
// always well-formed. On X11 the bytes are read from the selection directly:
// Qt's own path holds the transfer and its UTF-16 copy at once, three times
// a huge text's size.
QByteArray ClipboardUtf8();

} // namespace tessorin
