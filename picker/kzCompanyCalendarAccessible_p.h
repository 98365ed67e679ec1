#pragma once

#include <kzDateEdit/platform/kzAccessibleCells.h>

#include <QAccessibleWidget>
#include <QDate>
#include <QPointer>

namespace kz {

class TkzCompanyCalendarEdit;

// The year as a screen reader sees it: a table of weeks, Sunday to Saturday, from the week of
// the year's first day to that of its last, whose column headers are the weekdays. Its
// children are the header row and then the days, each at index row * 7 + column (the header
// row being row 0); a day of the week outside the year is an empty cell. Each day is read by
// its date and weekday, and described by its state and name: "休業日 夏季休業", "営業日".
class TkzCompanyCalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TkzCompanyCalendarAccessible(TkzCompanyCalendarEdit *edit);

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
    int columnCount() const override { return 7; }
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Another year: the cells are made anew.
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    TkzCompanyCalendarEdit *edit() const;
    // The Sunday that begins the first row, and the child index of a date of the year.
    QDate firstSunday() const;
    int indexOf(QDate date) const;

private:
    mutable TAccessibleCells m_cells;
};

// A cell: a weekday's header in row 0, a day or an empty cell below.
class TkzCompanyCalendarDayAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    TkzCompanyCalendarDayAccessible(TkzCompanyCalendarEdit *edit, int index);

    void *interface_cast(QAccessible::InterfaceType t) override;
    bool isValid() const override { return !m_edit.isNull(); }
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
    int columnIndex() const override { return m_index % 7; }
    int rowIndex() const override { return m_index / 7 - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // The day of the cell, invalid for a header or a day outside the year.
    QDate date() const;

    QPointer<TkzCompanyCalendarEdit> m_edit;
    int m_index;
};

QAccessibleInterface *companyCalendarAccessibleFactory(const QString &className, QObject *object);

} // namespace kz
