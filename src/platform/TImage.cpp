// SPDX-License-Identifier: MIT
#include "TImage.h"

#include <QAccessible>
#include <QKeyEvent>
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
    : QWidget(parent), canvas_(width, height, QImage::Format_RGB32), width_(width), height_(height)
{
    canvas_.fill(Qt::white);
    resize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Scanline writes rather than QPainter: the zoom grid is redrawn whole after
// every change, and this keeps that cheap.
namespace {

struct Lines {
    uchar* bits;
    qsizetype stride;
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
};

} // namespace

QRect TImage::Clip(const QRect& rect) const
{
    const int left = std::max(rect.left(), 0), top = std::max(rect.top(), 0);
    const int right = std::min(rect.right(), width_ - 1), bottom = std::min(rect.bottom(), height_ - 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TImage::FillRect(const QRect& rect, QRgb rgb)
{
    const QRect r = Clip(rect);
    if (r.isEmpty())
        return;
    const Lines lines{canvas_.bits(), canvas_.bytesPerLine()};
    const int left = r.left(), width = r.width();
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill_n(lines[y] + left, width, rgb);
    Changed(r);
}

void TImage::FrameRect(const QRect& rect, QRgb rgb)
{
    const QRect r = Clip(rect);
    if (r.isEmpty())
        return;
    const Lines lines{canvas_.bits(), canvas_.bytesPerLine()};
    const int left = r.left(), right = r.right(), width = r.width();
    if (rect.top() == r.top())
        std::fill_n(lines[r.top()] + left, width, rgb);
    if (rect.bottom() == r.bottom())
        std::fill_n(lines[r.bottom()] + left, width, rgb);
    const bool leftEdge = rect.left() == left, rightEdge = rect.right() == right;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* line = lines[y];
        if (leftEdge)
            line[left] = rgb;
        if (rightEdge)
            line[right] = rgb;
    }
    Changed(r);
}

void TImage::SetPixel(int x, int y, QRgb rgb)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    QRgb& pixel = Lines{canvas_.bits(), canvas_.bytesPerLine()}[y][x];
    if (pixel == rgb)
        return;
    pixel = rgb;
    Changed(QRect(x, y, 1, 1));
}

// One rectangle around everything drawn before the next paint: Qt is asked
// again only when it grows.
void TImage::Changed(const QRect& rect)
{
    const QRect grown = dirty_ | rect;
    if (grown == dirty_)
        return;
    dirty_ = grown;
    update(dirty_);
}

void TImage::paintEvent(QPaintEvent* event)
{
    dirty_ = QRect();
    // On a high-density screen every canvas pixel becomes a block of whole
    // screen pixels; no smoothing, so edges stay a single colour.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect r = event->rect();
    painter.drawImage(r, canvas_, r);
    // Two rings, dark outside and light inside: one of them stands out
    // on any colour.
    if (CursorShown()) {
        const QRect cell = CursorRect();
        painter.setPen(QColor(Qt::black));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.drawRect(cell.adjusted(2, 2, -3, -3));
        painter.setPen(QColor(Qt::white));
        painter.drawRect(cell.adjusted(1, 1, -2, -2));
    }
}

void TImage::SetCanvasSize(int width, int height)
{
    canvas_ = QImage(width, height, QImage::Format_RGB32);
    canvas_.fill(Qt::white);
    width_ = width;
    height_ = height;
    resize(width, height);
    dirty_ = rect();
    update();
}

void TImage::SetCellGrid(int cellSize)
{
    cellSize_ = cellSize;
    cells_.assign(static_cast<std::size_t>(Columns() * Rows()), false);
    setFocusPolicy(Qt::StrongFocus);
}

bool TImage::CellSet(QPoint cell) const
{
    const int index = cell.y() * Columns() + cell.x();
    return cell.x() >= 0 && cell.x() < Columns() && index >= 0 && index < static_cast<int>(cells_.size()) &&
           cells_[static_cast<std::size_t>(index)];
}

void TImage::SetCell(QPoint cell, bool set)
{
    const auto index = static_cast<std::size_t>(cell.y() * Columns() + cell.x());
    if (cell.x() < 0 || cell.x() >= Columns() || index >= cells_.size() || cells_[index] == set)
        return;
    cells_[index] = set;
    // Only the cursor's cell tells its change: a screen reader drops the
    // whole flood of a whole-glyph change, and asks the others when it
    // comes to them.
    TellCell(cell, false, cell == cursor_);
}

// Only while a screen reader listens: asking for the interfaces makes them.
void TImage::TellCell(QPoint cell, bool focus, bool stateChanged)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* accessible = grid ? grid->child(cell.y() * Columns() + cell.x()) : nullptr;
    if (!accessible)
        return;
    if (stateChanged) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(accessible, changed);
        QAccessible::updateAccessibility(&event);
    }
    if (focus) {
        QAccessibleEvent event(accessible, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

QRect TImage::CursorRect() const
{
    return {cursor_.x() * cellSize_, cursor_.y() * cellSize_, cellSize_, cellSize_};
}

void TImage::SetCursorCell(QPoint cell)
{
    if (cell == cursor_)
        return;
    update(CursorRect());
    cursor_ = cell;
    update(CursorRect());
    if (hasFocus())
        TellCell(cursor_, true, false);
}

void TImage::keyPressEvent(QKeyEvent* event)
{
    if (cellSize_ > 0 && OnKeyDown && OnKeyDown(event->key(), event->modifiers())) {
        if (!cursorShown_) {
            cursorShown_ = true;
            update(CursorRect());
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TImage::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        emit KeyUp(event->key());
    QWidget::keyReleaseEvent(event);
}

// As browsers show focus: from the keyboard, the cursor; from a click, not.
void TImage::focusInEvent(QFocusEvent* event)
{
    cursorShown_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                   event->reason() == Qt::ShortcutFocusReason;
    update(CursorRect());
    QWidget::focusInEvent(event);
    TellCursorLater();
}

void TImage::TellCursorLater()
{
    QMetaObject::invokeMethod(this, [this] {
        if (hasFocus() && cellSize_ > 0)
            TellCell(cursor_, true, false);
    }, Qt::QueuedConnection);
}

void TImage::focusOutEvent(QFocusEvent* event)
{
    update(CursorRect());
    emit KeyUp(0);
    QWidget::focusOutEvent(event);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit MouseDown(event->button(), event->buttons(), p.x(), p.y());
}

// Which control gets a move while a button is held is the form's rule
// (TForm); the image only tells where the pointer is.
void TImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    if (rect().contains(p))
        emit Hover(true, p.x(), p.y());
    emit MouseMove(event->buttons(), p.x(), p.y());
}

void TImage::leaveEvent(QEvent* event)
{
    emit Hover(false, 0, 0);
    QWidget::leaveEvent(event);
}

} // namespace tessorin
