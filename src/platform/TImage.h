// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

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

    // Makes the image a grid of square cells of `cellSize` pixels that takes
    // the keyboard: while it has the focus, a cursor is drawn on one cell,
    // once the focus came by key (not by a click) or a key was pressed.
    void SetCellGrid(int cellSize);
    // A new, white canvas of another size, and the image that size.
    void SetCanvasSize(int width, int height);
    void SetCursorCell(QPoint cell);
    QPoint CursorCell() const { return cursor_; }

    bool CursorShown() const { return cursorShown_ && hasFocus(); }

    // Keys pressed on the image; true when the key was taken.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> OnKeyDown;

    // For a screen reader the grid is a table of cells, each set or not,
    // which it can toggle, set or clear.
    enum class CellAction { Toggle, Set, Clear };
    int CellSize() const { return cellSize_; }
    int Columns() const { return cellSize_ ? width_ / cellSize_ : 0; }
    int Rows() const { return cellSize_ ? height_ / cellSize_ : 0; }
    bool CellSet(QPoint cell) const;
    // Whether a cell is set, as the grid's owner paints it; a change is told
    // to a screen reader.
    void SetCell(QPoint cell, bool set);
    std::function<void(QPoint cell, CellAction action)> OnCellAction;

signals:
    void MouseDown(Qt::MouseButton button, Qt::MouseButtons held, int x, int y);
    void MouseMove(Qt::MouseButtons held, int x, int y);
    // The pointer came over the image, or left it (`inside` false).
    void Hover(bool inside, int x, int y);
    // A key came up, a modifier too (Shift, Control), or the focus went.
    void KeyUp(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The cursor's cell told as focused, once Qt has told of the grid's own
    // focus: a screen reader then ends on the cell, not on the table.
    void TellCursorLater();

    void Changed(const QRect& rect);
    QRect Clip(const QRect& rect) const;
    QRect CursorRect() const;
    void TellCell(QPoint cell, bool focus, bool stateChanged);

    QImage canvas_;
    int width_;
    int height_;
    QRect dirty_;  // changed since the last paint
    int cellSize_ = 0;
    QPoint cursor_;
    bool cursorShown_ = false;
    std::vector<bool> cells_;
};

} // namespace tessorin
