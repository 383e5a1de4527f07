#include "TForm.h"

#include <QApplication>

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

} // namespace tessorin
