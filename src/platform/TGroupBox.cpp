// SPDX-License-Identifier: MIT
#include "TGroupBox.h"

#include <QPainter>

namespace tessorin {

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    painter.fillRect(rect(), FaceColor());

    // An etched line, its top through the middle of the caption.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height:
    // this dark outline ends one pixel short of the widget's edge, the light one, shifted by one,
    // right on it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Wipes the line behind the caption, so it must follow the outlines.
    painter.fillRect(caption, FaceColor());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace tessorin
