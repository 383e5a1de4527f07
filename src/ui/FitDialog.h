// SPDX-License-Identifier: MIT
#pragma once

#include "GlyphFit.h"

#include <QDialog>

class QCheckBox;
class QSlider;

namespace tessorin {

class FitPreview;

// Fits a picture of another size to a glyph: the glyph as it would be, at
// the zoom grid's cell size, redrawn at once as the threshold or Invert
// change. OK takes it; Cancel or Escape leaves everything as it was.
class FitDialog : public QDialog {
    Q_OBJECT
public:
    FitDialog(const FittedPicture& picture, QWidget* owner);

    GlyphModel Glyph() const;

private:
    void Redraw();

    FittedPicture picture_;
    FitPreview* preview_ = nullptr;
    QSlider* threshold_ = nullptr;
    QCheckBox* invert_ = nullptr;
};

} // namespace tessorin
