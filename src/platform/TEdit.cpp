// SPDX-License-Identifier: MIT
#include "TEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QApplication>

#include <limits>

namespace tessorin {

QString SingleLine(const QString& text)
{
    QString line = text.left(text.indexOf(u'\n'));
    if (text.contains(u'\n') && line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // No length cap: whatever is pasted must reach the length check whole.
    setMaxLength(std::numeric_limits<int>::max());
    ShowSelection(false);
    // Any other change of the text ends the holding of a long one.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!showingStart_)
            long_ = QString();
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

void TEdit::PasteFromClipboard() { PasteText(QGuiApplication::clipboard()->text()); }

void TEdit::PasteText(const QString& text)
{
    if (isReadOnly())
        return;
    const QString line = SingleLine(text);
    const qsizetype selected = selectedText().size();
    if (long_.isNull() && this->text().size() - selected + line.size() <= DisplayLimit) {
        insert(line);
        return;
    }
    // Positions in the shown start are positions in the whole text too.
    const qsizetype at = selected > 0 ? selectionStart() : cursorPosition();
    QString whole = FullText();
    if (whole.isEmpty())
        whole = line;  // shared, not copied: a huge paste is held once
    else
        whole.replace(at, selected, line);
    Hold(std::move(whole), at + line.size());
}

void TEdit::Hold(QString whole, qsizetype cursor)
{
    if (whole.size() <= DisplayLimit) {
        setText(whole);
        setCursorPosition(static_cast<int>(cursor));
        return;
    }
    showingStart_ = true;
    setText(whole.left(DisplayLimit));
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
    // Straight from the UTF-16, so that a huge text is not widened first.
    const QString t = FullText();
    std::string bytes;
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
    const QString t = FullText();
    std::size_t count = 0;
    for (qsizetype i = 0; i < t.size(); ++i, ++count) {
        if (t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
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
