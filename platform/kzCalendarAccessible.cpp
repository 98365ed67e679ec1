/*
 * Lets a screen reader walk a widget's grid through Qt's accessibility framework. The factory
 * pairs the widget with its grid description and wraps both in a table interface, which makes cell
 * interfaces on demand and remembers them by child index. Cells keep no content: each query goes
 * back to the live grid, so only a renewal has to discard them. Two row counts are in use: child
 * indexes include the header row, while the table interface's own rows start below it.
 */
#include "kzCalendarAccessible_p.h"

#include <QWidget>

namespace kz {

namespace {

// Every widget that is a TCellTable, whatever its class: the factory is asked for each class
// of the object, most derived first, and answers the first time.
QAccessibleInterface *cellTableFactory(const QString &, QObject *object)
{
    // The grid type is no QObject, so only dynamic_cast can cross from the object to it. A null
    // object fails both casts, and a null answer lets Qt go on to another class name or factory.
    auto *widget = qobject_cast<QWidget *>(object);
    const auto *table = dynamic_cast<const TCellTable *>(object);
    return widget && table ? new TCellTableAccessible(widget, table) : nullptr;
}

int indexOf(const TCellTable *table, int col, int row)
{
    return row * table->TableColumns() + col;
}

} // namespace

void InstallCellTableAccessibility()
{
    QAccessible::installFactory(cellTableFactory); // once: it is ignored when installed
}

void TellCurrentCell(QWidget *widget)
{
    const auto *table = dynamic_cast<const TCellTable *>(widget);
    if (!table || !widget->hasFocus())
        return;
    // The event names the widget plus a child index, from which Qt finds the cell through child().
    // The index counts the header row: with 7 columns, column 2 of row 1 is 1 * 7 + 2 = 9.
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(indexOf(table, table->TableCurrentCol(), table->TableCurrentRow()));
    QAccessible::updateAccessibility(&event);
}

void TellCellsRenewed(QWidget *widget)
{
    // Qt passes this event on to the table interface's modelChange(), which is where the
    // remembered cells are dropped.
    QAccessibleTableModelChangeEvent reset(widget, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

TCellTableAccessible::TCellTableAccessible(QWidget *widget, const TCellTable *table)
    : QAccessibleWidget(widget, QAccessible::Table)
    , m_table(table)
{
}

TCellTableAccessible::~TCellTableAccessible()
{
    forgetCells();
}

void TCellTableAccessible::forgetCells()
{
    // Registered interfaces live in Qt's cache and do not go away with the table, so they are
    // deleted here by id. The map must be emptied too, or child() would look up ids that no longer
    // stand for its cells.
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

int TCellTableAccessible::currentIndex() const
{
    return indexOf(m_table, m_table->TableCurrentCol(), m_table->TableCurrentRow());
}

void *TCellTableAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The result travels as a void pointer, so the cast has to pick the table base explicitly; a
    // plain this would carry the address of another base.
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString TCellTableAccessible::text(QAccessible::Text t) const
{
    // A name set on the widget itself wins, then the grid's own name, then whatever Qt derives by
    // default.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (const QString name = m_table->TableName(); !name.isEmpty())
            return name;
    }
    return QAccessibleWidget::text(t);
}

int TCellTableAccessible::childCount() const
{
    return m_table->TableColumns() * m_table->TableRows();
}

QAccessibleInterface *TCellTableAccessible::child(int index) const
{
    // This also covers a grid without columns: childCount() is then 0, every index is refused, and
    // the division below never sees a zero.
    if (index < 0 || index >= childCount())
        return nullptr;
    // A missing entry reads as 0, which Qt does not give out as an id, so it means that the cell
    // has not been made yet.
    if (const QAccessible::Id id = m_cells.value(index))
        return QAccessible::accessibleInterface(id);
    const int columns = m_table->TableColumns();
    // Undoes indexOf: with 7 columns, index 9 gives column 9 % 7 = 2 and row 9 / 7 = 1.
    auto *cell = new TCellTableCellAccessible(widget(), m_table, index % columns, index / columns);
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int TCellTableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Searches only the cells made so far, since an interface this table never handed out cannot
    // be its child.
    for (auto cell = m_cells.cbegin(); cell != m_cells.cend(); ++cell) {
        if (QAccessible::accessibleInterface(cell.value()) == child)
            return cell.key();
    }
    return -1;
}

QAccessibleInterface *TCellTableAccessible::childAt(int x, int y) const
{
    int col = 0, row = 0;
    if (!m_table->TableCellAt(widget()->mapFromGlobal(QPoint(x, y)), col, row))
        return nullptr;
    return child(indexOf(m_table, col, row));
}

QAccessibleInterface *TCellTableAccessible::focusChild() const
{
    return widget()->hasFocus() ? child(currentIndex()) : nullptr;
}

QAccessibleInterface *TCellTableAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    // Rows here start below the header, so with 7 columns and a header row, row 0 and column 2
    // become child 1 * 7 + 2 = 9. Header cells are reached through child() instead.
    return child(indexOf(m_table, column, row + (m_table->TableHasHeaderRow() ? 1 : 0)));
}

QList<QAccessibleInterface *> TCellTableAccessible::selectedCells() const
{
    return {child(currentIndex())};
}

QString TCellTableAccessible::columnDescription(int column) const
{
    return m_table->TableHasHeaderRow() ? m_table->CellName(column, 0) : QString();
}

int TCellTableAccessible::columnCount() const
{
    return m_table->TableColumns();
}

int TCellTableAccessible::rowCount() const
{
    return m_table->TableRows() - (m_table->TableHasHeaderRow() ? 1 : 0);
}

void TCellTableAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    forgetCells();
}

TCellTableCellAccessible::TCellTableCellAccessible(QWidget *widget, const TCellTable *table, int col, int row)
    : m_widget(widget)
    , m_table(table)
    , m_col(col)
    , m_row(row)
{
}

bool TCellTableCellAccessible::isHeader() const
{
    return m_row == 0 && m_table->TableHasHeaderRow();
}

void *TCellTableCellAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // m_widget is tested before isHeader() because that asks m_table, which may be used only while
    // the widget lives. Headers do not offer the cell interface, as they lie outside the rows that
    // cellAt() counts.
    if (t == QAccessible::TableCellInterface && m_widget && !isHeader())
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

bool TCellTableCellAccessible::isValid() const
{
    return !m_widget.isNull();
}

QWindow *TCellTableCellAccessible::window() const
{
    return m_widget ? m_widget->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TCellTableCellAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_widget);
}

QAccessibleInterface *TCellTableCellAccessible::table() const
{
    return parent();
}

int TCellTableCellAccessible::rowIndex() const
{
    // The reverse of the shift in cellAt(): under a header row, grid row 1 is reported as 0. Once
    // the widget is gone the grid is not asked and the row is left unshifted.
    return m_row - (m_widget && m_table->TableHasHeaderRow() ? 1 : 0);
}

QString TCellTableCellAccessible::text(QAccessible::Text t) const
{
    if (!m_widget)
        return {};
    if (t == QAccessible::Name)
        return m_table->CellName(m_col, m_row);
    if (t == QAccessible::Description)
        return m_table->CellDescription(m_col, m_row);
    return {};
}

QRect TCellTableCellAccessible::rect() const
{
    if (!m_widget)
        return {};
    const QRect cell = m_table->TableCellRect(m_col, m_row);
    // Without this check a cell that has no place would be mapped to a real point on the screen.
    if (cell.isNull())
        return {};
    return QRect(m_widget->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role TCellTableCellAccessible::role() const
{
    return m_widget && isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

bool TCellTableCellAccessible::isCurrent() const
{
    return m_widget && m_table->TableCurrentCol() == m_col && m_table->TableCurrentRow() == m_row;
}

// A filled cell can be chosen and is selected while it is the current cell; it has the focus
// too while the widget has it. One that cannot be chosen (outside the range) is disabled.
// A table may mark its cells read-only, and checked or not.
QAccessible::State TCellTableCellAccessible::state() const
{
    QAccessible::State state;
    if (!m_widget)
        return state;
    state.invisible = !m_widget->isVisible();
    // Headers and empty cells skip this block and report nothing beyond their visibility.
    if (!isHeader() && m_table->TableCellFilled(m_col, m_row)) {
        state.disabled = !m_table->TableCellEnabled(m_col, m_row);
        state.selectable = !state.disabled;
        state.focusable = !state.disabled;
        state.selected = isCurrent();
        state.focused = isCurrent() && m_widget->hasFocus();
        state.readOnly = m_table->TableReadOnly();
        // Without a value the cell is not checkable at all, which differs from being checkable and
        // unchecked.
        if (const std::optional<bool> checked = m_table->TableCellChecked(m_col, m_row)) {
            state.checkable = true;
            state.checked = *checked;
        }
    }
    return state;
}

bool TCellTableCellAccessible::isSelected() const
{
    return isCurrent();
}

QList<QAccessibleInterface *> TCellTableCellAccessible::columnHeaderCells() const
{
    QAccessibleInterface *table = parent();
    if (!table || !m_table->TableHasHeaderRow())
        return {};
    // The header row is row 0, so a header's child index is simply its column.
    return {table->child(m_col)};
}

} // namespace kz
