#pragma once

#include <QSlider>

namespace tessorin {

// A horizontal track bar with a tick under every position. Its change signal
// is QSlider::valueChanged, which fires only when the position really moves.
class TTrackBar : public QSlider {
    Q_OBJECT
public:
    TTrackBar(int min, int max, QWidget* parent);

    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
};

} // namespace tessorin
