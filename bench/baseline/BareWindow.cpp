// SPDX-License-Identifier: MIT
// The cheapest window that could do the editor's job: the same kinds and
// number of controls, placed by hand, with no logic, and as large as the
// editor opens on the same screen (the largest cells that fit). Start-up and
// memory of the editor are measured against it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
    for (const int cell : {48, 32, 24, 20, 16}) {
        const int g = 18 * (cell - 12);
        if (445 + g + 16 <= room.width() && 281 + g + 48 <= room.height()) {
            grown = g;
            break;
        }
    }
    window.resize(445 + grown, 281 + grown);

    auto* zoom = new QGroupBox("Zoom", &window);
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
        auto* button = new QPushButton(caption, &window);
        button->setGeometry(250 + (i % 3) * 64, 16 + (i / 3) * 30, 57, 25);
        ++i;
    }
    for (int s = 0; s < 3; ++s) {
        auto* slider = new QSlider(Qt::Horizontal, &window);
        slider->setRange(0, 3);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setGeometry(250, 180 + s * 20, 100, 20);
    }
    auto* edit = new QLineEdit(QString(55, '.'), &window);
    edit->setReadOnly(true);
    edit->setGeometry(8, 256 + grown, 433 + grown, 21);

    window.show();
    return QApplication::exec();
}
