// SPDX-License-Identifier: MIT
#include "Input.h"

#include "GlyphTag.h"
#include "Messages.h"
#include "Output.h"
#include "TextFile.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace glyphtag {

using namespace tessorin;

namespace {

// Asks about the name only, not whether it can be read. LineOf() uses it to tell a tag from a file
// name and to choose the error.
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
        // The length set here equals the argument's size, so Problem() and GlyphOf() take the line
        // as whole, not cut short.
        return arg.raw.toStdString();
    }
    // An existing file wins over a tag: an argument of TagLength bytes that names a file is read
    // as that file.
    std::optional<std::string> line = ReadFirstLine(arg.raw, reason, length);
    // Replaces the reader's reason only when nothing has that name; a folder or an unreadable file
    // keeps its own.
    if (!line && !Exists(arg.raw))
        *reason = QStringLiteral("No such file or directory (nor a glyph tag: %1 bytes, not %2)").arg(arg.raw.size()).arg(TagLength);
    return line;
}

std::optional<std::string> Problem(const std::string& line, std::size_t length)
{
    // A difference means that only part of the line was kept, so the length is reported and the
    // cut text is not checked as a code.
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
    // For a whole line, decoding into the glyph decides and replaces the message from Problem();
    // that message stands only for a line that was cut.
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

bool ForEachListed(const QByteArray& list, bool null, const std::function<void(const Arg&)>& each, QString* reason)
{
    QFile in;
    // The comma expression sets the name before opening; standard input is opened from its stream
    // and needs none.
    const bool opened = list == "-" ? in.open(stdin, QIODevice::ReadOnly) : (in.setFileName(QFile::decodeName(list)),
                                                                              in.open(QIODevice::ReadOnly));
    if (!opened) {
        *reason = in.errorString();
        return false;
    }
    const char end = null ? '\0' : '\n';
    QByteArray pending;
    for (;;) {
        // An empty chunk means the end or a failed read; the error test after the loop tells them
        // apart.
        const QByteArray chunk = in.read(qint64{1} << 16);
        if (chunk.isEmpty())
            break;
        pending += chunk;
        qsizetype from = 0;
        // With newlines, a chunk "a\n\nb" hands over "a", skips the empty name at index 2 and
        // leaves "b" pending, to be joined with the next chunk.
        for (qsizetype at; (at = pending.indexOf(end, from)) >= 0; from = at + 1)
            if (at > from)
                each(Arg{pending.mid(from, at - from)});
        // Drops what was handed over once per chunk, so only an unfinished name is carried on.
        pending.remove(0, from);
    }
    if (in.error() != QFileDevice::NoError) {
        *reason = in.errorString();
        return false;
    }
    // The last name may lack its end mark. This comes after the error test, so a name cut by a
    // failed read is not passed on.
    if (!pending.isEmpty())
        each(Arg{pending});
    return true;
}

bool ListOptions(const Parsed& p, const std::vector<Arg>& operands, QString* error)
{
    const auto list = p.values.find("--files-from");
    if (list == p.values.end()) {
        if (p.Has("--null"))
            *error = QStringLiteral("-0 goes with --files-from");
        return !p.Has("--null");
    }
    // Standard input can be read through only once, so "-" may not stand for both the list and an
    // operand.
    if (list->second.raw == "-" && std::any_of(operands.begin(), operands.end(), [](const Arg& a) { return a.raw == "-"; })) {
        *error = QStringLiteral("standard input cannot be both the list and a file");
        return false;
    }
    return true;
}

} // namespace glyphtag
