// SPDX-License-Identifier: MIT
// The cheapest window that could do the editor's job: the same kinds and
// number of controls, placed by hand, with no logic. Start-up and memory
// of the editor are measured against it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Baseline");
    window.resize(445, 281);

    auto* zoom = new QGroupBox("Zoom", &window);
    zoom->setGeometry(8, 8, 233, 241);
    QPixmap picture(216, 216);
    picture.fill(Qt::lightGray);
    auto* image = new QLabel(zoom);
    image->setPixmap(picture);
    image->setGeometry(9, 16, 216, 216);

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
    edit->setGeometry(8, 256, 433, 21);

    window.show();
    return QApplication::exec();
}
