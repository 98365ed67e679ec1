#pragma once

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/picker/kzpicker_export.h>
#include <kzDateEdit/platform/kzCalendar.h>

#include <QMap>
#include <QTextCharFormat>

#include <memory>
#include <optional>

namespace kz {

class DayMarks;
struct GridSpan;

// The day grid of a picker's pop-up. It tells what happens in it, and the picker acts: every
// date it shows within the years below goes into the picker at once; a click on a day, Enter and
// Esc close the pop-up, the arrow keys leave it open. Sundays and national holidays are drawn
// red, Saturdays blue; a holiday's name shows as the tool tip of its day. Days outside the
// grid's range are drawn in the disabled text colour, and neither a click nor Enter chooses one.
// With a company's calendar, its closed days are drawn in the closed-day colour and named by
// it; a national holiday the company works is drawn as a working day. Without AllowClosedDays
// the closed days are drawn as unavailable and cannot be chosen, as days outside the range.
// A day's own text format (foreground, background, bold, underline, tool tip) is drawn over
// these colours, and its tool tip is told with the day's name. The grid shows what it is
// given: the picker sets the range, the first weekday, the era style and the day marks.
// In a period's pop-up the grid paints a period instead of its date: the band, both ends
// marked, today framed, and the keyboard's cell framed only while the grid has the focus.
class KZPICKER_EXPORT TkzDateEditCalendar : public TCalendar
{
    Q_OBJECT

public:
    explicit TkzDateEditCalendar(QWidget *parent);
    ~TkzDateEditCalendar() override;

    // A day is read as "2019年5月1日 水曜日", its year as the picker shows years (era years
    // with Gengo, where the locale has eras, 元年 with Gannen), and described by its holiday's name or, with a
    // company's calendar, by its closed day's.
    QString CellName(int ACol, int ARow) const override;
    QString CellDescription(int ACol, int ARow) const override;
    // A day in the range, not refused by the period painted, and with a company's calendar and
    // without AllowClosedDays, one the company works.
    bool CanSelectDate(TDateTime ADate) const override;

    // The years whose dates go into the picker; the navigation stops at their ends.
    static constexpr int FirstYear = FirstWindowYear;
    static constexpr int LastYear = LastWindowYear;

    // The company's calendar whose closed days the grid shows; none shows national holidays
    // alone.
    void SetBusinessCalendar(const std::optional<BusinessCalendar> &Calendar);
    // The colour of the company's closed days; default clRed.
    void SetClosedDayColor(const QColor &Color);
    // How the days' years are read: era years with Gengo (default), 元年 with Gannen.
    void SetEraStyle(bool Gengo, bool Gannen);
    // Whether a company's closed days can be chosen; default true.
    void SetAllowClosedDays(bool Allow);
    // The days' own formats, as QCalendarWidget's date text formats.
    void SetDateTextFormats(const QMap<QDate, QTextCharFormat> &Formats);
    // The period painted over the days, and described to a screen reader with each day of it.
    // Without one (the default) the grid's date is painted as the value.
    void SetSpan(const GridSpan &Span);

Q_SIGNALS:
    // The grid shows a date of the years above, time of day included, or the same again.
    void dateShown(kz::TDateTime date);
    // The grid shows a date outside them.
    void yearsLeft();
    // The pop-up is to close: a click on a day with no arrow key before it, Enter or Esc.
    void closeRequested();
    // The click or Enter chose the day the grid shows, and the pop-up closed.
    void dayChosen();
    // Esc closed the pop-up, or a click after arrow keys picked a day and left it open.
    void closedUp();
    // A key closed the pop-up: the picker's window takes the focus back.
    void closedByKey();

protected:
    void Change() override;
    void Click() override;
    void KeyDown(quint16 &Key, TShiftState Shift) override;
    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override;
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QDate DateOf(int ACol, int ARow) const;
    bool IsClosedAndRefused(QDate Date) const;
    bool IsDayDisabled(int ACol, int ARow) const;
    // The day's name and its own tool tip, one line each.
    QString DayText(int ACol, int ARow) const;

    std::optional<BusinessCalendar> FBusinessCalendar;
    QColor FClosedDayColor;
    std::unique_ptr<DayMarks> FMarks;
    QMap<QDate, QTextCharFormat> FDateTextFormats;
    std::unique_ptr<GridSpan> FSpan;
    QDate FToday; // while a paint runs
    bool FGengo = true;
    bool FGannen = false;
    bool FAllowClosedDays = true;
    bool FFlagCanClose = false; // a click closes the pop-up: no arrow key came since the last change
};

} // namespace kz
