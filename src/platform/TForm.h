// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QPointer>

class QScrollArea;

namespace tessorin {

// A main window whose controls are placed by hand in the client area under
// its menu bar.
class TForm : public QMainWindow {
    Q_OBJECT
public:
    // `clientWidth` x `clientHeight` is the area inside the frame the window
    // manager adds; (left, top) is where the frame goes on the screen, as
    // long as the window fits there.
    TForm(const QString& caption, int left, int top, int clientWidth, int clientHeight);

    // What the controls stand in: their positions count from its top left.
    QWidget* Client() const { return client_; }

    // The face the layout was drawn for: a sans-serif with Arial's metrics,
    // small enough that every caption fits the width the layout gives it.
    static QFont CaptionFont();

signals:
    // The last held mouse button came up, wherever in the window.
    void ButtonsReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    // Whether a window of this client size, menu bar and frame and all, fits
    // on its screen; and the window moved as little as makes it fit.
    bool FitsOnScreen(QSize client) const;
    void KeepOnScreen();
    // The controls need `least`, and the window's client area becomes
    // `client`, as much of it as fits its screen: on a screen too small for
    // `least`, the controls scroll, and one reached by Tab scrolls into view.
    void SetClientSize(QSize client, QSize least);
    // The room the controls have, as much as shows of it.
    QSize Room() const;

private:
    void PlaceOnScreen(QPoint designed);
    QSize FrameSize() const;
    int MenuHeight() const;
    // Once the window manager's frame is known: moved as little as makes
    // the whole window, frame and all, fit on its screen.
    void FitFrameOnScreen();
    bool RouteMove(QWidget* receiver, const QMouseEvent& event);
    void ScrollControls();
    void ShowWhole(QWidget* control);

    QPoint designed_;  // where the frame goes, where the window fits there
    bool routing_ = false;
    bool routedDrag_ = false;       // a drag without the left button is under way
    QPointer<QWidget> moveTarget_;  // where its last move went
    bool shown_ = false;
    bool frameFitted_ = false;  // a frame was known, and fitted on the screen
    int refits_ = 0;
    QWidget* client_ = nullptr;
    QSize least_;                      // what the controls need, as last set
    QScrollArea* scroller_ = nullptr;  // only once a screen was too small
};

} // namespace tessorin
