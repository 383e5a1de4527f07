#pragma once

#include <QString>

class QIODevice;

#include <optional>
#include <string>

namespace tessorin {

// The first line of a text file (see FirstLineReader), or nothing when the
// file cannot be opened or read; then `reason`, if given, says why.
std::optional<std::string> ReadFirstLine(const QString& path, QString* reason = nullptr);

// The same from a device already open for reading, such as standard input.
std::optional<std::string> ReadFirstLine(QIODevice& device, QString* reason = nullptr);

// Replaces the file with `bytes` whole, or leaves it as it was. Returns the
// reason when it fails.
std::optional<QString> WriteWholeFile(const QString& path, const std::string& bytes);

} // namespace tessorin
