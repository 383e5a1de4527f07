#pragma once

#include <QWidget>

namespace tessorin {

// A top-level window whose controls are placed by hand in its client area.
class TForm : public QWidget {
    Q_OBJECT
public:
    // `clientWidth` x `clientHeight` is the area inside the frame the window
    // manager adds; (left, top) is where the frame goes on the screen.
    TForm(const QString& caption, int left, int top, int clientWidth, int clientHeight);
};

} // namespace tessorin
