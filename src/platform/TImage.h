#pragma once

#include <QImage>
#include <QWidget>

namespace tessorin {

// An image control with a drawable canvas of its own size, and the mouse
// events of the original platform: a left press keeps the pointer until the
// release, other presses do not.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(int width, int height, QWidget* parent);

    const QImage& Picture() const { return canvas_; }

    // Canvas drawing; right and bottom edges of a rectangle are exclusive.
    void FillRect(const QRect& rect, const QColor& color);
    void FrameRect(const QRect& rect, const QColor& color);
    QColor Pixel(int x, int y) const { return QColor::fromRgb(canvas_.pixel(x, y)); }
    void SetPixel(int x, int y, const QColor& color);

signals:
    void MouseDown(Qt::MouseButton button, Qt::MouseButtons held, int x, int y);
    void MouseMove(Qt::MouseButtons held, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Changed();

    QImage canvas_;
    bool repaintPending_ = false;
};

} // namespace tessorin
