// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QLineEdit>
#include <QPixmap>
#include <QRegion>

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
    // The same for text as UTF-8; a long text is held as it came, not widened.
    void PasteUtf8(const QByteArray& utf8);

    // The whole text, even where only its start is shown.
    QString FullText() const { return long_.isNull() ? text() : QString::fromUtf8(long_); }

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
    void paintEvent(QPaintEvent* event) override;

private:
    TEdit(QWidget* parent, const QFont& applicationFont);
    void ShowSelection(bool shown);
    // Puts well-formed UTF-8 in place of the selection, or at the cursor.
    void Splice(const QByteArray& line);
    // Makes `whole`, well-formed UTF-8, the text, held whole where it is too
    // long to show.
    void Hold(QByteArray whole, qsizetype cursor);

    // The frame as the style draws it, redrawn only when its look changes:
    // stroking it antialiased cost more than the rest of a click.
    struct FrameLook {
        QSize size;
        int state = 0;
        qint64 palette = 0;
        qreal ratio = 0;
        QRgb behind = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QStyle* style = nullptr;
        bool operator==(const FrameLook&) const = default;
    };
    QPixmap frame_;
    QRegion frameMask_;
    FrameLook frameLook_;

    int selStart_ = 0;
    // The whole text while only its start is shown, as UTF-8: half the size
    // of the UTF-16 for the text a paste brings.
    QByteArray long_;
    bool showingStart_ = false;
};

// Of clipboard text, what a single-line edit takes in: the part before the
// first line feed, without the carriage return that directly ends it.
QString SingleLine(const QString& text);
QByteArray SingleLine(const QByteArray& text);

} // namespace tessorin
