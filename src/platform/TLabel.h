#pragma once

#include <QLabel>

namespace tessorin {

// A caption that sizes itself to its text from its top-left corner, so that
// no font cuts it short.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
    {
        setTextFormat(Qt::PlainText);
    }

    void AutoSize() { resize(sizeHint()); }
};

} // namespace tessorin
