// SPDX-License-Identifier: MIT
// The window's painting: mouse strokes, keys on the grid, undo and redo.
#include "MainUnit.h"

#include "Accessible.h"
#include "ZoomGrid.h"

#include <algorithm>

namespace tessorin {

void TMainForm::SetBit(int x, int y, bool set)
{
    glyph_.SetBit(x, y, set);
    DrawZoom();
}

void TMainForm::AsStep(const char* name, const std::function<void()>& action)
{
    const bool opened = history_.Begin(glyph_, name);
    action();
    if (opened)
        CommitStep();
}

void TMainForm::BeginStep(const char* name) { history_.Begin(glyph_, name); }

void TMainForm::CommitStep()
{
    history_.Commit(glyph_);
    ShowHistory();
}

void TMainForm::Edit(void (GlyphModel::*operation)(), const char* name)
{
    AsStep(name, [this, operation] { (glyph_.*operation)(); });
    DrawZoom();
}

void TMainForm::UndoClick()
{
    if (const auto glyph = history_.Undo(glyph_)) {
        Restore(*glyph);
        AnnounceDone(tr("Undone"));
    }
}

void TMainForm::RedoClick()
{
    if (const auto glyph = history_.Redo(glyph_)) {
        Restore(*glyph);
        AnnounceDone(tr("Redone"));
    }
}

void TMainForm::Restore(const GlyphModel& glyph)
{
    glyph_ = glyph;
    // The sliders follow quietly: their change would be a new step.
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        const QSignalBlocker quiet(BarOf(channel));
        BarOf(channel)->setValue(LevelOf(glyph.ColourIndex(), channel));
    }
    BarChange();
}

// Any press paints: the left button sets, the others clear. A stroke, from
// the press until every button is up, is one step.
void TMainForm::ZoomMouseDown(Qt::MouseButton, Qt::MouseButtons held, int x, int y)
{
    CommitStep();  // a stroke whose release went elsewhere
    BeginStep(QT_TR_NOOP("Paint"));
    const QPoint cell = CellAt(x, y, Zoom->CellSize());
    strokeCell_ = cell;
    Zoom->SetCursorCell(cell);
    SetBit(cell.x(), cell.y(), held.testFlag(Qt::LeftButton));
}

void TMainForm::ZoomMouseMove(Qt::MouseButtons held, int x, int y)
{
    if (!(held & (Qt::LeftButton | Qt::RightButton)))
        return;
    BeginStep(QT_TR_NOOP("Paint"));  // a right drag that came in from beside the grid
    // The cells between two reported positions are painted too: a fast
    // stroke has no gaps. One that came in from outside starts where it is.
    const QPoint cell = CellAt(x, y, Zoom->CellSize());
    const QPoint from = strokeCell_.value_or(cell);
    strokeCell_ = cell;
    glyph_.SetLine(from.x(), from.y(), cell.x(), cell.y(), held.testFlag(Qt::LeftButton));
    DrawZoom();
}

// Arrows move the cursor, stopping at the edges; with Shift they set the
// cell they come to and with Ctrl clear it, as a drag does, and such a run
// is one step until the key is let go. Space toggles, Return sets, Delete
// clears; Home and End go along the row, with Ctrl to the corners.
bool TMainForm::ZoomKey(int key, Qt::KeyboardModifiers modifiers)
{
    const QPoint at = Zoom->CursorCell();
    const bool shift = modifiers.testFlag(Qt::ShiftModifier), ctrl = modifiers.testFlag(Qt::ControlModifier);
    const int last = GlyphModel::Size - 1;
    QPoint to = at;
    switch (key) {
    case Qt::Key_Left: to.rx() = std::max(at.x() - 1, 0); break;
    case Qt::Key_Right: to.rx() = std::min(at.x() + 1, last); break;
    case Qt::Key_Up: to.ry() = std::max(at.y() - 1, 0); break;
    case Qt::Key_Down: to.ry() = std::min(at.y() + 1, last); break;
    case Qt::Key_Home: to = ctrl ? QPoint(0, 0) : QPoint(0, at.y()); break;
    case Qt::Key_End: to = ctrl ? QPoint(last, last) : QPoint(last, at.y()); break;
    case Qt::Key_Space:
        AsStep(QT_TR_NOOP("Paint"), [&] { glyph_.SetBit(at.x(), at.y(), !glyph_.Pixel(at.x(), at.y())); });
        DrawZoom();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Backspace: {
        const bool set = key == Qt::Key_Return || key == Qt::Key_Enter;
        // A changed cell tells its new state itself; an unchanged one is
        // told, so that every key is heard.
        if (glyph_.Pixel(at.x(), at.y()) == set)
            Announce(this, set ? tr("checked") : tr("not checked"));
        AsStep(QT_TR_NOOP("Paint"), [&] { glyph_.SetBit(at.x(), at.y(), set); });
        DrawZoom();
        return true;
    }
    default: return false;
    }
    // Painted before the cursor comes, so that the cell it comes to is
    // heard with its new state.
    const bool arrow = key != Qt::Key_Home && key != Qt::Key_End;
    if (arrow && shift != ctrl) {
        BeginStep(QT_TR_NOOP("Paint"));
        SetBit(to.x(), to.y(), shift);
    }
    if (arrow && to == at)
        Announce(this, tr("Edge"));  // else the key would be heard as nothing
    Zoom->SetCursorCell(to);
    return true;
}

// A screen reader's action on a cell: one step, and the cursor goes there.
void TMainForm::ZoomCellAction(QPoint cell, TImage::CellAction action)
{
    AsStep(QT_TR_NOOP("Paint"), [&] {
        const bool set = action == TImage::CellAction::Toggle ? !glyph_.Pixel(cell.x(), cell.y())
                                                              : action == TImage::CellAction::Set;
        glyph_.SetBit(cell.x(), cell.y(), set);
    });
    Zoom->SetCursorCell(cell);
    DrawZoom();
}

// A run ends when its modifier comes up, or the grid loses the focus.
void TMainForm::ZoomKeyUp(int key)
{
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == 0)
        CommitStep();
}

TTrackBar* TMainForm::BarOf(Channel channel) const
{
    switch (channel) {
    case Channel::Red: return R_Bar;
    case Channel::Green: return G_Bar;
    case Channel::Blue: return B_Bar;
    }
    return R_Bar;
}

} // namespace tessorin
