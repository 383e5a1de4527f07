// SPDX-License-Identifier: MIT
#include "Accessible.h"

#include "AccessibleGrid.h"
#include "TForm.h"
#include "TImage.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tessorin {

namespace {

// Qt takes a plain top-level widget for a filler, so its title is never read.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // The title as shown: its mark is a star while there are changes.
            QString title = widget()->windowTitle();
            return title.replace(QLatin1String("[*]"), widget()->isWindowModified() ? QLatin1String("*") : QLatin1String());
        }
        return QAccessibleWidget::text(t);
    }
};

// A message shown for a moment, of no size: its showing is what a screen
// reader says.
class NoticeWidget : public QWidget {
public:
    explicit NoticeWidget(QWidget* parent) : QWidget(parent) { setGeometry(0, 0, 0, 0); }
};

QAccessibleInterface* Roles(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<NoticeWidget*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String(TForm::staticMetaObject.className()))
        return new AccessibleForm(widget);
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
    auto* notice = window->findChild<QWidget*>(name);
    if (!notice) {
        notice = new NoticeWidget(window);
        notice->setObjectName(name);
    }
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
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
