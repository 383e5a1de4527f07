// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

#include <QColor>

namespace tessorin {

// The model's colour value (red in the low byte) as a Qt colour.
inline QColor ToQColor(RgbValue value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace tessorin
