// SPDX-License-Identifier: MIT
#include "MessageBox.h"

#include "Bounds.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace tessorin {

namespace {

MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}

QuestionHandler& Questions()
{
    static QuestionHandler handler;
    return handler;
}

// Centres the box over the owner's window and keeps it, frame and all, on
// the screen. Qt's own guess of the frame puts it 40 pixels too high without
// a window manager and 20 with one.
void CentreOver(QWidget& box, const QWidget& owner)
{
    const QWidget* window = owner.window();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    QPoint topLeft = client.center() - box.rect().center();
    if (const QScreen* screen = window->screen()) {
        const QPoint outer = topLeft - QPoint(margins.left(), margins.top());
        topLeft += PlaceWithin(outer, box.size().grownBy(margins), screen->availableGeometry()) - outer;
    }
    // move() places the frame, once the box has one.
    box.move(topLeft - (box.geometry().topLeft() - box.pos()));
}

// The box takes its final size as it is shown, and is placed then, before
// it reaches the screen; there a move places the window inside the frame.
class OwnedBox : public QMessageBox {
public:
    OwnedBox(QWidget* owner, const QString& text, StandardButtons buttons = QMessageBox::Ok)
        : QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, buttons, owner)
    {
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (parentWidget()) {
            CentreOver(*this, *parentWidget());
            // A window just shown may yet be moved into its frame.
            parentWidget()->window()->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move && parentWidget() && watched == parentWidget()->window())
            CentreOver(*this, *parentWidget());
        return QMessageBox::eventFilter(watched, event);
    }
};

} // namespace

void ShowMessage(QWidget* owner, const QString& text)
{
    if (const MessageHandler& handler = Handler()) {
        handler(text);
        return;
    }
    // The owner, not the active window: a box raised while the window is
    // not active (after a drop from another program) still belongs to it.
    OwnedBox box(owner, text);
    box.exec();
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

SaveChoice AskToSave(QWidget* owner, const QString& question)
{
    if (const QuestionHandler& handler = Questions())
        return handler(question);
    OwnedBox box(owner, question, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}

bool AskToReplace(QWidget* owner, const QString& question)
{
    if (const QuestionHandler& handler = Questions())
        return handler(question) == SaveChoice::Save;
    OwnedBox box(owner, question, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QuestionHandler SetQuestionHandler(QuestionHandler handler)
{
    return std::exchange(Questions(), std::move(handler));
}

} // namespace tessorin
