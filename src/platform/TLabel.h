// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace tessorin {

// A plain-text caption in the place and size the layout gives it.
class TLabel : public QLabel {
public:
    TLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
    {
        setTextFormat(Qt::PlainText);
    }
};

} // namespace tessorin
