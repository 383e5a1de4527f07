#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace tessorin {

namespace {

MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}

} // namespace

void ShowMessage(const QString& text)
{
    if (const MessageHandler& handler = Handler()) {
        handler(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

} // namespace tessorin
