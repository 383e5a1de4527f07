// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

class QAction;

namespace tessorin {

// A push button with a plain caption, or an arrow drawn by the style, for a
// command of the window. Space, Return and Enter click it.
class TButton : public QPushButton {
public:
    TButton(const QString& caption, QWidget* parent);
    TButton(Qt::ArrowType arrow, QWidget* parent);

    // A click triggers the command; the button is enabled, and hinted, as it is.
    void SetAction(QAction* action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::ArrowType arrow_ = Qt::NoArrow;
};

} // namespace tessorin
