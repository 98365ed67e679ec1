#pragma once

#include "kzCellTable.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace kz {

// A widget's cells as a screen reader sees them: a table whose column headers are the cells
// of the header row, where it has one. Its children are all the cells, the header row first,
// each at index row * columns + column.
class TCellTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    TCellTableAccessible(QWidget *widget, const TCellTable *table);
    ~TCellTableAccessible() override;

    void *interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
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
    // Other cells (another month): they are made anew, so that clients holding the old ones
    // drop what they know of them.
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

private:
    void forgetCells();
    int currentIndex() const;

    const TCellTable *m_table;
    mutable QHash<int, QAccessible::Id> m_cells; // by child index, made when first asked for
};

// A cell of the table: a column header in a header row, a filled or an empty cell below.
class TCellTableCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    TCellTableCellAccessible(QWidget *widget, const TCellTable *table, int col, int row);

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
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    bool isHeader() const;
    bool isCurrent() const;

    QPointer<QWidget> m_widget;
    const TCellTable *m_table; // valid while m_widget is
    int m_col, m_row; // in the table, a header row being row 0
};

} // namespace kz
