// SPDX-License-Identifier: MIT
#include "AccessibleGrid.h"

#include "TImage.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace tessorin {

namespace {

// Presents a TImage made of cells to screen readers as a table of check boxes. Grid makes a Cell
// when it is first asked for and registers it with QAccessible, keeping only the id, by which it
// later deletes it. Both read sizes, cursor and cell states from the image at each request, and an
// action on a Cell goes back through the image's OnCellAction.
const QString SetAction = QStringLiteral("Set");
const QString ClearAction = QStringLiteral("Clear");

// One cell, known by its column and row. No QObject stands behind it, so object() is null and
// validity hangs on the guarded pointer to the image instead.
class Cell : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    Cell(TImage* grid, QPoint at) : grid_(grid), at_(at) {}

    bool isValid() const override { return grid_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    // Asks QAccessible, which keeps one interface for each object, so cells of an image share the
    // same parent.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // at_ counts from 0: the cell at x 2, y 0 is named row 1, column 3.
        if (t == QAccessible::Name)
            return TImage::tr("row %1, column %2").arg(at_.y() + 1).arg(at_.x() + 1);  // as people count
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!grid_)
            return {};
        const int size = grid_->CellSize();
        // Qt wants screen coordinates here. With cells of 10 pixels, the cell at x 3, y 2 starts
        // 30 pixels right of the image's corner and 20 below it.
        return {grid_->mapToGlobal(QPoint(at_.x() * size, at_.y() * size)), QSize(size, size)};
    }
    // A check box in a table: a screen reader says its place and state in
    // one, where a table cell's move to another row reads the whole row.
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.checkable = true;
        state.checked = grid_ && grid_->CellSet(at_);
        // Needs both the keyboard focus on the image and the cursor on this cell, so at most one
        // cell of an image reports focus.
        state.focused = grid_ && grid_->hasFocus() && grid_->CursorCell() == at_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each base lies at its own address inside the Cell, and a void pointer cannot be adjusted
        // later, so the cast to the exact interface must happen here.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return at_.x(); }
    int rowIndex() const override { return at_.y(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Qt expects the likeliest action first, which is toggling.
    QStringList actionNames() const override { return {toggleAction(), SetAction, ClearAction}; }
    void doAction(const QString& name) override
    {
        // Does nothing once the image is gone or while it has no handler; an unknown name falls
        // through the chain below.
        if (!grid_ || !grid_->OnCellAction)
            return;
        if (name == toggleAction())
            grid_->OnCellAction(at_, TImage::CellAction::Toggle);
        else if (name == SetAction)
            grid_->OnCellAction(at_, TImage::CellAction::Set);
        else if (name == ClearAction)
            grid_->OnCellAction(at_, TImage::CellAction::Clear);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Only this shown name is translated. The names in actionNames stay fixed, because doAction
    // compares against them; toggling is left to Qt's own translation.
    QString localizedActionName(const QString& name) const override
    {
        if (name == SetAction)
            return TImage::tr("Set");
        if (name == ClearAction)
            return TImage::tr("Clear");
        return QAccessibleActionInterface::localizedActionName(name);
    }

private:
    // Becomes null by itself when the image is destroyed, which the null checks above rely on.
    QPointer<TImage> grid_;
    QPoint at_;
};

// The table for one image. Cells are numbered row by row, as row * columns + column; child,
// indexOfChild and cellAt must all keep to this order.
class Grid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit Grid(TImage* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~Grid() override
    {
        // Registered interfaces belong to QAccessible, so they are deleted by id and not with
        // delete. An id of 0 is a cell never asked for.
        for (const QAccessible::Id id : ids_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return Image()->Columns() * Image()->Rows(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Sized once, at the first request, so it counts on the number of cells staying the same
        // while the Grid lives.
        if (ids_.empty())
            ids_.assign(static_cast<std::size_t>(childCount()), 0);
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        // Later requests find the same Cell by its id. With 18 columns, index 40 becomes column 4,
        // row 2.
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new Cell(Image(), QPoint(index % Image()->Columns(), index / Image()->Columns())));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // tableCellInterface() is not const, hence the cast; nothing is changed through it. An
        // interface that is no table cell gets -1.
        if (const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface())
            return cell->rowIndex() * Image()->Columns() + cell->columnIndex();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = Image()->mapFromGlobal(QPoint(x, y));
        // Points outside must be turned away here, since cellAt would move them to an edge cell.
        // Inside, with cells of 10 pixels, the point (25, 7) falls in column 2, row 0.
        if (!Image()->rect().contains(at))
            return nullptr;
        return cellAt(at.y() / Image()->CellSize(), at.x() / Image()->CellSize());
    }
    QAccessibleInterface* focusChild() const override
    {
        return Image()->hasFocus() ? cellAt(Image()->CursorCell().y(), Image()->CursorCell().x()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Asked of any row and column (a screen reader's focus and selection
    // can be out of step), it answers with the nearest cell: Qt's bridge
    // takes the answer for a cell without looking.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // In a grid of 18 rows, -1 becomes 0 and 20 becomes 17. The clamp needs at least one row
        // and one column, or its upper bound falls below its lower.
        row = std::clamp(row, 0, Image()->Rows() - 1);
        column = std::clamp(column, 0, Image()->Columns() - 1);
        return child(row * Image()->Columns() + column);
    }
    int columnCount() const override { return Image()->Columns(); }
    int rowCount() const override { return Image()->Rows(); }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    // Nothing counts as selected, here or below: a set cell is told as checked, through Cell's
    // state().
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // There is nothing to update, as a Cell stores only its position.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because the constructor accepts only a TImage.
    TImage* Image() const { return static_cast<TImage*>(widget()); }

    // Mutable because child(), const in Qt's interface, fills it on demand.
    mutable std::vector<QAccessible::Id> ids_;
};

} // namespace

// Makes a new Grid at each call. It goes out through the accessibility factory, so QAccessible
// takes ownership of it.
QAccessibleInterface* AccessibleGridOf(TImage* grid) { return new Grid(grid); }

} // namespace tessorin
