// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace tessorin {

// A push button with a plain caption, or an arrow drawn by the style.
// Space, Return and Enter click it.
class TButton : public QPushButton {
public:
    TButton(const QString& caption, QWidget* parent);
    TButton(Qt::ArrowType arrow, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::ArrowType arrow_ = Qt::NoArrow;
};

} // namespace tessorin
