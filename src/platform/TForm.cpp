// SPDX-License-Identifier: MIT
#include "TForm.h"

#include "Accessible.h"
#include "Bounds.h"

#include <QApplication>
#include <QMouseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace tessorin {

TForm::TForm(const QString& caption, int left, int top, int clientWidth, int clientHeight)
{
    InstallAccessibleRoles();
    setWindowTitle(caption);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("Controls"));
    setCentralWidget(client_);
    resize(clientWidth, clientHeight);
    designed_ = {left, top};
    PlaceOnScreen(designed_);
    setFont(CaptionFont());
}

int TForm::MenuHeight() const
{
    const auto* bar = qobject_cast<const QMenuBar*>(menuWidget());
    return bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
}

QFont TForm::CaptionFont()
{
    // One family: every other named costs a font look-up at start-up.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QFont face(QStringLiteral("Arial"));
#else
    QFont face(QStringLiteral("Liberation Sans"));
#endif
    face.setStyleHint(QFont::SansSerif);
    // In these metrics "Green" is 28 pixels wide, and its label 29.
    face.setPixelSize(10);
    return face;
}

// The designed place where the window fits on its screen; elsewhere (a huge
// scale factor, a small screen) as much of it as fits, from its top left.
void TForm::PlaceOnScreen(QPoint designed)
{
    const QScreen* screen = QGuiApplication::screenAt(designed);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        move(designed);
        return;
    }
    move(PlaceWithin(designed, size(), screen->availableGeometry()));
}

void TForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        QTimer::singleShot(0, this, &TForm::FitFrameOnScreen);
        // The mouse events of the window and its controls, for the routing
        // of moves and the end of a stroke.
        installEventFilter(this);
        for (QWidget* control : findChildren<QWidget*>())
            control->installEventFilter(this);
    }
}

// A window manager puts its frame around the window after it is mapped, and
// moves the window inside it: each move until then may bring the frame. Once
// a frame is known and fits, the moves are the user's own.
void TForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (shown_ && !frameFitted_)
        FitFrameOnScreen();
}

void TForm::FitFrameOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || frameFitted_)
        return;
    // The frame as it is, for a window that had to guess it.
    if (scroller_)
        SetClientSize(least_, least_);
    const QRect frame = frameGeometry();
    // Scaled, a frame edge of a pixel or two rounds to none: one more
    // keeps the whole of it on the screen.
    const QSize size = frame.size() + (devicePixelRatioF() != 1 ? QSize(1, 1) : QSize(0, 0));
    const QPoint fitted = PlaceWithin(frame.topLeft(), size, screen->availableGeometry());
    if (fitted != frame.topLeft()) {
        move(fitted);
        // Looked at again once the window manager has answered the move: on
        // a busy machine the frame's last edge may come after it.
        if (++refits_ < 8)
            QTimer::singleShot(250, this, &TForm::FitFrameOnScreen);
    } else if (frame != geometry()) {
        frameFitted_ = true;
    }
}

namespace {

// Room for a title bar and borders, before a window manager's frame is known.
constexpr QSize GuessedFrame(16, 48);

} // namespace

QSize TForm::FrameSize() const { return isVisible() ? frameGeometry().size() - geometry().size() : GuessedFrame; }

bool TForm::FitsOnScreen(QSize client) const
{
    const QScreen* screen = this->screen();
    if (!screen)
        return true;
    const QSize frame = client + FrameSize() + QSize(0, MenuHeight());
    const QSize room = screen->availableGeometry().size();
    return frame.width() <= room.width() && frame.height() <= room.height();
}

void TForm::KeepOnScreen()
{
    if (const QScreen* screen = this->screen()) {
        const QPoint at = frameGeometry().topLeft();
        const QPoint fitted = PlaceWithin(at, size() + FrameSize(), screen->availableGeometry());
        if (fitted != at)
            move(fitted);
    }
}

void TForm::SetClientSize(QSize client, QSize least)
{
    least_ = least;
    const QSize bar(0, MenuHeight());
    if (!scroller_ && FitsOnScreen(least)) {
        setMinimumSize(least + bar);
        resize(client.expandedTo(least) + bar);
        // Its size known at last, the window is placed for it.
        if (!shown_)
            PlaceOnScreen(designed_);
        return;
    }
    if (!scroller_)
        ScrollControls();
    client_->resize(least);
    // Until a frame comes, room for one: a loaded machine may frame the
    // window long after it is shown.
    const QSize frame = FrameSize().isNull() ? GuessedFrame : FrameSize();
    QSize shown = least + bar;
    if (const QScreen* screen = this->screen())
        shown = shown.boundedTo(screen->availableGeometry().size() - frame);
    setMinimumSize(shown);
    resize(shown);
}

QSize TForm::Room() const { return scroller_ ? scroller_->viewport()->size() : client_->size(); }

// The controls move into a scrolled area, in their places and their tab
// order: Qt keeps the order among the controls as their parent moves.
void TForm::ScrollControls()
{
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("Scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);  // Tab goes from control to control
    scroller_->setWidget(takeCentralWidget());
    setCentralWidget(scroller_);
    if (shown_)
        for (QWidget* part : scroller_->findChildren<QWidget*>())
            part->installEventFilter(this);
}

// Scrolled as little as shows the whole control, not only a text box's caret
// as Qt's own would; one larger than the view from its top left.
void TForm::ShowWhole(QWidget* control)
{
    const QRect place(control->mapTo(scroller_->widget(), QPoint(0, 0)), control->size());
    const auto scroll = [](QScrollBar* bar, int start, int length, int view) {
        if (start + length > bar->value() + view)
            bar->setValue(start + length - view);
        if (start < bar->value())
            bar->setValue(start);
    };
    scroll(scroller_->horizontalScrollBar(), place.left(), place.width(), scroller_->viewport()->width());
    scroll(scroller_->verticalScrollBar(), place.top(), place.height(), scroller_->viewport()->height());
}

// Only a left press keeps the mouse at the control it began on. After a
// press of any other button, moves go to the control under the pointer, so
// a right drag that starts beside the zoom grid clears once it comes in.
bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && scroller_ && watched->isWidgetType()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            ShowWhole(static_cast<QWidget*>(watched));
    }
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        routedDrag_ = false;
        emit ButtonsReleased();
    }
    if (event->type() == QEvent::MouseMove && !routing_ &&
        RouteMove(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool TForm::RouteMove(QWidget* receiver, const QMouseEvent& event)
{
    const Qt::MouseButtons held = event.buttons();
    if (held == Qt::NoButton || held.testFlag(Qt::LeftButton))
        return false;
    const QPointF global = event.globalPosition();
    const QPoint inForm = mapFromGlobal(global.toPoint());
    // Outside the window no control is under the pointer.
    QWidget* under = rect().contains(inForm) ? childAt(inForm) : nullptr;
    if (!under && rect().contains(inForm))
        under = this;
    // The control the moves went to hears that the pointer left it.
    QWidget* before = routedDrag_ ? moveTarget_.data() : receiver;
    routedDrag_ = true;
    moveTarget_ = under;
    if (before && before != under) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(before, &leave);
    }
    if (!under)
        return true;
    if (under == receiver)
        return false;
    QMouseEvent moved(QEvent::MouseMove, under->mapFromGlobal(global), event.scenePosition(), global, Qt::NoButton,
                      held, event.modifiers(), event.pointingDevice());
    routing_ = true;
    QApplication::sendEvent(under, &moved);
    routing_ = false;
    return true;
}

} // namespace tessorin
