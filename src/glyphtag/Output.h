// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace glyphtag {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// A name as it may reach a terminal: control characters and bytes that are
// no UTF-8 escaped, as ls does, so that a name cannot steer the terminal.
QString Shown(const QByteArray& raw);

// One line "glyphtag: WHAT" on standard error.
void Error(const QString& what);
// The same with the hint to --help; returns the usage status.
int Usage(const QString& what);

// Everything for standard output goes through here, so that a failure to
// write it can be told at the end.
void Out(const char* data, std::size_t size);
void Out(const std::string& text);
bool WroteOutput();
// Why a write to standard output failed, if one did before the last flush.
int OutputError();

// Standard input, read to at most `limit` bytes.
std::optional<QByteArray> ReadStdin(qint64 limit, QString* reason);

// Writes the bytes to the file named by `raw`, byte for byte, whole or
// leaving it as it was; - is standard output, a device or a pipe is
// written as it is. Failures are told.
int Deliver(const QByteArray& raw, const QByteArray& bytes);

} // namespace glyphtag
