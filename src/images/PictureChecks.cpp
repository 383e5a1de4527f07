// SPDX-License-Identifier: MIT
#include "PictureChecks.h"

#include "GlyphPicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace tessorin {

namespace {

// What Qt reads, but SVG by Qt SVG alone: the same with its image plugin
// installed or not. Asked at every drag move, so listed once.
QList<QByteArray> WithOurSvg(QList<QByteArray> names, const QByteArray& svg)
{
    names.removeIf([](const QByteArray& name) { return name.contains("svg"); });
    names.prepend(svg);
    return names;
}

} // namespace

const QList<QByteArray>& ReadableFormats()
{
    static const QList<QByteArray> formats = WithOurSvg(QImageReader::supportedImageFormats(), "svg");
    return formats;
}

bool IsSvgFormat(const QByteArray& format) { return format.startsWith("svg"); }

QString PictureFormatOf(const QStringList& mimeTypes)
{
    if (mimeTypes.contains(QLatin1String("image/png")))
        return QStringLiteral("image/png");
    static const QList<QByteArray> readable = WithOurSvg(QImageReader::supportedMimeTypes(), "image/svg+xml");
    for (const QString& type : mimeTypes)
        if (readable.contains(type.toLatin1()))
            return type;
    return {};
}

bool IsPictureName(const QString& fileName)
{
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    return !suffix.isEmpty() && ReadableFormats().contains(suffix);
}

bool LooksLikeSvg(const QByteArray& bytes)
{
    // After an XML declaration, comments or a doctype, as editors write them.
    QByteArray start = bytes.left(4096);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    start = start.trimmed();
    return start.startsWith("<svg") || ((start.startsWith("<?xml") || start.startsWith("<!")) && start.contains("<svg"));
}

bool SvgWithinBounds(const QByteArray& bytes)
{
    // XML readers check each attribute against the others of its element,
    // and a deep tree costs them at every level: both are bounded here, in
    // one pass over the bytes, before any reader sees them.
    constexpr int MostAttributes = 256, Deepest = 256;
    enum class Tag { Opening, Closing, Other } tag = Tag::Other;
    int attributes = 0, depth = 0;
    bool inTag = false;
    char quote = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (!inTag) {
            if (c != '<')
                continue;
            inTag = true;
            attributes = 0;
            const char next = i + 1 < bytes.size() ? bytes[i + 1] : 0;
            tag = next == '/' ? Tag::Closing : next == '?' || next == '!' ? Tag::Other : Tag::Opening;
            depth -= tag == Tag::Closing;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '=' && ++attributes > MostAttributes) {
            return false;
        } else if (c == '>') {
            inTag = false;
            if (tag == Tag::Opening && bytes[i - 1] != '/' && ++depth > Deepest)
                return false;
        }
    }
    return true;
}

// A gif read block by block to its trailer: one that ends before it, cut
// inside its pictures, is cut short whatever its last byte; bytes after the
// trailer are none of the picture's.
namespace {

bool GifComplete(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 13)
        return false;
    const auto colourTable = [](uchar flags) { return flags & 0x80 ? qsizetype(3) << ((flags & 7) + 1) : 0; };
    const auto subBlocks = [&](qsizetype& at) {
        while (at < size) {
            const int length = b[at++];
            if (length == 0)
                return true;
            at += length;
        }
        return false;
    };
    qsizetype at = 13 + colourTable(b[10]);
    while (at < size) {
        const uchar block = b[at++];
        if (block == 0x3B)
            return true;
        if (block == 0x21 && at < size)
            ++at;  // the extension's label
        else if (block == 0x2C && at + 10 <= size)
            at += 10 + colourTable(b[at + 8]);  // the descriptor, its colours, the code size
        else
            return false;
        if (!subBlocks(at))
            return false;
    }
    return false;
}

} // namespace

// A picture whose bytes end before its pixels do, or whose pixels Qt would
// leave as the memory happened to be: Qt reads what there is of a gif or an
// xbm, and of a bmp every header size and compression but run-length as far
// as its bytes go. A run-length bmp's skips leave pixels unwritten: refused.
bool CutShort(const QByteArray& bytes, const QByteArray& format)
{
    if (format == "gif")
        return !GifComplete(bytes);
    if (format == "xbm")
        return !bytes.trimmed().endsWith("};");
    if (format != "bmp")
        return false;
    if (bytes.size() < 26)
        return true;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const auto u16 = [b](int at) { return quint32(b[at]) | quint32(b[at + 1]) << 8; };
    const auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    const quint32 offset = u32(10), header = u32(14);
    qint64 width = 0, height = 0, bits = 0, compression = 0;
    if (header == 12) {  // OS/2's first header: sizes of 16 bits
        width = u16(18), height = qint16(u16(20)), bits = u16(24);
    } else if (header >= 40 && bytes.size() >= 54) {
        width = qint32(u32(18)), height = qint32(u32(22)), bits = u16(28), compression = u32(30);
    } else {
        return true;
    }
    if (compression != 0 && compression != 3 && compression != 6)
        return true;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return offset < 14 + header || qint64(offset) + stride * std::abs(height) > bytes.size();
}

QByteArray WithoutPngTexts(const QByteArray& bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return bytes;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    QByteArray kept = signature;
    qsizetype at = signature.size();
    while (at + 12 <= bytes.size()) {
        const quint32 length = quint32(b[at]) << 24 | quint32(b[at + 1]) << 16 | quint32(b[at + 2]) << 8 | b[at + 3];
        if (length > quint32(bytes.size() - at - 12))
            return {};
        const QByteArray type = bytes.mid(at + 4, 4);
        const qsizetype whole = qsizetype(length) + 12;
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        if (!text || (length <= 1024 && bytes.mid(at + 8, qsizetype(sizeof(TagKey))) == QByteArray(TagKey, sizeof(TagKey))))
            kept += bytes.mid(at, whole);
        if (type == "IEND")
            return kept;  // what follows is no part of the picture
        at += whole;
    }
    return at == bytes.size() ? kept : QByteArray();
}

bool LooksLikePicture(const QByteArray& start)
{
    if (LooksLikeSvg(start))
        return true;
    QBuffer buffer;
    buffer.setData(start);
    buffer.open(QIODevice::ReadOnly);
    return !QImageReader::imageFormat(&buffer).isEmpty();
}

} // namespace tessorin
