// SPDX-License-Identifier: MIT
#include "Accessible.h"

#include "AccessibleGrid.h"
#include "TForm.h"
#include "TImage.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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

class NoticeWidget : public QWidget {
public:
    explicit NoticeWidget(QWidget* parent) : QWidget(parent) { setGeometry(0, 0, 0, 0); }
};

// A message that is shown for a moment: its showing is what is heard.
class Notice : public QAccessibleInterface {
public:
    Notice(QWidget* window, const QString& text) : window_(window), text_(text) {}

    bool isValid() const override { return window_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString text_;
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
    auto* notice = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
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
