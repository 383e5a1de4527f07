// SPDX-License-Identifier: MIT
#pragma once
// This process's memory figures as Linux keeps them in /proc.

#include <QByteArray>
#include <QFile>
#include <QList>

// A field of /proc/self/status in KiB, or -1.
inline long StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// From here VmHWM counts only the peak that comes after.
inline void ResetPeak()
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
}
