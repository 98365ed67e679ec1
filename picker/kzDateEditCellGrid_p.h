#pragma once

#include "kzDateEditSpan_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/picker/kzpicker_export.h>
#include <kzDateEdit/platform/kzCellTable.h>

#include <QDate>
#include <QList>
#include <QWidget>

#include <optional>

namespace kz {

// A page of twelve cells in four columns and three rows, each cell a span of days (a month, a
// year or the part of a year an era holds), for a pop-up that chooses months or years. The
// grid shows what it is given (the range, the value, today) and tells by QDate signals what
// the user does: a click or Enter chooses the current cell, the arrows move it (over the
// page's edge onto the page before or after), Page Up and Page Down move a page, Home and End
// go to the page's first and last cell, Esc closes. A cell wholly outside the range is drawn
// in the disabled text colour and never becomes current; the value's cell is framed, as the
// day grid frames its day, and the cell that holds today is drawn bold. A screen reader reads
// it as a table of the cells ("令和6年5月"), the disabled ones as disabled.
// In a period's pop-up the grid paints a period instead of its value, as the day grid does.
class KZPICKER_EXPORT TkzDateEditCellGrid : public QWidget, public TCellTable
{
    Q_OBJECT

public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 3;
    static constexpr int CellCount = Columns * Rows;

    struct Cell
    {
        QDate first, last;
        QString text; // as the cell shows it: "5月", "令和元"
        QString name; // as a screen reader reads it: "令和元年5月"
    };

    explicit TkzDateEditCellGrid(QWidget *parent);

    // The days that can be chosen; a cell with none of them is disabled.
    void SetDateRange(QDate minimum, QDate maximum);
    // Shows the page that holds the value, with its cell current and framed; for an invalid
    // date (an empty control) today's page, today's cell current, none framed.
    void SetValue(QDate value);
    // How the cells write years: by era with Gengo (default), 元年 with Gannen.
    void SetEraStyle(bool gengo, bool gannen);
    // The period painted over the cells (its band, both ends marked), and described to a
    // screen reader with each cell of it; its cells that it refuses are disabled.
    void SetSpan(const GridSpan &span);

    const QList<Cell> &Page() const { return m_page; }
    int Current() const { return m_current; }
    bool IsCellEnabled(int index) const;
    // Some page before or after holds a day of the range.
    bool CanStep(int pages) const;
    // One page back (-1) or forward (1), the current cell kept where it can be.
    void Step(int pages);
    // The page that starts the day after a day, or ends the day before it, as the neighbour
    // of another grid's page; the current cell kept where it can be. Nothing beyond the
    // window.
    void ShowPageAfter(QDate day);
    void ShowPageBefore(QDate day);
    // The page as its header writes it.
    virtual QString PageCaption() const = 0;

    // The first day of a cell that the range takes: the day chosen for it.
    QDate ChosenDate(int index) const;
    // The cell's rectangle; -1 outside the cells.
    QRect CellRect(int index) const;
    int CellAt(const QPoint &point) const;

    int TableColumns() const override { return Columns; }
    int TableRows() const override { return Rows; }
    bool TableHasHeaderRow() const override { return false; }
    QString CellName(int ACol, int ARow) const override;
    QString CellDescription(int ACol, int ARow) const override;
    QRect TableCellRect(int ACol, int ARow) const override { return CellRect(ARow * Columns + ACol); }
    bool TableCellAt(const QPoint &APoint, int &ACol, int &ARow) const override;
    int TableCurrentCol() const override { return m_current % Columns; }
    int TableCurrentRow() const override { return m_current / Columns; }
    bool TableCellFilled(int ACol, int ARow) const override { return ARow * Columns + ACol < m_page.size(); }
    bool TableCellEnabled(int ACol, int ARow) const override { return IsCellEnabled(ARow * Columns + ACol); }

Q_SIGNALS:
    // The page or the current cell changed.
    void pageShown();
    // A click or Enter chose a cell: the first day of it in the range.
    void chosen(const QDate &date, bool byKey);
    // Esc.
    void escaped();

protected:
    // The cell that holds a day of the window.
    virtual Cell CellOf(QDate day) const = 0;
    // The first day of the page that shows a value.
    virtual QDate PageStart(QDate value) const = 0;
    // Builds the page again, after a change of how the cells are written.
    void Rebuild();
    bool Gengo() const { return m_gengo; }
    bool Gannen() const { return m_gannen; }

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QList<Cell> PageFrom(QDate start) const;
    QList<Cell> PageBefore(QDate start) const;
    QDate ShownDate() const;
    void ShowPage(QList<Cell> page, int current);
    void MoveTo(int index);
    int IndexOf(QDate day) const;
    int NearestEnabled(int index) const;
    // The cell holds a day of the range.
    bool InRange(const Cell &cell) const;

    QList<Cell> m_page;
    int m_current = 0;
    int m_pressed = -1;
    QDate m_value;
    std::optional<GridSpan> m_span;
    bool m_gengo = true;
    bool m_gannen = false;
    QDate m_minimum = FirstWindowDate;
    QDate m_maximum = LastWindowDate;
};

} // namespace kz
