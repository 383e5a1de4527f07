// SPDX-License-Identifier: MIT
#pragma once

#include <QSlider>

class QStyleOptionSlider;

namespace tessorin {

// The colour ticks are drawn in: at least 3:1 against the window colour.
QColor TickColour(const QPalette& palette);

// A horizontal track bar with a tick under every position. Its change signal
// is QSlider::valueChanged, which fires only when the position really moves.
class TTrackBar : public QSlider {
public:
    TTrackBar(int min, int max, QWidget* parent);

    // Where the style draws a thumb of a set length.
    void SetThumbLength(int length);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawTicks(QPainter& painter, const QStyleOptionSlider& option) const;
};

} // namespace tessorin
