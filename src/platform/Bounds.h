// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <algorithm>

namespace tessorin {

// Where a window of `size` goes: at `designed` when it fits in `available`;
// otherwise moved so that its top left, and as much of it as fits, is there.
inline QPoint PlaceWithin(QPoint designed, QSize size, const QRect& available)
{
    const int x = std::clamp(designed.x(), available.left(),
                             std::max(available.left(), available.right() + 1 - size.width()));
    const int y = std::clamp(designed.y(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace tessorin
