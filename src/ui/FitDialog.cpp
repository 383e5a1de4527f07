// SPDX-License-Identifier: MIT
#include "FitDialog.h"

#include "GlyphPicture.h"
#include "ZoomGrid.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

namespace tessorin {

// The glyph drawn as the zoom grid draws it, cells framed in grey.
class FitPreview : public QWidget {
public:
    explicit FitPreview(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(GlyphModel::Size * ZoomCell, GlyphModel::Size * ZoomCell);
        setAccessibleName(FitDialog::tr("Fitted glyph"));
    }

    void Show(const GlyphModel& glyph)
    {
        glyph_ = glyph;
        // The count is set along with the glyph, so a screen reader is told of the same glyph that
        // the next paint shows.
        setAccessibleDescription(FitDialog::tr("%1 of %2 pixels set").arg(glyph.SetCount()).arg(GlyphModel::Size * GlyphModel::Size));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.drawImage(0, 0, RenderGlyph(glyph_, ZoomCell, true));
    }

private:
    GlyphModel glyph_;
};

// Keeps its own copy of the picture, so every redraw starts from the source again and no change of
// the threshold builds on an earlier one.
FitDialog::FitDialog(const FittedPicture& picture, QWidget* owner) : QDialog(owner), picture_(picture)
{
    setWindowTitle(tr("Fit the picture"));
    preview_ = new FitPreview(this);
    threshold_ = new QSlider(Qt::Horizontal, this);
    threshold_->setObjectName(QStringLiteral("Threshold"));
    threshold_->setRange(0, 255);
    // Starts from the threshold the picture itself proposes. Nothing is connected yet, so this
    // draws nothing.
    threshold_->setValue(picture.Threshold());
    threshold_->setPageStep(16);
    invert_ = new QCheckBox(tr("&Invert"), this);
    invert_->setObjectName(QStringLiteral("Invert"));
    auto* label = new QLabel(tr("&Threshold"), this);
    // The label's mnemonic moves the focus to its buddy, the slider.
    label->setBuddy(threshold_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout;
    form->addRow(label, threshold_);
    form->addRow(QString(), invert_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(threshold_, &QSlider::valueChanged, this, &FitDialog::Redraw);
    connect(invert_, &QCheckBox::toggled, this, &FitDialog::Redraw);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    threshold_->setFocus();
    // The first drawing has to be asked for, since the starting values were set before the signals
    // were connected.
    Redraw();
}

// Worked out from the controls at each call, so after OK the owner gets the glyph the preview last
// showed, as long as the dialog still exists.
GlyphModel FitDialog::Glyph() const { return picture_.Glyph(threshold_->value(), invert_->isChecked()); }

void FitDialog::Redraw() { preview_->Show(Glyph()); }

} // namespace tessorin
