#include "kzCalendarAccessible_p.h"

#include "kzCalendar.h"

namespace kz {

namespace {

constexpr int gridSize = 7; // columns and rows, the header row included

} // namespace

TCalendarAccessible::TCalendarAccessible(TCalendar *grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

TCalendarAccessible::~TCalendarAccessible()
{
    forgetCells();
}

void TCalendarAccessible::forgetCells()
{
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

TCalendar *TCalendarAccessible::grid() const
{
    return static_cast<TCalendar *>(widget());
}

void *TCalendarAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

int TCalendarAccessible::childCount() const
{
    return gridSize * gridSize;
}

QAccessibleInterface *TCalendarAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const QAccessible::Id id = m_cells.value(index))
        return QAccessible::accessibleInterface(id);
    auto *cell = new TCalendarCellAccessible(grid(), index % gridSize, index / gridSize);
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int TCalendarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell) {
        if (QAccessible::accessibleInterface(cell.value()) == child)
            return cell.key();
    }
    return -1;
}

QAccessibleInterface *TCalendarAccessible::childAt(int x, int y) const
{
    int col = 0, row = 0;
    if (!grid()->MouseToCell(grid()->mapFromGlobal(QPoint(x, y)), col, row))
        return nullptr;
    return child(row * gridSize + col);
}

QAccessibleInterface *TCalendarAccessible::focusChild() const
{
    return grid()->hasFocus() ? child(grid()->Row() * gridSize + grid()->Col()) : nullptr;
}

QAccessibleInterface *TCalendarAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child((row + 1) * gridSize + column);
}

QList<QAccessibleInterface *> TCalendarAccessible::selectedCells() const
{
    return {child(grid()->Row() * gridSize + grid()->Col())};
}

QString TCalendarAccessible::columnDescription(int column) const
{
    return grid()->CellName(column, 0);
}

int TCalendarAccessible::columnCount() const
{
    return gridSize;
}

int TCalendarAccessible::rowCount() const
{
    return gridSize - 1;
}

void TCalendarAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    forgetCells();
}

TCalendarCellAccessible::TCalendarCellAccessible(TCalendar *grid, int col, int row)
    : m_grid(grid)
    , m_col(col)
    , m_row(row)
{
}

void *TCalendarCellAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableCellInterface && m_row > 0)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool TCalendarCellAccessible::isValid() const
{
    return !m_grid.isNull();
}

QWindow *TCalendarCellAccessible::window() const
{
    return m_grid ? m_grid->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TCalendarCellAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_grid);
}

QAccessibleInterface *TCalendarCellAccessible::table() const
{
    return parent();
}

QString TCalendarCellAccessible::text(QAccessible::Text t) const
{
    if (!m_grid)
        return {};
    if (t == QAccessible::Name)
        return m_grid->CellName(m_col, m_row);
    if (t == QAccessible::Description)
        return m_grid->CellDescription(m_col, m_row);
    return {};
}

QRect TCalendarCellAccessible::rect() const
{
    if (!m_grid)
        return {};
    const QRect cell = m_grid->CellRect(m_col, m_row);
    return QRect(m_grid->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role TCalendarCellAccessible::role() const
{
    return m_row == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
}

bool TCalendarCellAccessible::isCurrent() const
{
    return m_grid && m_grid->Col() == m_col && m_grid->Row() == m_row;
}

// A day can be chosen and is selected while it is the grid's current cell; it has the focus
// too while the grid has it. A day that cannot be selected (outside the grid's range) is
// disabled.
QAccessible::State TCalendarCellAccessible::state() const
{
    QAccessible::State state;
    if (!m_grid)
        return state;
    state.invisible = !m_grid->isVisible();
    if (m_grid->CellDay(m_col, m_row) != 0) {
        state.disabled = !m_grid->CanSelectDay(m_col, m_row);
        state.selectable = !state.disabled;
        state.focusable = !state.disabled;
        state.selected = isCurrent();
        state.focused = isCurrent() && m_grid->hasFocus();
    }
    return state;
}

bool TCalendarCellAccessible::isSelected() const
{
    return isCurrent();
}

QList<QAccessibleInterface *> TCalendarCellAccessible::columnHeaderCells() const
{
    QAccessibleInterface *grid = parent();
    return grid ? QList<QAccessibleInterface *>{grid->child(m_col)} : QList<QAccessibleInterface *>{};
}

QAccessibleInterface *calendarAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("kz::TCalendar"))
        return new TCalendarAccessible(static_cast<TCalendar *>(object));
    return nullptr;
}

} // namespace kz
