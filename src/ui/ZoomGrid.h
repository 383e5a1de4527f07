// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

namespace tessorin {

// The zoom grid shows each glyph pixel as a square cell. These two are the
// only mapping between cells and zoom image positions, for painting and mouse.
inline constexpr int ZoomCell = 12;

inline QRect CellRect(int column, int row)
{
    return {column * ZoomCell, row * ZoomCell, ZoomCell, ZoomCell};
}

// Division truncates toward zero, so -11..-1 still falls in cell 0.
inline QPoint CellAt(int x, int y) { return {x / ZoomCell, y / ZoomCell}; }

} // namespace tessorin
