#pragma once

#include <kzDateEdit/platform/kzAccessibleCells.h>

#include <QAccessibleWidget>
#include <QPointer>

namespace kz {

class TCalendar;

// The grid as a screen reader sees it: a table of six week rows and seven columns whose
// column headers are the weekdays of the header row. Its children are the 49 cells, the
// header row first, each at index row * 7 + column.
class TCalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TCalendarAccessible(TCalendar *grid);

    void *interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Another month: the cells are made anew, so that clients holding the old ones drop
    // what they know of them.
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    TCalendar *grid() const;

private:
    mutable TAccessibleCells m_cells;
};

// A cell of the grid: a column header in row 0, a day or an empty cell below.
class TCalendarCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    TCalendarCellAccessible(TCalendar *grid, int col, int row);

    void *interface_cast(QAccessible::InterfaceType t) override;
    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    bool isCurrent() const;

    QPointer<TCalendar> m_grid;
    int m_col, m_row; // in the grid, the header row being row 0
};

// The factory that gives every grid its table; installed by the first grid.
QAccessibleInterface *calendarAccessibleFactory(const QString &className, QObject *object);

} // namespace kz
