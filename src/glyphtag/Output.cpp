// SPDX-License-Identifier: MIT
#include "Output.h"

#include "ShownName.h"
#include "TextFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace glyphtag {

namespace {

// Carries what the tool says and writes: messages go to standard error, results to standard
// output, a device, a pipe or a file. Deliver picks the way by the name it is given. Standard
// output goes through Out, which notes in the two variables here that it was used and the first
// error it met; main reads both after its last flush, because buffered bytes may fail only then.
bool wroteOutput = false;
int outputError = 0;  // the first failed write's, as the system said it

#ifdef Q_OS_UNIX
// Writes all of `bytes` to a device or pipe; the error, if any.
int WriteToDevice(const QByteArray& name, const QByteArray& bytes)
{
    // There is no O_CREAT, so a device or pipe gone since it was looked at is an error, not a new
    // plain file. Opening a named pipe waits for a reader.
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    for (qsizetype done = 0; done < bytes.size();) {
        // A pipe may take only part of the bytes; the next turn goes on from there.
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of nothing counts as an error too, or the loop might never end.
        if (n <= 0) {
            // Saved first, as close may change errno.
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            return error;
        }
        done += n;
    }
    // Read here: a close that fails sets errno, one that succeeds need not.
    return ::close(fd) == 0 ? 0 : errno;
}
#endif

} // namespace

QString Shown(const QByteArray& raw)
{
    return raw == "-" ? QStringLiteral("(standard input)") : tessorin::ShownName(raw);
}

void Error(const QString& what) { std::fprintf(stderr, "glyphtag: %s\n", qUtf8Printable(what)); }

int Usage(const QString& what)
{
    Error(what);
    std::fputs("Try 'glyphtag --help' for more information.\n", stderr);
    return ExitUsage;
}

void Out(const char* data, std::size_t size)
{
    wroteOutput = true;
    // Cleared so that an older error is not taken for this write's.
    errno = 0;
    if (std::fwrite(data, 1, size, stdout) != size && !outputError)
        outputError = errno;
}

void Out(const std::string& text) { Out(text.data(), text.size()); }

bool WroteOutput() { return wroteOutput; }

int OutputError() { return outputError; }

std::optional<QByteArray> ReadStdin(qint64 limit, QString* reason)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        *reason = in.errorString();
        return std::nullopt;
    }
    QByteArray bytes;
    for (;;) {
        // Asks for at most one byte past the limit: input of exactly `limit` bytes passes, and one
        // more is noticed without reading the rest.
        const QByteArray chunk = in.read(std::min<qint64>(limit + 1 - bytes.size(), qint64{1} << 20));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > limit) {
            *reason = QStringLiteral("more than %1 MiB").arg(limit >> 20);
            return std::nullopt;
        }
    }
    return bytes;
}

int Deliver(const QByteArray& raw, const QByteArray& bytes)
{
    if (raw == "-") {
        Out(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return ExitOk;
    }
#ifdef Q_OS_UNIX
    // A device or a pipe is written as it is: there is no file to replace.
    struct stat info {};
    // stat follows links, so a link to a device counts as one; a name that does not exist yet goes
    // on to WriteWholeFile.
    if (::stat(raw.constData(), &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        if (const int error = WriteToDevice(raw, bytes)) {
            Error(Shown(raw) + ": " + QString::fromLocal8Bit(std::strerror(error)));
            return ExitFailed;
        }
        return ExitOk;
    }
#endif
    if (const auto reason = tessorin::WriteWholeFile(raw, bytes.toStdString())) {
        Error(Shown(raw) + ": " + *reason);
        return ExitFailed;
    }
    return ExitOk;
}

} // namespace glyphtag
