#pragma once

#include <kzDateEdit/platform/kzplatform_export.h>

#include <QRect>
#include <QString>

#include <optional>

class QWidget;

namespace kz {

// A widget's grid of cells as a screen reader reads it: a table whose children are the
// cells, row by row, each at index row * TableColumns() + column. With a header row, row 0
// holds the column headers. A widget that is also a TCellTable gets this table once it has
// called InstallCellTableAccessibility().
class KZPLATFORM_EXPORT TCellTable
{
public:
    virtual ~TCellTable() = default;

    virtual int TableColumns() const = 0;
    virtual int TableRows() const = 0; // the header row included
    virtual bool TableHasHeaderRow() const = 0;
    // What a cell is read as, and its description.
    virtual QString CellName(int ACol, int ARow) const = 0;
    virtual QString CellDescription(int ACol, int ARow) const = 0;
    // In the widget's coordinates; false for a point outside the cells.
    virtual QRect TableCellRect(int ACol, int ARow) const = 0;
    virtual bool TableCellAt(const QPoint &APoint, int &ACol, int &ARow) const = 0;
    // The cell the keyboard is on.
    virtual int TableCurrentCol() const = 0;
    virtual int TableCurrentRow() const = 0;
    // A cell that holds something (a day, a month) rather than nothing, and whether it can
    // be chosen.
    virtual bool TableCellFilled(int ACol, int ARow) const = 0;
    virtual bool TableCellEnabled(int ACol, int ARow) const = 0;
    // What the table is read as where the widget has no accessible name of its own.
    virtual QString TableName() const { return {}; }
    // Whether a filled cell is checked, for cells that are checked or not (a closed day).
    virtual std::optional<bool> TableCellChecked(int, int) const { return std::nullopt; }
    // Filled cells that are shown and not changed.
    virtual bool TableReadOnly() const { return false; }
};

// Installs, once, the accessibility factory that reads every TCellTable as a table.
KZPLATFORM_EXPORT void InstallCellTableAccessibility();
// Tells a screen reader of the cell the keyboard is on (while the table has the focus), and
// that the cells are new (another month or page).
KZPLATFORM_EXPORT void TellCurrentCell(QWidget *table);
KZPLATFORM_EXPORT void TellCellsRenewed(QWidget *table);

} // namespace kz
