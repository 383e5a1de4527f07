// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <functional>
#include <string>

namespace tessorin {

// A single-line edit with the clipboard behaviour of the original platform:
// a paste keeps only what stands before the first line feed.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    void SetSelStart(int start);
    void SetSelLength(int length);

    void CopyToClipboard();
    void PasteFromClipboard();
    // Pastes `text` as if it came from the clipboard.
    void PasteText(const QString& text);

    // The whole text, even where only its start is shown.
    QString FullText() const { return long_.isNull() ? text() : long_; }

    // FullText() as single bytes: one byte a character, and any character
    // outside ASCII becomes a byte that is no glyph tag character.
    std::string Bytes() const;
    // How many bytes Bytes() would give, without making them.
    std::size_t ByteCount() const;

    // Longer text is kept whole but only its start is laid out and shown:
    // laying out megabytes of one line takes seconds and hundreds of MB.
    static constexpr int DisplayLimit = 64 * 1024;

    // Run when a context menu is asked for, as the platform's OnContextPopup
    // event; setting `handled` keeps the default menu shut.
    std::function<void(QPoint position, bool& handled)> OnContextPopup;


protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Leaves the standard copy and paste keys to the window.
    bool event(QEvent* event) override;

private:
    void ShowSelection(bool shown);
    // Makes `whole` the text, held whole where it is too long to show.
    void Hold(QString whole, qsizetype cursor);

    int selStart_ = 0;
    QString long_;
    bool showingStart_ = false;
};

// Of clipboard text, what a single-line edit takes in: the part before the
// first line feed, without the carriage return that directly ends it.
QString SingleLine(const QString& text);

} // namespace tessorin
