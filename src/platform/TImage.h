// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

namespace tessorin {

// An image control with a drawable canvas of its own size, whose mouse
// events give the pixel under the pointer.
class TImage : public QWidget {
    Q_OBJECT
public:
    TImage(int width, int height, QWidget* parent);

    const QImage& Picture() const { return canvas_; }

    // Canvas drawing, clipped to the canvas.
    void FillRect(const QRect& rect, QRgb rgb);
    void FrameRect(const QRect& rect, QRgb rgb);  // one pixel on the inner edge
    void SetPixel(int x, int y, QRgb rgb);

signals:
    void MouseDown(Qt::MouseButton button, Qt::MouseButtons held, int x, int y);
    void MouseMove(Qt::MouseButtons held, int x, int y);
    // The pointer came over the image, or left it (`inside` false).
    void Hover(bool inside, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Write(QRgb* line, int left, int width, int y, QRgb rgb);
    void Changed(const QRect& rect);
    QRect Clip(const QRect& rect) const;

    QImage canvas_;
    int width_;
    int height_;
    QRect dirty_;  // changed since the last paint
};

} // namespace tessorin
