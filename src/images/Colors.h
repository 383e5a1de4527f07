// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace tessorin {

// The lines between cells, wherever a grid is drawn.
inline constexpr QRgb GridLineColour = 0xFF808080;

// The model's colour value (red in the low byte) as a Qt colour.
inline QColor ToQColor(RgbValue value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Relative luminance, as WCAG defines it, from 0 (black) to 1 (white).
inline double Luminance(const QColor& c)
{
    const auto linear = [](double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// From 1 (the same) to 21 (black on white).
inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace tessorin
