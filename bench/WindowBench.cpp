// SPDX-License-Identifier: MIT
#include "MainUnitAccess.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tessorin;

namespace {

// A window on screen with its first paint done, as a user has it.
std::unique_ptr<TMainForm> ShownForm()
{
    auto form = std::make_unique<TMainForm>();
    form->show();
    QApplication::processEvents();
    return form;
}

// One step of a left drag, as the window gets it from the event system:
// the cell is painted, the grid redrawn and the tag put in the code box.
void BM_PaintStep(benchmark::State& state)
{
    const auto form = ShownForm();
    TMainFormAccess view(*form);
    TMainFormAccess* const ui = &view;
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
    TMainFormAccess view(*form);
    TMainFormAccess* const ui = &view;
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

void BM_DrawZoom(benchmark::State& state)
{
    const auto form = ShownForm();
    TMainFormAccess view(*form);
    TMainFormAccess* const ui = &view;
    for (auto _ : state)
        ui->DrawZoom();
}
BENCHMARK(BM_DrawZoom)->Unit(benchmark::kMicrosecond);

// The cycle after a change: the grid repainted and a new tag in the box.
void BM_RedrawCycleNewTag(benchmark::State& state)
{
    const auto form = ShownForm();
    TMainFormAccess view(*form);
    TMainFormAccess* const ui = &view;
    bool set = false;
    for (auto _ : state)
        ui->SetBit(5, 5, set = !set);
}
BENCHMARK(BM_RedrawCycleNewTag)->Unit(benchmark::kMicrosecond);

void BM_BarChange(benchmark::State& state)
{
    const auto form = ShownForm();
    TMainFormAccess view(*form);
    TMainFormAccess* const ui = &view;
    int i = 0;
    for (auto _ : state)
        ui->R_Bar()->SetPosition(++i % 4);
}
BENCHMARK(BM_BarChange)->Unit(benchmark::kMicrosecond);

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
