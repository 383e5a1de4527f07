#pragma once

#include <QString>

#include <optional>
#include <string>

namespace tessorin {

// The first line of a text file (see FirstLineReader), or nothing when the
// file cannot be opened or read.
std::optional<std::string> ReadFirstLine(const QString& path);

// Replaces the file with `bytes` whole, or leaves it as it was. Returns the
// reason when it fails.
std::optional<QString> WriteWholeFile(const QString& path, const std::string& bytes);

} // namespace tessorin
