// SPDX-License-Identifier: MIT
#include "TEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace tessorin {

QStringView SingleLine(QStringView text)
{
    const qsizetype feed = text.indexOf(u'\n');
    QStringView line = feed < 0 ? text : text.first(feed > 0 && text.at(feed - 1) == u'\r' ? feed - 1 : feed);
    // Copied from a chat, a line comes with blanks around it; no tag has one.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!line.isEmpty() && blank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && blank(line.back()))
        line.chop(1);
    return line;
}

std::size_t CharacterCount(QStringView text)
{
    std::size_t count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // No length cap: whatever is pasted must reach the length check whole.
    setMaxLength(std::numeric_limits<int>::max());
    ShowSelection(false);
}

// The clipboard's text lives only as long as this call: of a huge one the
// box keeps what it shows and the count.
std::size_t TEdit::PasteFromClipboard() { return PasteText(QGuiApplication::clipboard()->text()); }

std::size_t TEdit::PasteText(QStringView text)
{
    if (isReadOnly())
        return 0;
    const QStringView line = SingleLine(text);
    const QString selected = selectedText();
    const qsizetype staying = this->text().size() - selected.size();
    const std::size_t length = CharacterCount(this->text()) - CharacterCount(selected) + CharacterCount(line);
    // Cut between characters, so that what is shown is the line's start.
    qsizetype room = std::min(line.size(), std::max<qsizetype>(0, DisplayLimit - staying));
    if (room > 0 && room < line.size() && line.at(room - 1).isHighSurrogate() && line.at(room).isLowSurrogate())
        --room;
    insert(line.first(room).toString());
    return length;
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
        const QKeySequence pressed(key->keyCombination());
        if (yielded_.contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

std::string TEdit::Bytes() const
{
    const QString t = text();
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
