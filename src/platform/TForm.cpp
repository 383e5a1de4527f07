#include "TForm.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace tessorin {

TForm::TForm(const QString& caption, int left, int top, int clientWidth, int clientHeight)
{
    setWindowTitle(caption);
    resize(clientWidth, clientHeight);
    move(left, top);

    // The desktop's own sans-serif, at the small size the layout was drawn for.
    QFont face = QApplication::font();
    face.setPointSize(8);
    setFont(face);
}

void TForm::AcceptDroppedFiles(const QString& suffix)
{
    dropSuffix_ = suffix;
    setAcceptDrops(true);
}

QString TForm::DroppedFile(const QMimeData* data) const
{
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare(dropSuffix_, Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    }
    return {};
}

// Files come with a text form of their names too, so files are asked first.
bool TForm::Takes(const QMimeData* data) const
{
    return data->hasUrls() ? !DroppedFile(data).isEmpty() : data->hasText();
}

void TForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (Takes(event->mimeData()))
        event->acceptProposedAction();
}

void TForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (Takes(event->mimeData()))
        event->acceptProposedAction();
}

void TForm::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!Takes(data))
        return;
    event->acceptProposedAction();
    if (data->hasUrls())
        emit FileDropped(DroppedFile(data));
    else
        emit TextDropped(data->text());
}

} // namespace tessorin
