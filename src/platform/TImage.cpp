#include "TImage.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tessorin {

namespace {

QPoint PixelOf(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

TImage::TImage(int width, int height, QWidget* parent)
    : QWidget(parent), canvas_(width, height, QImage::Format_RGB32)
{
    canvas_.fill(Qt::white);
    resize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Scanline writes rather than QPainter: the zoom grid is redrawn whole after
// every change, and this keeps that cheap.
void TImage::FillSpan(int x0, int x1, int y, QRgb rgb)
{
    auto* line = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
    std::fill(line + x0, line + x1, rgb);
}

void TImage::FillRect(const QRect& rect, const QColor& color)
{
    const QRect r = rect & canvas_.rect();
    const QRgb rgb = color.rgb();
    for (int y = r.top(); y <= r.bottom(); ++y)
        FillSpan(r.left(), r.right() + 1, y, rgb);
    Changed();
}

void TImage::FrameRect(const QRect& rect, const QColor& color)
{
    if (rect.isEmpty())
        return;
    const QRect r = rect & canvas_.rect();
    const QRgb rgb = color.rgb();
    if (rect.top() == r.top())
        FillSpan(r.left(), r.right() + 1, r.top(), rgb);
    if (rect.bottom() == r.bottom())
        FillSpan(r.left(), r.right() + 1, r.bottom(), rgb);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
        if (rect.left() == r.left())
            line[r.left()] = rgb;
        if (rect.right() == r.right())
            line[r.right()] = rgb;
    }
    Changed();
}

void TImage::SetPixel(int x, int y, const QColor& color)
{
    if (!canvas_.rect().contains(x, y))
        return;
    canvas_.setPixel(x, y, color.rgb());
    Changed();
}

// One repaint for any number of canvas calls before the next paint.
void TImage::Changed()
{
    if (repaintPending_)
        return;
    repaintPending_ = true;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    repaintPending_ = false;
    QPainter painter(this);
    painter.drawImage(rect(), canvas_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MouseDown(event->button(), event->buttons(), p.x(), p.y());
}

void TImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    // Qt keeps every press's moves; only a held left button keeps them
    // outside the image here.
    if (!(event->buttons() & Qt::LeftButton) && !rect().contains(p))
        return;
    emit MouseMove(event->buttons(), p.x(), p.y());
}

} // namespace tessorin
