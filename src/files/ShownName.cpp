// SPDX-License-Identifier: MIT
#include "ShownName.h"

namespace tessorin {

namespace {

// Three octal digits, padded with zeros: 0x1B comes out as \033.
QString Escaped(unsigned value) { return QStringLiteral("\\%1").arg(value, 3, 8, QLatin1Char('0')); }

} // namespace

QString ShownName(const QByteArray& raw)
{
    const QString decoded = QString::fromUtf8(raw);
    // Decoding replaces malformed bytes, so such a name does not encode back to itself and is
    // escaped byte by byte below: a lone 0xE9 shows as \351. A name that really holds U+FFFD goes
    // that way too.
    if (decoded.toUtf8() == raw && !decoded.contains(QChar::ReplacementCharacter))
        return ShownText(decoded);
    QString out;
    for (const char c : raw) {
        const auto b = static_cast<unsigned char>(c);
        out += b < 0x20 || b >= 0x7F ? Escaped(b) : QString(QLatin1Char(c));
    }
    return out;
}

QString ShownText(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += c.unicode() < 0x20 || c.unicode() == 0x7F ? Escaped(c.unicode()) : QString(c);
    return out;
}

} // namespace tessorin
