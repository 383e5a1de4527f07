// SPDX-License-Identifier: MIT
#include "FitDialog.h"
#include "WindowControls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tessorin;

namespace {

// A window on screen with its first paint done, as a user has it, at the
// layout as drawn (Ctrl+0): it starts with the largest cells that fit.
std::unique_ptr<TMainForm> ShownForm()
{
    auto form = std::make_unique<TMainForm>();
    form->show();
    QApplication::processEvents();
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    QApplication::processEvents();
    return form;
}

// One step of a left drag, as the window gets it from the event system:
// the cell is painted, the grid redrawn and the tag put in the code box.
void BM_PaintStep(benchmark::State& state)
{
    const auto form = ShownForm();
    WindowControls view(*form);
    WindowControls* const ui = &view;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(6, 6), QPointF(6, 6), QPointF(6, 6), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ui->Zoom(), &press);
    int i = 0;
    for (auto _ : state) {
        const QPointF at(6 + 12 * (i % 18), 6 + 12 * ((i / 18) % 18));
        QMouseEvent move(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui->Zoom(), &move);
        ++i;
    }
}
BENCHMARK(BM_PaintStep)->Unit(benchmark::kMicrosecond);

// The step with the repaint it causes on screen.
void BM_PaintStepPainted(benchmark::State& state)
{
    const auto form = ShownForm();
    WindowControls view(*form);
    WindowControls* const ui = &view;
    int i = 0;
    for (auto _ : state) {
        const QPointF at(6 + 12 * (i % 18), 6 + 12 * ((i / 18) % 18));
        QMouseEvent move(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui->Zoom(), &move);
        QApplication::processEvents();
        ++i;
    }
}
BENCHMARK(BM_PaintStepPainted)->Unit(benchmark::kMicrosecond);

// A move within the cell it painted: the whole redraw, with nothing new.
void BM_DrawZoom(benchmark::State& state)
{
    const auto form = ShownForm();
    WindowControls view(*form);
    WindowControls* const ui = &view;
    const QPointF at(6, 6);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ui->Zoom(), &press);
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui->Zoom(), &move);
    }
}
BENCHMARK(BM_DrawZoom)->Unit(benchmark::kMicrosecond);

// The cycle after a change: the grid repainted and a new tag in the box.
void BM_RedrawCycleNewTag(benchmark::State& state)
{
    const auto form = ShownForm();
    WindowControls view(*form);
    WindowControls* const ui = &view;
    // Left and right presses in turn set and clear one cell.
    const QPointF at(66, 66);
    bool set = false;
    for (auto _ : state) {
        const Qt::MouseButton button = (set = !set) ? Qt::LeftButton : Qt::RightButton;
        QMouseEvent press(QEvent::MouseButtonPress, at, at, at, button, button, Qt::NoModifier);
        QApplication::sendEvent(ui->Zoom(), &press);
    }
}
BENCHMARK(BM_RedrawCycleNewTag)->Unit(benchmark::kMicrosecond);

void BM_BarChange(benchmark::State& state)
{
    const auto form = ShownForm();
    WindowControls view(*form);
    WindowControls* const ui = &view;
    int i = 0;
    for (auto _ : state)
        ui->R_Bar()->setValue(++i % 4);
}
BENCHMARK(BM_BarChange)->Unit(benchmark::kMicrosecond);

// A step of the fit dialog's threshold for a 1024 x 1024 picture, to the
// preview painted: the picture was scaled once, the step reads 324 pixels.
void BM_FitThresholdStep(benchmark::State& state)
{
    QImage picture(1024, 1024, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(QColor(0x33, 0x66, 0xCC));
    painter.drawEllipse(QPoint(512, 512), 400, 300);
    painter.end();
    FitDialog dialog(FittedPicture::From(picture), nullptr);
    dialog.show();
    QApplication::processEvents();
    auto* threshold = dialog.findChild<QSlider*>(QStringLiteral("Threshold"));
    auto* preview = threshold->parentWidget()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int i = 0;
    for (auto _ : state) {
        threshold->setValue(++i % 256);
        preview->repaint();
    }
}
BENCHMARK(BM_FitThresholdStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
