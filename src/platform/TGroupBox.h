// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace tessorin {

// A captioned frame drawn flat on the window's face colour, so that what sits
// inside it on that colour blends with it exactly, whatever the style.
class TGroupBox : public QGroupBox {
public:
    TGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

    // The colour inside the frame: the window's face colour.
    QColor FaceColor() const { return palette().color(QPalette::Window); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tessorin
