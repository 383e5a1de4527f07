// SPDX-License-Identifier: MIT
#include "TextFile.h"

#include "GlyphFile.h"
#include "Messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tessorin {

namespace {

QString NotRegular() { return QCoreApplication::translate("TextFile", "Not a regular file"); }

#ifdef Q_OS_UNIX
QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now and tells whether that went well.
    bool Close()
    {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        at += n;
    }
    return true;
}

std::optional<std::string> ReadAll(int fd, const struct stat& info)
{
    std::string old(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < old.size()) {
        const ssize_t n = ::pread(fd, old.data() + done, old.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        done += static_cast<std::size_t>(n);
    }
    return old;
}

// Rewrites the file itself, so that its links and owner stay; on any failure
// the old contents go back.
std::optional<QString> WriteInPlace(const QByteArray& name, const std::string& bytes)
{
    Descriptor file(::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        return Reason(errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return Reason(errno);
    if (!S_ISREG(info.st_mode))
        return NotRegular();
    const std::optional<std::string> old = ReadAll(file.Get(), info);
    if (!old)
        return Reason(errno ? errno : EIO);
    if (WriteAll(file.Get(), bytes.data(), bytes.size(), 0) && ::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) == 0 &&
        ::fsync(file.Get()) == 0) {
        if (!file.Close())
            return Reason(errno);
        return std::nullopt;
    }
    const int error = errno;
    if (WriteAll(file.Get(), old->data(), old->size(), 0))
        (void)!::ftruncate(file.Get(), static_cast<off_t>(old->size()));
    (void)::fsync(file.Get());
    return Reason(error);
}

// Writes a temporary file beside the target, flushes it to disk and renames
// it over the target, with the given mode and, if asked, group. Returns
// EACCES or EPERM when the folder cannot take the temporary file or the
// group cannot be given, so that the caller can write in place instead.
// Beside the target and within its folder's name limit: the target's name
// cut short where it must be, the random part kept whole.
QByteArray TemporaryName(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folder = name.left(slash + 1);
    const long most = ::pathconf(folder.isEmpty() ? "." : folder.constData(), _PC_NAME_MAX);
    return folder + name.mid(slash + 1).left((most > 0 ? most : 255) - 7) + ".XXXXXX";
}

std::optional<int> WriteByRename(const QByteArray& name, const std::string& bytes, mode_t mode,
                                 std::optional<gid_t> group = std::nullopt)
{
    QByteArray temporary = TemporaryName(name);
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0)
        return errno;
    const auto fail = [&](int error) {
        ::unlink(temporary.constData());
        return error;
    };
    if (group && ::fchown(file.Get(), static_cast<uid_t>(-1), *group) != 0)
        return fail(EPERM);
    if (!WriteAll(file.Get(), bytes.data(), bytes.size(), 0) || ::fchmod(file.Get(), mode) != 0 || ::fsync(file.Get()) != 0)
        return fail(errno);
    if (!file.Close())
        return fail(errno);
    if (::rename(temporary.constData(), name.constData()) != 0)
        return fail(errno);
    return std::nullopt;
}

// Where a dangling link points, beside the link when it is relative.
QByteArray LinkTarget(const QByteArray& link)
{
    QByteArray target(4096, '\0');
    const ssize_t n = ::readlink(link.constData(), target.data(), static_cast<std::size_t>(target.size()));
    if (n <= 0 || n >= target.size())
        return {};
    target.truncate(n);
    const qsizetype slash = link.lastIndexOf('/');
    if (!target.startsWith('/') && slash >= 0)
        target.prepend(link.left(slash + 1));
    return target;
}

QByteArray Canonical(const QByteArray& name)
{
    char* resolved = ::realpath(name.constData(), nullptr);
    if (!resolved)
        return name;
    QByteArray path(resolved);
    std::free(resolved);
    return path;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
#endif

// Feeds the reader from `read` (which gives the bytes read, 0 at the end,
// or -1 on failure) until the first line is whole or past counting.
template <typename Read>
std::optional<std::string> FirstLineFrom(Read read, std::size_t* length)
{
    FirstLineReader reader;
    std::array<char, std::size_t{64} * 1024> buffer;
    for (;;) {
        const qint64 n = read(buffer.data(), buffer.size());
        if (n < 0)
            return std::nullopt;
        if (n == 0 || !reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            break;
        // Its length is past telling exactly: the message says "more than".
        if (reader.Length() > LongestCountedLength)
            break;
    }
    if (length)
        *length = reader.Length();
    return reader.Line();
}

#ifdef Q_OS_UNIX
// Opens for reading without waiting for a writer, so that a pipe without
// one cannot hold us in open(), and asks the opened file what it is, so
// that nothing can be swapped in between. A descriptor of a regular file,
// or -1 and why.
int OpenRegular(const QByteArray& name, QString* why)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = Reason(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        *why = Reason(errno);
    else if (!S_ISREG(info.st_mode))
        *why = S_ISDIR(info.st_mode) ? Reason(EISDIR) : NotRegular();
    else
        return fd;
    ::close(fd);
    return -1;
}
#endif

// The same, as a QFile open for reading.
bool OpenRegular(const QByteArray& name, QFile& file, QString* why)
{
#ifdef Q_OS_UNIX
    const int fd = OpenRegular(name, why);
    if (fd < 0)
        return false;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    *why = file.errorString();
    ::close(fd);
    return false;
#else
    file.setFileName(QFile::decodeName(name));
    if (!QFileInfo(file.fileName()).isFile())
        *why = NotRegular();
    else if (file.open(QIODevice::ReadOnly))
        return true;
    else
        *why = file.errorString();
    return false;
#endif
}

} // namespace

std::optional<std::string> ReadFirstLine(const QByteArray& nativePath, QString* reason, std::size_t* length)
{
    const auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    QString why;
#ifdef Q_OS_UNIX
    // Plain calls: checking many files costs little more than opening and
    // reading them, where a QFile for each costs half as much again.
    Descriptor file(OpenRegular(nativePath, &why));
    if (file.Get() < 0)
        return fail(why);
    int error = 0;
    auto line = FirstLineFrom(
        [&file, &error](char* data, std::size_t size) -> qint64 {
            for (;;) {
                const ssize_t n = ::read(file.Get(), data, size);
                if (n >= 0 || errno != EINTR) {
                    error = errno;
                    return n;
                }
            }
        },
        length);
    if (!line)
        return fail(Reason(error));
    return line;
#else
    QFile file;
    if (!OpenRegular(nativePath, file, &why))
        return fail(why);
    return ReadFirstLine(file, reason, length);
#endif
}

std::optional<QByteArray> ReadFileStart(const QByteArray& nativePath, qint64 limit, QString* reason, qint64* size)
{
    const auto fail = [reason](const QString& why) {
        *reason = why;
        return std::nullopt;
    };
    QFile file;
    QString why;
    if (!OpenRegular(nativePath, file, &why))
        return fail(why);
    if (size)
        *size = file.size();
    else if (file.size() > limit)
        return fail(QCoreApplication::translate("TextFile", "more than %1 MiB").arg(limit >> 20));
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return bytes;
}

std::optional<QByteArray> ReadSmallFile(const QByteArray& nativePath, qint64 limit, QString* reason)
{
    return ReadFileStart(nativePath, limit, reason, nullptr);
}

std::optional<std::string> ReadFirstLine(QIODevice& device, QString* reason, std::size_t* length)
{
    auto line = FirstLineFrom([&device](char* data, std::size_t size) { return device.read(data, static_cast<qint64>(size)); },
                              length);
    if (!line && reason)
        *reason = device.errorString();
    return line;
}

#ifdef Q_OS_UNIX
std::optional<QString> WriteWholeFile(const QByteArray& nativePath, const std::string& bytes)
{
    // A link to a file stays a link: the file it names is written.
    QByteArray name = nativePath;
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return errno == ELOOP ? NotRegular() : Reason(errno);
        struct stat link {};
        if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
            name = LinkTarget(name);
            if (name.isEmpty())
                return NotRegular();
        }
        if (const std::optional<int> error = WriteByRename(name, bytes, NewFileMode()))
            return Reason(*error);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode))
        return NotRegular();
    if (::access(name.constData(), W_OK) != 0)
        return Reason(errno);
    name = Canonical(name);
    // Replacing the file would change what a user sees of it: its other
    // names, or its owner.
    if (info.st_nlink == 1 && info.st_uid == ::geteuid()) {
        const std::optional<int> error = WriteByRename(name, bytes, info.st_mode & 07777, info.st_gid);
        if (!error)
            return std::nullopt;
        if (*error != EACCES && *error != EPERM && *error != EROFS)
            return Reason(*error);
    }
    return WriteInPlace(name, bytes);
}
#else
std::optional<QString> WriteWholeFile(const QByteArray& nativePath, const std::string& bytes)
{
    QSaveFile file(QFile::decodeName(nativePath));
    // Unbuffered, so that a short write shows here, before commit() could
    // put the cut file in place of the old.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
#endif

} // namespace tessorin
