// SPDX-License-Identifier: MIT
// The cheapest Qt program that does what a click on the grid does on
// screen: one cell, one preview pixel and a new 55-character text in a
// read-only line edit; a drag paints the line of cells from the last
// position, as the editor does. The floor the editor's click-to-screen time is
// measured against; laid out where the editor has the same parts.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <utility>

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
    void mousePressEvent(QMouseEvent* event) override
    {
        last_ = At(event);
        Paint(event, last_);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & (Qt::LeftButton | Qt::RightButton))
            Paint(event, std::exchange(last_, At(event)));
    }

private:
    QPoint At(QMouseEvent* event) const
    {
        return {static_cast<int>(event->position().x()) / cell_, static_cast<int>(event->position().y()) / cell_};
    }

    // Bresenham from `from` to the event's cell.
    void Paint(QMouseEvent* event, QPoint from)
    {
        const QPoint to = At(event);
        const int dx = std::abs(to.x() - from.x()), sx = from.x() < to.x() ? 1 : -1;
        const int dy = -std::abs(to.y() - from.y()), sy = from.y() < to.y() ? 1 : -1;
        for (int error = dx + dy, x = from.x(), y = from.y();;) {
            // Only a cell that changes is drawn again, as the editor does.
            const bool set = event->buttons() & Qt::LeftButton;
            if (x >= 0 && y >= 0 && x < 18 && y < 18 && cells[y * 18 + x] != set) {
                cells[y * 18 + x] = set;
                update(x * cell_, y * cell_, cell_, cell_);
                preview_->update(x, y, 1, 1);
            }
            if (x == to.x() && y == to.y())
                break;
            const int twice = 2 * error;
            if (twice >= dy)
                error += dy, x += sx;
            if (twice <= dx)
                error += dx, y += sy;
        }
        code_->setText(Text());
    }

    // A character for each six cells, so that the text changes with every
    // cell, as a tag does.
    static QString Text()
    {
        static constexpr char alphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        QString text(55, u'.');
        for (int chunk = 0; chunk < 54; ++chunk) {
            int value = 0;
            for (int bit = 0; bit < 6; ++bit)
                value = value << 1 | cells[chunk * 6 + bit];
            text[1 + chunk] = QLatin1Char(alphabet[value]);
        }
        return text;
    }

    int cell_;
    QPoint last_;
    QLineEdit* code_;
    QWidget* preview_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Cells of FLOOR_CELL pixels, 12 unless given, with the layout grown
    // around the grid as the editor grows it.
    const int cell = qEnvironmentVariableIsSet("FLOOR_CELL") ? qEnvironmentVariableIntValue("FLOOR_CELL") : 12;
    const int grown = 18 * (cell - 12);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(445 + grown, 281 + grown);
    window.move(338, 180);
    auto* code = new QLineEdit(&window);
    code->setGeometry(8, 256 + grown, 433 + grown, 21);
    code->setReadOnly(true);
    code->setText(QString(55, u'.'));
    auto* preview = new Grid(&window, 1, code, nullptr);
    preview->setGeometry(261 + grown, 24, 18, 18);
    auto* grid = new Grid(&window, cell, code, preview);
    grid->setGeometry(17, 24, 18 * cell, 18 * cell);
    window.show();
    return QApplication::exec();
}
