// SPDX-License-Identifier: MIT
// The cheapest Qt program that does what a click on the grid does on
// screen: one cell, one preview pixel and a new 55-character text in a
// read-only line edit. The floor the editor's click-to-screen time is
// measured against; laid out where the editor has the same parts.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <array>

namespace {

std::array<bool, 18 * 18> cells{};

class Grid : public QWidget {
public:
    Grid(QWidget* parent, int cell, QLineEdit* code, QWidget* preview)
        : QWidget(parent), cell_(cell), code_(code), preview_(preview)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) {
                const QRect r(x * cell_, y * cell_, cell_, cell_);
                if (!event->rect().intersects(r))
                    continue;
                p.fillRect(r, cells[y * 18 + x] ? Qt::black : palette().window().color());
                if (cell_ > 1) {
                    p.setPen(QColor(0x80, 0x80, 0x80));
                    p.drawRect(r.adjusted(0, 0, -1, -1));
                }
            }
    }
    void mousePressEvent(QMouseEvent* event) override { Paint(event); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & (Qt::LeftButton | Qt::RightButton))
            Paint(event);
    }

private:
    void Paint(QMouseEvent* event)
    {
        const int x = static_cast<int>(event->position().x()) / cell_, y = static_cast<int>(event->position().y()) / cell_;
        if (x < 0 || y < 0 || x >= 18 || y >= 18)
            return;
        cells[y * 18 + x] = event->buttons() & Qt::LeftButton;
        update(x * cell_, y * cell_, cell_, cell_);
        preview_->update(x, y, 1, 1);
        QString text(55, u'.');
        text[1 + y * 3 + x / 6] = cells[y * 18 + x] ? u'z' : u'.';
        code_->setText(text);
    }

    int cell_;
    QLineEdit* code_;
    QWidget* preview_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(445, 281);
    window.move(338, 180);
    auto* code = new QLineEdit(&window);
    code->setGeometry(8, 256, 433, 21);
    code->setReadOnly(true);
    code->setText(QString(55, u'.'));
    auto* preview = new Grid(&window, 1, code, nullptr);
    preview->setGeometry(261, 24, 18, 18);
    auto* grid = new Grid(&window, 12, code, preview);
    grid->setGeometry(17, 24, 216, 216);
    window.show();
    return QApplication::exec();
}
