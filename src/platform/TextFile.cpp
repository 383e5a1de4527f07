/*
 * Reads the first line of a text file or open device, and replaces a file in one step. The path
 * overload only opens the file and hands it to the device overload, which feeds blocks to a
 * FirstLineReader until that has enough. Failure is an empty optional when reading, but a filled
 * one, the reason, when writing.
 */
#include "TextFile.h"

#include "GlyphFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace tessorin {

std::optional<std::string> ReadFirstLine(const QString& path, QString* reason)
{
    if (QFileInfo(path).isDir()) {
        if (reason)
            *reason = QStringLiteral("Is a directory");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    return ReadFirstLine(file, reason);
}

std::optional<std::string> ReadFirstLine(QIODevice& device, QString* reason)
{
    FirstLineReader reader;
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const qint64 n = device.read(buffer.data(), buffer.size());
        if (n < 0) {
            if (reason)
                *reason = device.errorString();
            return std::nullopt;
        }
        // A read of zero bytes ends the input; a false from Feed ends it early, so a huge file is
        // not read through.
        if (n == 0 || !reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(n))))
            break;
    }
    return reader.Line();
}

std::optional<QString> WriteWholeFile(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a short write shows here; through the buffer a write
    // cut short at flush went unnoticed and the cut file replaced the old.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        // The reason is taken before cancelWriting, which drops the temporary file and leaves the
        // old one.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // Only commit puts the new file in place of the old.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tessorin
