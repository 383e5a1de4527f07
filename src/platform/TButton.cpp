// SPDX-License-Identifier: MIT
#include "TButton.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>

namespace tessorin {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // A QPushButton inside a QDialog is auto-default unless told otherwise, and could then take a
    // Return pressed elsewhere in the dialog.
    setAutoDefault(false);
}

TButton::TButton(Qt::ArrowType arrow, QWidget* parent) : QPushButton(parent), arrow_(arrow)
{
    setAutoDefault(false);
}

void TButton::SetAction(QAction* action)
{
    connect(this, &QPushButton::clicked, action, &QAction::trigger);
    const auto follow = [this, action] {
        setEnabled(action->isEnabled());
        setToolTip(action->toolTip());
    };
    // With the button as context, the connection ends when the button is destroyed, so the
    // captured `this` cannot dangle.
    connect(action, &QAction::changed, this, follow);
    // The signal reports only later changes, so the present state is copied once here.
    follow();
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which must not count as a held modifier.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key clicks once; its repeats are still consumed.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (arrow_ == Qt::NoArrow)
        return;

    QStyle::PrimitiveElement element = QStyle::PE_IndicatorArrowUp;
    switch (arrow_) {
    case Qt::DownArrow: element = QStyle::PE_IndicatorArrowDown; break;
    case Qt::LeftArrow: element = QStyle::PE_IndicatorArrowLeft; break;
    case Qt::RightArrow: element = QStyle::PE_IndicatorArrowRight; break;
    default: break;
    }
    QStyleOption option;
    option.initFrom(this);
    // Three pixels are left free on each side of the shorter dimension, but never less than 5
    // drawn: 24 by 20 gives 14, 20 by 8 gives 5.
    const int side = qMax(5, qMin(width(), height()) - 6);
    option.rect = QRect(0, 0, side, side);
    option.rect.moveCenter(rect().center());
    if (isDown())
        option.rect.translate(1, 1);
    QPainter painter(this);
    style()->drawPrimitive(element, &option, &painter, this);
}

} // namespace tessorin
