// SPDX-License-Identifier: MIT
#include "Accessible.h"

#include "AccessibleGrid.h"
#include "TImage.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace tessorin {

namespace {

// A message shown for a moment, of no size: its showing is what a screen
// reader says. A screen reader hears only the active window, and in a flood
// of events drops the notices queued before a focus change. So a notice told
// while a dialog closes waits until its window is active again, and then for
// the focus changes that the activation set going.
class NoticeWidget : public QWidget {
public:
    explicit NoticeWidget(QWidget* window) : QWidget(window)
    {
        setGeometry(0, 0, 0, 0);
        window->installEventFilter(this);
    }

    void Say(const QString& text)
    {
        hide();
        setAccessibleName(text);
        if (window()->isActiveWindow())
            show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Hidden, a notice is still waiting to be shown.
        if (event->type() == QEvent::WindowActivate && isHidden())
            QCoreApplication::postEvent(this, new QEvent(ShowLater), Qt::LowEventPriority);
        return QWidget::eventFilter(watched, event);
    }

    bool event(QEvent* event) override
    {
        if (event->type() != ShowLater)
            return QWidget::event(event);
        show();
        return true;
    }

private:
    static inline const auto ShowLater = static_cast<QEvent::Type>(QEvent::registerEventType());
};

QAccessibleInterface* Roles(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<NoticeWidget*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String(TImage::staticMetaObject.className())) {
        auto* image = static_cast<TImage*>(widget);
        if (image->CellSize() > 0)
            return AccessibleGridOf(image);
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void Announce(QWidget* window, const QString& text)
{
    if (!QAccessible::isActive())
        return;
    const QString name = QStringLiteral("Notice");
    auto* notice = dynamic_cast<NoticeWidget*>(window->findChild<QWidget*>(name));
    if (!notice) {
        notice = new NoticeWidget(window);
        notice->setObjectName(name);
    }
    notice->Say(text);
}

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(Roles);
        return true;
    }();
    (void)installed;
}

} // namespace tessorin
