#pragma once

#include "kzDateEditPopupFrame_p.h"

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzDateEditTypes.h>
#include <kzDateEdit/picker/kzpicker_export.h>

#include <QDate>
#include <QMap>
#include <QTextCharFormat>

#include <optional>

class QLabel;
class QToolButton;

namespace kz {

class TkzDateEditCalendar;
class TkzDateEditCellGrid;
class TkzDateEditYearList;

// A picker's pop-up, a window of its own with a one-pixel frame: the month caption (which
// opens the list of years), the day grid, and buttons for the previous and next year and
// month and for today. A view: the picker gives it the value, the range, the first weekday,
// the era style and the marks of the days, and it tells of the dates the user moves it to,
// of the day chosen and of a click on 今日.
// For a layout of years and months it shows the twelve months of a year instead (with 前年,
// 今月 and 翌年), and for a layout of years twelve years (with 前 and 次); a click or Enter
// there tells the first day of the month or year as dateShown and as dayChosen, and 今月
// tells this month's first day as dateShown.
// It hides itself when a day is chosen, on Esc and when it loses the activation. Not
// installed; exported for the tests.
class KZPICKER_EXPORT TkzDateEditPopup : public TkzDateEditPopupFrame
{
    Q_OBJECT

public:
    enum class Cells { Days, Months, Years };
    // What a layout chooses in its pop-up: months for years and months, years for years,
    // else days.
    static Cells CellsFor(TkzDateEditStyle style)
    {
        return style == desYearMonth ? Cells::Months : style == desYear ? Cells::Years : Cells::Days;
    }

    // A tool window of parent, which it stays with when parent's window moves.
    explicit TkzDateEditPopup(QWidget *parent, Cells cells = Cells::Days);

    Cells Shows() const { return m_cells; }
    // The day grid; none in a pop-up of months or years.
    TkzDateEditCalendar *Grid() const { return m_grid; }
    // The month or year grid; none in a pop-up of days.
    TkzDateEditCellGrid *CellGrid() const { return m_cellGrid; }
    // The one of the two it has.
    QWidget *ShownGrid() const;

    // The days that can be chosen, and that the navigation leads to.
    void SetDateRange(QDate minimum, QDate maximum);
    // The weekday of the grid's first column, 0 = Sunday ... 6 = Saturday.
    void SetStartOfWeek(int weekday);
    // Years read and listed by era with gengo (2087 the last), 元年 with gannen.
    void SetEraStyle(bool gengo, bool gannen);
    // The company's closed days, in their colour; national holidays come with the grid.
    void SetBusinessCalendar(const std::optional<BusinessCalendar> &calendar);
    void SetClosedDayColor(const QColor &color);
    // Whether the closed days can be chosen in the day grid.
    void SetAllowClosedDays(bool allow);
    // The days' own formats in the day grid.
    void SetDateTextFormats(const QMap<QDate, QTextCharFormat> &formats);
    // The first month of the month grid's year, 1 (a calendar year) ... 12.
    void SetFiscalYearStartMonth(int month);
    // The month caption's FormatDateTime pattern, from the next date shown.
    void SetMonthFormat(const QString &format);
    // Sizes and fonts in proportion: 1 beside a picker in 10 pt.
    void SetScale(qreal scale);

    // Shows the pop-up for a control at a rectangle of the screen, on a value, with the
    // keyboard in the grid.
    void Open(const QRect &control, TDateTime value);
    // Shows the value's day and month. The value given is not told back as dateShown.
    void ShowDate(TDateTime value);

Q_SIGNALS:
    // The grid shows another date, or the same again, by a click, a key, a step button or
    // the list of years.
    void dateShown(const QDate &date);
    // 今日 of the day grid was clicked: the owner writes today and shows it.
    void todayClicked();
    // A click or Enter chose the day shown; the pop-up has closed.
    void dayChosen(const QDate &date);
    // Esc closed the pop-up, or a click after arrow keys picked a day and left it open.
    void closedUp();
    // A key closed the pop-up.
    void closedByKey();
    // The list of years is about to open: a slot may give the era style now.
    void aboutToShowYears();

protected:
    void EscapePressed(QKeyEvent *event) override;

private:
    void CreateDayGrid();
    void CreateCellGrid();
    QToolButton *AddNavButton(const char *name, const QString &caption);
    void ChooseCell(const QDate &date, bool byKey);
    void ShowCellPage();
    void ShowThisMonth();
    void LimitCellRange();
    void NavButtonClick(const QToolButton *button);
    void ShowGridDate(TDateTime date);
    void EnableNavigation();
    void StopNavigation();

    const Cells m_cells;
    QLabel *m_caption;
    TkzDateEditCalendar *m_grid = nullptr;
    TkzDateEditCellGrid *m_cellGrid = nullptr;
    TkzDateEditYearList *m_yearList = nullptr;
    QToolButton *m_prevYear = nullptr;
    QToolButton *m_prevMonth = nullptr;
    QToolButton *m_today = nullptr;
    QToolButton *m_nextMonth = nullptr;
    QToolButton *m_nextYear = nullptr;
    QDate m_minimum = FirstWindowDate;
    QDate m_maximum = LastWindowDate;
    bool m_gannen = false;
    QString m_monthFormat;
    qreal m_scale = 0; // none before the first arrangement
    bool m_gengo = true;
};

} // namespace kz
