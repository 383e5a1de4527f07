#pragma once

#include <QWidget>

namespace tessorin {

// Places a control by hand inside its parent, as the form's layout gives it.
inline void SetBounds(QWidget& control, int left, int top, int width, int height)
{
    control.setGeometry(left, top, width, height);
}

} // namespace tessorin
