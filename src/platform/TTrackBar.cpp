// SPDX-License-Identifier: MIT
#include "TTrackBar.h"

#include "Colors.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace tessorin {

namespace {

// The desktop's style, with the thumb length the layout was drawn for.
class ThumbStyle : public QProxyStyle {
public:
    explicit ThumbStyle(int thumbLength) : thumbLength_(thumbLength) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_SliderLength)
            return thumbLength_;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int thumbLength_;
};

} // namespace

TTrackBar::TTrackBar(int min, int max, QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(min, max);
    setValue(min);
    setSingleStep(1);
    setPageStep(1);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
}

// The style's own ticks take the colour of whatever it drew just before: the
// first slider it paints afresh gets them in the highlight colour, as if it
// had the focus. So the style draws groove and thumb, and the ticks are ours.
void TTrackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    DrawTicks(painter, option);
}

// The text colour toned down toward the window, as far as a 3:1 contrast
// with the window allows: quiet beside the captions, readable on light and
// dark themes alike.
QColor TickColour(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window), text = palette.color(QPalette::WindowText);
    for (int strength = 40; strength < 100; strength += 5) {
        const auto mix = [&](float w, float t) { return (w * (100 - strength) + t * strength) / 100; };
        const QColor tick = QColor::fromRgbF(mix(window.redF(), text.redF()), mix(window.greenF(), text.greenF()),
                                             mix(window.blueF(), text.blueF()));
        if (ContrastRatio(tick, window) >= 3.0)
            return tick;
    }
    return text;
}

// Below the groove, one at every position; the end ones a pixel longer.
void TTrackBar::DrawTicks(QPainter& painter, const QStyleOptionSlider& option) const
{
    const int length = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
    const int tick = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, this);
    const int bottom = option.rect.bottom();
    painter.setPen(TickColour(palette()));
    for (int v = minimum(); v <= maximum(); v += std::max(1, tickInterval())) {
        const int x = QStyle::sliderPositionFromValue(minimum(), maximum(), v, option.rect.width() - length,
                                                      option.upsideDown) + length / 2;
        const int gap = (v == minimum() || v == maximum()) ? 1 : 2;
        painter.drawLine(x, bottom - gap, x, bottom - tick);
    }
}

void TTrackBar::SetThumbLength(int length)
{
    auto* proxy = new ThumbStyle(length);
    proxy->setParent(this);
    setStyle(proxy);
}

} // namespace tessorin
