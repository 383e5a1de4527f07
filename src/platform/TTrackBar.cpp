#include "TTrackBar.h"

#include <QProxyStyle>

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

void TTrackBar::SetThumbLength(int length)
{
    auto* proxy = new ThumbStyle(length);
    proxy->setParent(this);
    setStyle(proxy);
}

} // namespace tessorin
