// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

#include <array>

namespace tessorin {

// The zoom grid shows each glyph pixel as a square cell, of one of these
// sizes; the first is the layout's own. These are the only mapping between
// cells and zoom image positions, for painting and mouse.
inline constexpr std::array<int, 6> ZoomCells{12, 16, 20, 24, 32, 48};
inline constexpr int ZoomCell = ZoomCells[0];

inline QRect CellRect(int column, int row, int size = ZoomCell) { return {column * size, row * size, size, size}; }

// Division truncates toward zero, so -11..-1 still falls in cell 0.
inline QPoint CellAt(int x, int y, int size = ZoomCell) { return {x / size, y / size}; }

} // namespace tessorin
