// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphModel.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace tessorin {

// A picture of any size made ready to become a glyph. Its drawing, told
// from its background as the reading rule tells it (alpha, or the colour
// most of its edge has), is trimmed of the uniform border around it and
// scaled to fit 18 x 18 by area, keeping its aspect, centred. What is kept
// is each of the 324 pixels' coverage (its alpha, or how far it lies from
// the background against the farthest pixel) and its colour weighted by
// coverage, so a glyph at another threshold costs only those pixels.
class FittedPicture {
public:
    // The most a side is decoded at; a larger picture is decoded smaller
    // where its format does that cheaply (a JPEG), and refused elsewhere.
    static constexpr int DecodeLimit = 4096;

    // From a picture file's bytes; nothing, and `error` says why, when it
    // cannot be read within the bounds.
    static std::optional<FittedPicture> From(const QByteArray& bytes, QString* error);
    static FittedPicture From(QImage image);

    // Otsu's threshold over the scaled coverage, the default.
    int Threshold() const { return threshold_; }
    // Set where the coverage passes `threshold`, or where it does not with
    // `invert`; the colour is the palette colour nearest to the set pixels'
    // colours weighted by coverage (with `invert`, the background's).
    GlyphModel Glyph(int threshold, bool invert) const;

private:
    static FittedPicture FromBlocks(const QImage& image, int scale);

    QImage colours_;  // of an enlargement: its blocks' colours, counted alike
    QImage scaled_;  // 18 x 18, premultiplied: alpha the coverage
    QRgb background_ = 0;
    bool seeThrough_ = false;
    int threshold_ = 128;
};

} // namespace tessorin
