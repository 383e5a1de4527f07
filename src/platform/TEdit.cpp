// SPDX-License-Identifier: MIT
#include "TEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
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

// What the style paints for a framed edit of the same look, behind it.
class EditFrame : public QWidget {
public:
    explicit EditFrame(TEdit* edit) : QWidget(edit->parentWidget()), edit_(edit)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        stackUnder(edit);
    }

    void PanelOption(QStyleOptionFrame* option) const
    {
        edit_->initStyleOption(option);
        option->lineWidth = edit_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, edit_);
        option->rect = rect();
    }

    // Where the panel is plain base, in the edit's own coordinates: the
    // largest rectangle whose edges hold nothing else.
    QRect PlainInside() const
    {
        QStyleOptionFrame option;
        PanelOption(&option);
        const qreal ratio = devicePixelRatioF();
        QImage panel((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QPainter painter(&panel);
        edit_->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, edit_);
        painter.end();
        const QRgb base = option.palette.color(QPalette::Base).rgba();
        const auto plainRow = [&](int y, int left, int right) {
            for (int x = left; x <= right; ++x)
                if (panel.pixel(x, y) != base)
                    return false;
            return true;
        };
        const auto plainColumn = [&](int x, int top, int bottom) {
            for (int y = top; y <= bottom; ++y)
                if (panel.pixel(x, y) != base)
                    return false;
            return true;
        };
        int left = 0, top = 0, right = panel.width() - 1, bottom = panel.height() - 1;
        for (bool shrunk = true; shrunk && left < right && top < bottom;) {
            shrunk = false;
            if (!plainRow(top, left, right))
                ++top, shrunk = true;
            if (!plainRow(bottom, left, right))
                --bottom, shrunk = true;
            if (!plainColumn(left, top, bottom))
                ++left, shrunk = true;
            if (!plainColumn(right, top, bottom))
                --right, shrunk = true;
        }
        // Whole logical pixels inside the plain device pixels.
        return QRect(QPoint(static_cast<int>(std::ceil(left / ratio)), static_cast<int>(std::ceil(top / ratio))),
                     QPoint(static_cast<int>(std::floor((right + 1) / ratio)) - 1,
                            static_cast<int>(std::floor((bottom + 1) / ratio)) - 1));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionFrame option;
        PanelOption(&option);
        QPainter painter(this);
        edit_->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, edit_);
    }

private:
    TEdit* edit_;
};

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    // No length cap: whatever is pasted must reach the length check whole.
    setMaxLength(std::numeric_limits<int>::max());
    ShowSelection(false);
    if (parent) {
        // The text keeps the place the frame gives it.
        const int width = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        setFrame(false);
        setTextMargins(width, width, width, width);
        // It paints every pixel it shows, so what lies behind is not painted
        // with it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        frame_ = new EditFrame(this);
    }
}

// Worked out once shown: before that, every move and resize of the layout
// would paint and scan the panel for nothing.
void TEdit::FrameChanged()
{
    if (!frame_ || !isVisible())
        return;
    frame_->setGeometry(geometry());
    setMask(static_cast<EditFrame*>(frame_)->PlainInside());
    frame_->update();
}

void TEdit::moveEvent(QMoveEvent* event)
{
    if (frame_)
        frame_->move(pos());
    QLineEdit::moveEvent(event);
}

void TEdit::resizeEvent(QResizeEvent* event)
{
    FrameChanged();
    QLineEdit::resizeEvent(event);
}

void TEdit::showEvent(QShowEvent* event)
{
    if (frame_)
        frame_->show();
    QLineEdit::showEvent(event);
    FrameChanged();
}

void TEdit::hideEvent(QHideEvent* event)
{
    if (frame_)
        frame_->hide();
    QLineEdit::hideEvent(event);
}

// Enabled, read-only, palette, style, direction, screen: all change the look.
void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    FrameChanged();
}

void TEdit::SetSelStart(int start)
{
    selStart_ = start;
    setSelection(start, 0);
}

void TEdit::SetSelLength(int length) { setSelection(selStart_, length); }

void TEdit::CopyToClipboard(QMimeData* alongside)
{
    if (!hasSelectedText()) {
        delete alongside;
        return;
    }
    QMimeData* data = alongside ? alongside : new QMimeData;
    data->setText(selectedText());
    QGuiApplication::clipboard()->setMimeData(data);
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
    FrameChanged();
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    ShowSelection(false);
    QLineEdit::focusOutEvent(event);
    FrameChanged();
}

bool TEdit::event(QEvent* event)
{
    // Styles that light a hovered edit's frame.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        FrameChanged();
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) || yielded_.contains(pressed)) {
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
