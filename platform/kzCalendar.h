#pragma once

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/platform/kzCellTable.h>
#include <kzDateEdit/platform/kzEvents.h>
#include <kzDateEdit/platform/kzKeys.h>
#include <kzDateEdit/platform/kzplatform_export.h>

#include <QFlags>
#include <QString>
#include <QWidget>

#include <memory>

class QPainter;

namespace kz {

class CenteredTexts;

// How a cell is drawn: the current cell is selected, and focused too while the grid has
// the keyboard focus; the header cells are fixed.
enum TGridDrawStateFlag {
    gdSelected = 1,
    gdFocused = 2,
    gdFixed = 4,
};
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

// One month as a grid of 7 columns and 7 rows: a fixed header row with the locale's short
// weekday names, then six rows of weeks in which the 1st stands in row 1 under its weekday.
// The cells share the client area equally, with 1-pixel grid lines between them.
//
// Every change of CalendarDate runs Change. A click on a day, or a key that moves the
// current cell, runs Click, which picks that day. A subclass overrides Change, Click,
// KeyDown and DrawCell; any of them may end the operation with EAbort.
class KZPLATFORM_EXPORT TCalendar : public QWidget, public TCellTable
{
    Q_OBJECT
    Q_PROPERTY(double CalendarDate READ CalendarDate WRITE SetCalendarDate)
    Q_PROPERTY(int Year READ Year WRITE SetYear)
    Q_PROPERTY(int Month READ Month WRITE SetMonth)
    Q_PROPERTY(int Day READ Day WRITE SetDay)
    Q_PROPERTY(int StartOfWeek READ StartOfWeek WRITE SetStartOfWeek)

public:
    // Starts on today's date (at 00:00) with the weeks beginning on Sunday.
    explicit TCalendar(QWidget *parent = nullptr);
    ~TCalendar() override;

    // The grid's date, time of day included. Writing it shows its month, makes its day the
    // current cell and runs Change, even when the value is the same. A value without a date
    // raises EConvertError and leaves the grid as it was.
    TDateTime CalendarDate() const { return FCalendarDate; }
    void SetCalendarDate(TDateTime Value);

    // The parts of CalendarDate. A write of a different, existing value moves to that date at
    // 00:00, keeping the other parts; a day beyond the new month's end becomes its last day.
    // Years below 1, months outside 1-12, days outside the month and the current value do
    // nothing; years past the date window raise EConvertError.
    int Year() const;
    int Month() const;
    int Day() const;
    void SetYear(int Value);
    void SetMonth(int Value);
    void SetDay(int Value);

    // The weekday of column 0: 0 = Sunday ... 6 = Saturday (default 0). Values outside
    // 0-6 are ignored.
    int StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(int Value);

    // The days that can become the current cell, compared by date; by default every day of
    // the library's date window (kzDateRules.h). Outside them a press on a day does nothing,
    // the keys stop at the limit, and a month or year step lands on the nearest day inside. A
    // limit that names no day of the window, or a minimum above the maximum, leaves the range
    // as it was. Writing it repaints the grid and leaves
    // CalendarDate as it is.
    TDateTime MinDate() const { return FMinDate; }
    TDateTime MaxDate() const { return FMaxDate; }
    void SetDateRange(TDateTime AMinDate, TDateTime AMaxDate);
    // The cell shows a day outside the range.
    bool IsDayOutOfRange(int ACol, int ARow) const;
    // The cell shows a day that can become the current cell (CanSelectDate). A press on
    // another day does nothing, and a key that aims at one goes to the nearest day that can
    // between it and the current cell, else on to the next one beyond it, within the month,
    // or stays.
    bool CanSelectDay(int ACol, int ARow) const;
    // The day can become the current cell: one in the range, here; a subclass may refuse
    // more. A month or year step lands on the nearest day of its month that can, on a tie the
    // one in the direction of the step; in a month without one, on the day it aims at.
    virtual bool CanSelectDate(TDateTime ADate) const;
    // Some day of the month lies in the range; false for a month QDate has not.
    bool MonthInRange(int AYear, int AMonth) const;

    // Row 0: the short weekday name of the column. Rows 1-6: the day number, or empty for
    // a cell outside the month. Empty outside the grid.
    QString CellText(int ACol, int ARow) const;
    // The day of the month in a cell of rows 1-6; 0 in the header row, in a cell outside the
    // month and outside the grid.
    int CellDay(int ACol, int ARow) const;
    // What a screen reader reads for a cell: the weekday's full name in the header row, the
    // date written out for a day, nothing for an empty cell; and a description, none here.
    QString CellName(int ACol, int ARow) const override;
    QString CellDescription(int ACol, int ARow) const override;

    // The grid as a table of 7 columns and a header row above six weeks.
    int TableColumns() const override;
    int TableRows() const override;
    bool TableHasHeaderRow() const override { return true; }
    QRect TableCellRect(int ACol, int ARow) const override { return CellRect(ACol, ARow); }
    bool TableCellAt(const QPoint &APoint, int &ACol, int &ARow) const override { return MouseToCell(APoint, ACol, ARow); }
    int TableCurrentCol() const override { return FCol; }
    int TableCurrentRow() const override { return FRow; }
    bool TableCellFilled(int ACol, int ARow) const override { return CellDay(ACol, ARow) != 0; }
    bool TableCellEnabled(int ACol, int ARow) const override { return CanSelectDay(ACol, ARow); }

    // One month or year back or forward at 00:00, keeping the day or taking the last day of
    // a shorter month. From 29 February a year step first writes Day 28, a change of its own.
    void PrevMonth();
    void NextMonth();
    void PrevYear();
    void NextYear();

    // The cell under a point of the grid; false outside the cells. A grid line belongs to
    // the cell on its left or above it.
    bool MouseToCell(const QPoint &APoint, int &ACol, int &ARow) const;
    // Where a cell lies in the grid, as a screen reader asks.
    QRect CellRect(int ACol, int ARow) const;

    // The current cell, always one that shows a day.
    int Col() const { return FCol; }
    int Row() const { return FRow; }

    TNotifyEvent OnClick;
    TNotifyEvent OnChange;

protected:
    // Fires OnClick, then picks the day of the current cell.
    virtual void Click();
    // Runs after every write of CalendarDate; fires OnChange.
    virtual void Change();
    // Moves the current cell for the arrow keys, Page Up and Page Down (first and last week
    // row), Home and End (first and last column), and calls Click whenever the target
    // differs from the current cell, even when the target is empty and the current cell
    // stays. Key is the virtual key code; a handler swallows the key by setting it to 0.
    virtual void KeyDown(quint16 &Key, TShiftState Shift);
    // Draws the cell's text centred in ARect with the canvas's font and pen. The grid has
    // painted the background and set the grid's font and the text colour (the highlight
    // text colour on the selected cell) just before.
    virtual void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState);

    // The painter of the grid; valid only while DrawCell runs.
    QPainter &Canvas();

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void ShowDate(TDateTime Value);
    void MoveToMonth(int AYear, int AMonth);
    TDateTime NearestSelectableDate(TDateTime ADate, int ATowards) const;
    void MoveCurrent(int ACol, int ARow);
    bool KeyTarget(quint16 Key, int &ACol, int &ARow) const;
    int ColWidth() const;
    int RowHeight() const;
    void PaintCells();
    void NotifyCurrentCell();
    void KeepTargetInRange(int &ACol, int &ARow) const;

    TDateTime FCalendarDate = 0;
    int FStartOfWeek = 0;
    int FMonthOffset = 0; // column of the 1st, [0, 6]
    int FDaysInMonth = 0;
    int FCol = 0;
    int FRow = 1;
    bool FClicking = false; // a left press on a week row waits for its release
    QPainter *FCanvas = nullptr;
    TDateTime FMinDate = FirstDayNumber;
    TDateTime FMaxDate = LastDayNumber;
    std::unique_ptr<CenteredTexts> FTexts; // the cells' texts laid out, from the first paint
};

} // namespace kz
