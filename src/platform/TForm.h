#pragma once

#include <QWidget>

class QMimeData;

namespace tessorin {

// A top-level window whose controls are placed by hand in its client area.
class TForm : public QWidget {
    Q_OBJECT
public:
    // `clientWidth` x `clientHeight` is the area inside the frame the window
    // manager adds; (left, top) is where the frame goes on the screen.
    TForm(const QString& caption, int left, int top, int clientWidth, int clientHeight);

signals:
    // A local file with this suffix, or plain text, dropped on the window.
    void FileDropped(const QString& path);
    void TextDropped(const QString& text);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The suffix of the files the window takes by drag and drop, e.g. "gly".
    void AcceptDroppedFiles(const QString& suffix);

private:
    QString DroppedFile(const QMimeData* data) const;
    bool Takes(const QMimeData* data) const;

    QString dropSuffix_;
};

} // namespace tessorin
