// SPDX-License-Identifier: MIT
#include "Input.h"

#include "GlyphTag.h"
#include "Messages.h"
#include "Output.h"
#include "TextFile.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace glyphtag {

using namespace tessorin;

namespace {

bool Exists(const QByteArray& raw)
{
#ifdef Q_OS_UNIX
    // A link counts, though it leads nowhere: its reason is told, not this.
    struct stat info {};
    return ::lstat(raw.constData(), &info) == 0;
#else
    return QFile::exists(QFile::decodeName(raw));
#endif
}

} // namespace

std::optional<std::string> LineOf(const Arg& arg, QString* reason, std::size_t* length)
{
    if (arg.raw == "-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            *reason = in.errorString();
            return std::nullopt;
        }
        return ReadFirstLine(in, reason, length);
    }
    // Only a name of a tag's length can be one; any other is read at once,
    // and asked after only when it cannot be.
    if (static_cast<std::size_t>(arg.raw.size()) == TagLength && !Exists(arg.raw)) {
        *length = TagLength;
        return arg.raw.toStdString();
    }
    std::optional<std::string> line = ReadFirstLine(arg.raw, reason, length);
    if (!line && !Exists(arg.raw))
        *reason = QStringLiteral("No such file or directory (nor a glyph tag: %1 bytes, not %2)").arg(arg.raw.size()).arg(TagLength);
    return line;
}

std::optional<std::string> Problem(const std::string& line, std::size_t length)
{
    if (length != line.size())
        return LengthMessage(length);
    return CheckCode(line);
}

std::optional<GlyphModel> GlyphOf(const Arg& arg)
{
    QString reason;
    std::size_t length = 0;
    const std::optional<std::string> line = LineOf(arg, &reason, &length);
    if (!line) {
        Error(Shown(arg.raw) + ": " + reason);
        return std::nullopt;
    }
    GlyphModel glyph;
    std::optional<std::string> message = Problem(*line, length);
    if (length == line->size()) {
        const std::optional<TagFault> fault = SetGlyphFromCode(glyph, *line);
        message = fault ? std::optional(FaultMessage(*fault)) : std::nullopt;
    }
    if (message) {
        Error(Shown(arg.raw) + ": " + QString::fromStdString(*message));
        return std::nullopt;
    }
    return glyph;
}

} // namespace glyphtag
