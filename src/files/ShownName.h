// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace tessorin {

// A name as it may reach a terminal: control characters, and bytes that are
// no UTF-8, escaped as \ooo (as ls does), so that a name cannot steer it.
QString ShownName(const QByteArray& raw);
// The same of text already decoded, such as a message that quotes a name.
QString ShownText(const QString& text);

} // namespace tessorin
