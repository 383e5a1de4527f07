// SPDX-License-Identifier: MIT
#include "TEdit.h"

#include "Clipboard.h"
#include "Utf8.h"

#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <limits>

namespace tessorin {

QString SingleLine(const QString& text)
{
    QString line = text.left(text.indexOf(u'\n'));
    if (text.contains(u'\n') && line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

QByteArray SingleLine(const QByteArray& text)
{
    const qsizetype feed = text.indexOf('\n');
    if (feed < 0)
        return text;  // shared, not copied
    return text.left(feed > 0 && text.at(feed - 1) == '\r' ? feed - 1 : feed);
}

namespace {

// The application's font is `parent`'s from here until the edit is built.
QWidget* InFontOf(QWidget* parent)
{
    if (parent)
        QApplication::setFont(parent->font());
    return parent;
}

} // namespace

// Qt lays an empty line out in the application's font while it builds a
// line edit, before the edit takes its parent's: a whole font load at
// start-up for a face the window never shows. So the parent's font stands
// in for the application's while the edit is built.
TEdit::TEdit(QWidget* parent) : TEdit(parent, QApplication::font()) {}

TEdit::TEdit(QWidget* parent, const QFont& applicationFont) : QLineEdit(InFontOf(parent))
{
    if (parent)
        QApplication::setFont(applicationFont);
    // No length cap: whatever is pasted must reach the length check whole.
    setMaxLength(std::numeric_limits<int>::max());
    // The frame is painted from a cached picture (paintEvent); the text
    // keeps the place the frame gives it.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    setFrame(false);
    setTextMargins(frame, frame, frame, frame);
    ShowSelection(false);
    // Any other change of the text ends the holding of a long one.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!showingStart_)
            long_ = QByteArray();
    });
}

void TEdit::SetSelStart(int start)
{
    selStart_ = start;
    setSelection(start, 0);
}

void TEdit::SetSelLength(int length) { setSelection(selStart_, length); }

void TEdit::CopyToClipboard()
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void TEdit::PasteFromClipboard() { PasteUtf8(ClipboardUtf8()); }

void TEdit::PasteText(const QString& text)
{
    if (isReadOnly())
        return;
    const QString line = SingleLine(text);
    if (long_.isNull() && this->text().size() - selectedText().size() + line.size() <= DisplayLimit)
        insert(line);
    else
        Splice(line.toUtf8());
}

void TEdit::PasteUtf8(const QByteArray& utf8)
{
    if (isReadOnly())
        return;
    const QByteArray line = SingleLine(utf8);
    // Malformed text is decoded as Qt decodes it, and short text takes the
    // ordinary way.
    if (!IsUtf8(line) ||
        (long_.isNull() && Utf16Prefix(line, DisplayLimit + 1).units + text().size() - selectedText().size() <= DisplayLimit))
        PasteText(QString::fromUtf8(line));
    else
        Splice(line);
}

void TEdit::Splice(const QByteArray& line)
{
    // Positions in the shown start are positions in the whole text too.
    const QString shown = text();
    const qsizetype selected = selectedText().size();
    const qsizetype at = selected > 0 ? selectionStart() : cursorPosition();
    QByteArray whole = long_.isNull() ? shown.toUtf8() : long_;
    if (whole.isEmpty()) {
        whole = line;  // shared, not copied: a huge paste is held once
    } else {
        const qsizetype from = QStringView(shown).left(at).toUtf8().size();
        whole.replace(from, QStringView(shown).mid(at, selected).toUtf8().size(), line);
    }
    Hold(std::move(whole), at + Utf16Prefix(line, line.size() * 2).units);
}

void TEdit::Hold(QByteArray whole, qsizetype cursor)
{
    const Utf16Span shown = Utf16Prefix(whole, DisplayLimit);
    if (shown.bytes == whole.size()) {
        setText(QString::fromUtf8(whole));
        long_ = QByteArray();
        setCursorPosition(static_cast<int>(cursor));
        return;
    }
    // Cut between characters, so that the shown start is the whole's start.
    showingStart_ = true;
    setText(QString::fromUtf8(QByteArrayView(whole).first(shown.bytes)));
    showingStart_ = false;
    long_ = std::move(whole);
}

// The selection shows only while the box has the focus; it is still there,
// for Copy, while the focus is elsewhere.
void TEdit::ShowSelection(bool shown)
{
    QPalette colours = palette();
    const QPalette standard = QApplication::palette(this);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight,
                         shown ? standard.color(group, QPalette::Highlight) : colours.color(group, QPalette::Base));
        colours.setColor(group, QPalette::HighlightedText,
                         shown ? standard.color(group, QPalette::HighlightedText) : colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    ShowSelection(true);
    QLineEdit::focusInEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    ShowSelection(false);
    QLineEdit::focusOutEvent(event);
}

bool TEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

std::string TEdit::Bytes() const
{
    std::string bytes;
    if (!long_.isNull()) {
        bytes.reserve(static_cast<std::size_t>(long_.size()));
        for (qsizetype i = 0; i < long_.size();) {
            const auto lead = static_cast<unsigned char>(long_[i]);
            bytes += lead < 0x80 ? static_cast<char>(lead) : '\x80';
            i += SequenceLength(lead);
        }
        return bytes;
    }
    // Straight from the UTF-16, so that the text is not widened first.
    const QString t = text();
    bytes.reserve(static_cast<std::size_t>(t.size()));
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
            ++i;
        bytes += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x80';
    }
    return bytes;
}

std::size_t TEdit::ByteCount() const
{
    std::size_t count = 0;
    if (!long_.isNull()) {
        // One character for every byte that does not continue one.
        for (const char byte : long_)
            count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        return count;
    }
    const QString t = text();
    for (qsizetype i = 0; i < t.size(); ++i, ++count) {
        if (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
}

void TEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);

    QStyleOptionFrame option;
    initStyleOption(&option);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const qreal ratio = devicePixelRatioF();
    const QColor behind = parentWidget() ? parentWidget()->palette().color(parentWidget()->backgroundRole())
                                         : palette().color(QPalette::Window);
    const QBrush base = option.palette.brush(QPalette::Base);
    const FrameLook look{size(), static_cast<int>(option.state), option.palette.cacheKey(), ratio, behind.rgba(),
                         option.direction, style()};
    if (frame_.isNull() || !(look == frameLook_)) {
        // As the style paints a framed edit: the parent's background, the
        // base inside the frame, and the frame over both.
        frame_ = QPixmap(size() * ratio);
        frame_.setDevicePixelRatio(ratio);
        frame_.fill(behind);
        QPainter painter(&frame_);
        painter.fillRect(rect().adjusted(option.lineWidth, option.lineWidth, -option.lineWidth, -option.lineWidth), base);
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, this);
        painter.end();
        // Only where it differs from the plain base that the edit paints.
        frameMask_ = QRegion(frame_.createMaskFromColor(base.color(), Qt::MaskInColor));
        frameLook_ = look;
    }
    // Over the text: where a line too long for the box scrolls, the frame
    // covers its outermost pixel, which Qt would draw over the frame.
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setClipRegion(frameMask_, Qt::IntersectClip);  // in device pixels
    painter.resetTransform();
    painter.drawPixmap(0, 0, frame_);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    bool handled = false;
    if (OnContextPopup)
        OnContextPopup(event->pos(), handled);
    if (handled)
        event->accept();
    else
        QLineEdit::contextMenuEvent(event);
}

} // namespace tessorin
