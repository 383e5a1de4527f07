#pragma once

#include <QLineEdit>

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

    // The text as single bytes: one byte a character, and any character
    // outside ASCII becomes a byte that is no glyph tag character.
    std::string Bytes() const;

signals:
    // A context menu is asked for; set `handled` to keep the default one shut.
    void ContextPopup(QPoint position, bool& handled);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Leaves the standard copy and paste keys to the window.
    bool event(QEvent* event) override;

private:
    int selStart_ = 0;
};

// Of clipboard text, what a single-line edit takes in: the part before the
// first line feed, without the carriage return that directly ends it.
QString SingleLine(const QString& text);

} // namespace tessorin
