#pragma once

#include "kzDateEditPopup_p.h"

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/picker/kzpicker_export.h>

#include <QDate>
#include <QFrame>

#include <optional>

namespace kz {

// A period picker's pop-up, a window of its own with a one-pixel frame: two panes side by
// side (the start's month and the next, or two years of months, or two pages of years), the
// navigation 前年 前月 今日 翌月 翌年 moving both, and a row of presets under them (今日, 今週,
// 今月, 先月, 今年度, 前年度). The first click or Enter chooses the start and the second the
// end (a second one before the start makes it the new start); the span is painted as a band,
// the hovered day previewing it. A view: the owner gives it the period and the settings, and
// it tells of the period chosen. It hides itself when a period is chosen, on Esc and when it
// loses the activation. Not installed; exported for the tests.
class KZPICKER_EXPORT TkzDatePeriodPopup : public QFrame
{
    Q_OBJECT

public:
    using Cells = TkzDateEditPopup::Cells;

    // A tool window of parent, which it stays with when parent's window moves.
    explicit TkzDatePeriodPopup(QWidget *parent, Cells cells = Cells::Days);

    Cells Shows() const { return m_cells; }

    // The days that can be chosen, and that the navigation leads to.
    void SetDateRange(QDate minimum, QDate maximum);
    // The longest period in days, counting both ends; 0 for none. Once a start is chosen the
    // days beyond it are disabled.
    void SetMaximumSpan(int days);
    // The weekday of the grids' first column, 0 = Sunday ... 6 = Saturday; also the first day
    // of 今週.
    void SetStartOfWeek(int weekday);
    // Years written by era with gengo, 元年 with gannen.
    void SetEraStyle(bool gengo, bool gannen);
    // The company's closed days, in their colour; national holidays come with the grids.
    void SetBusinessCalendar(const std::optional<BusinessCalendar> &calendar);
    void SetClosedDayColor(const QColor &color);
    // The first month of the fiscal years of 今年度 and 前年度 and of the month panes.
    void SetFiscalYearStartMonth(int month);
    // Sizes and fonts in proportion: 1 beside a control in 10 pt.
    void SetScale(qreal scale);

    // Shows the pop-up for a control at a rectangle of the screen, on a period (an invalid end
    // is open; with no start, today's month), with the keyboard in the first pane.
    void Open(const QRect &control, QDate start, QDate end);

Q_SIGNALS:
    // A period was chosen, by two clicks, Enter twice or a preset; the pop-up has closed.
    void periodChosen(const QDate &start, const QDate &end);
    // The pop-up closed without a choice: Esc, or the activation lost.
    void closedUp();

private:
    const Cells m_cells;
};

} // namespace kz
