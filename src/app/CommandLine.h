// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessorin {

// What the command line asks for.
struct CommandLine {
    std::optional<int> exitCode;  // set when the program is to end at once
    QString out;                  // for standard output, then
    QString error;                // one line for standard error, then
    // The file to open, in the system's own bytes: a name need not be text.
    std::optional<QByteArray> file;
};

// Read twice. Before Qt starts only --help and --version are answered, so
// that they work without a display; anything else waits until Qt has taken
// its own options (-platform, -display, ...) out of argv, and is then read
// strictly.
CommandLine ReadCommandLine(int argc, const char* const* argv, bool beforeQt);

} // namespace tessorin
