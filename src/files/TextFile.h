// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QIODevice;

#include <cstddef>
#include <optional>
#include <string>

namespace tessorin {

// The first line of a text file by its name in the system's own bytes,
// which need not be text in any encoding (see FirstLineReader), or nothing
// when the file cannot be opened or read; then `reason`, if given, says why.
// Only regular files are read: a pipe, a device or a socket is refused at
// once, without waiting for a writer. `length`, if given, gets the whole
// line's length, which may exceed what is kept; a line is read only until it
// is longer than LongestCountedLength, and then `length` is past that.
std::optional<std::string> ReadFirstLine(const QByteArray& nativePath, QString* reason = nullptr,
                                         std::size_t* length = nullptr);

// The same from a device already open for reading, such as standard input.
std::optional<std::string> ReadFirstLine(QIODevice& device, QString* reason = nullptr,
                                         std::size_t* length = nullptr);

// The first `limit` bytes of a regular file, by its name in the system's own
// bytes, and in `size` its whole size; anything but a regular file is
// refused at once with `reason`. Without `size`, a larger file is refused.
std::optional<QByteArray> ReadFileStart(const QByteArray& nativePath, qint64 limit, QString* reason, qint64* size);

// The whole of a regular file of at most `limit` bytes, by its name in the
// system's own bytes; a bigger one, or anything but a regular file, is
// refused at once with `reason`.
std::optional<QByteArray> ReadSmallFile(const QByteArray& nativePath, qint64 limit, QString* reason);

// Writes `bytes` as the file's whole contents (named as above), or leaves it as it was;
// returns the reason when it fails. The file keeps what a user sees of it:
// its links, owner and full mode. A new file or one that only its saver
// links to is replaced through a temporary file; any other is rewritten in
// place, with its old contents put back if that fails. Anything in the
// file's place that is not a regular file (or a link to one) is refused.
std::optional<QString> WriteWholeFile(const QByteArray& nativePath, const std::string& bytes);

} // namespace tessorin
