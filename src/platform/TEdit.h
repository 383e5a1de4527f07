// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <string>

namespace tessorin {

// A single-line edit whose paste keeps only what stands before the first
// line feed, and which holds only as much of a pasted line as it can show.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);

    // Keys the box lets the window's commands have, though the box would
    // take them itself (Ctrl+Shift+arrows select words).
    void YieldKeys(QList<QKeySequence> keys) { yielded_ = std::move(keys); }
    // Both paste in place of the selection, or at the cursor, and return the
    // length in characters of the text the box then stands for: what it
    // shows, and the part of a long line that it let go. Nothing in a
    // read-only box.
    std::size_t PasteFromClipboard();
    std::size_t PasteText(QStringView text);

    // The text as single bytes: one byte a character, and any character
    // outside ASCII becomes a byte that is no glyph tag character.
    std::string Bytes() const;

    // Laying out megabytes of one line takes seconds and hundreds of MB, so a
    // longer paste keeps only this many UTF-16 units of it.
    static constexpr int DisplayLimit = 64 * 1024;

    // Run when a context menu is asked for; setting `handled` keeps the
    // default menu shut.
    std::function<void(QPoint position, bool& handled)> OnContextPopup;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Leaves the window's command keys to the window.
    bool event(QEvent* event) override;

private:
    void ShowSelection(bool shown);

    QList<QKeySequence> yielded_;
};

// Of clipboard text, what a single-line edit takes in: the part before the
// first line feed, without the carriage return that directly ends it and
// without the spaces and tabs at either end.
QStringView SingleLine(QStringView text);

// Characters, not UTF-16 units: a surrogate pair counts once.
std::size_t CharacterCount(QStringView text);

} // namespace tessorin
