// SPDX-License-Identifier: MIT
// The cheapest window that could do the editor's job: the same kinds and
// number of controls, placed by hand, under a menu bar of as many commands,
// with no logic, and as large as the editor opens on the same screen (24-pixel
// cells where they fit). Start-up and memory of the editor are measured
// against it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Baseline");
    int grown = 0;
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (const int cell : {24, 20, 16}) {
        const int g = 18 * (cell - 12);
        if (445 + g + 16 <= room.width() && 281 + g + 48 <= room.height()) {
            grown = g;
            break;
        }
    }
    auto* bar = new QMenuBar(&window);
    const int commands[] = {4, 4, 11, 3, 2};
    int n = 0;
    for (const char* title : {"File", "Edit", "Glyph", "View", "Help"}) {
        QMenu* menu = bar->addMenu(title);
        for (int c = 0; c < commands[n]; ++c)
            menu->addAction(QStringLiteral("Command %1").arg(c), QKeySequence(Qt::CTRL | Qt::ALT | (Qt::Key_A + n * 11 + c)));
        ++n;
    }
    const int top = bar->sizeHint().height();
    bar->setGeometry(0, 0, 445 + grown, top);
    auto* area = new QWidget(&window);
    area->setGeometry(0, top, 445 + grown, 281 + grown);
    window.resize(445 + grown, 281 + grown + top);

    auto* zoom = new QGroupBox("Zoom", area);
    zoom->setGeometry(8, 8, 233 + grown, 241 + grown);
    QPixmap picture(216 + grown, 216 + grown);
    picture.fill(Qt::lightGray);
    auto* image = new QLabel(zoom);
    image->setPixmap(picture);
    image->setGeometry(9, 16, 216 + grown, 216 + grown);

    const char* captions[] = {"Load", "Save", "Clear", "Fill", "Copy", "Paste", "Invert",
                              "Mirror", "Flip", "^", "v", "<", ">"};
    int i = 0;
    for (const char* caption : captions) {
        auto* button = new QPushButton(caption, area);
        button->setGeometry(250 + (i % 3) * 64, 16 + (i / 3) * 30, 57, 25);
        ++i;
    }
    for (int s = 0; s < 3; ++s) {
        auto* slider = new QSlider(Qt::Horizontal, area);
        slider->setRange(0, 3);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setGeometry(250, 180 + s * 20, 100, 20);
    }
    auto* edit = new QLineEdit(QString(55, '.'), area);
    edit->setReadOnly(true);
    edit->setGeometry(8, 256 + grown, 433 + grown, 21);

    window.show();
    return QApplication::exec();
}
