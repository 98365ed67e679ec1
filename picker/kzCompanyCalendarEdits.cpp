/*
 * Carries out the edits of the year view on a BusinessCalendar passed by reference, so a caller
 * can run them on a copy and compare. Setting days works day by day and adds an entry only where
 * the other rules do not already give the wanted state. Naming a run or making it yearly first
 * clears the company's entries inside it, then adds one entry for the whole.
 */
#include "kzCompanyCalendarEdits_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>

namespace kz {

namespace {

// A named closed day that is opened keeps its name under a working day, so that closing it
// again brings the name back.
void setDayClosed(BusinessCalendar &calendar, QDate date, bool closed)
{
    if (closed) {
        // The working-day entry goes first, so that the test below sees what the remaining rules
        // make of the day: a Sunday closed by its weekday then gets no entry.
        calendar.removeWorkingDay(date);
        if (calendar.isBusinessDay(date))
            calendar.addClosedDay(date, QString());
        return;
    }
    // Removed before the test below, so an unnamed closed day on an ordinary Tuesday just
    // disappears and needs no working day over it.
    if (const QMap<QDate, QString> days = calendar.closedDays(); days.contains(date) && days.value(date).isEmpty())
        calendar.removeClosedDay(date);
    if (!calendar.isBusinessDay(date))
        calendar.addWorkingDay(date);
}

Qt::DayOfWeek weekdayOfColumn(int column)
{
    // Qt counts Monday as 1 to Saturday as 6 and Sunday as 7, so only column 0 differs.
    return Qt::DayOfWeek(column == 0 ? Qt::Sunday : column);
}

} // namespace

void setDaysClosed(BusinessCalendar &calendar, QDate from, QDate to, bool closed)
{
    if (!IsInDateWindow(from) || !IsInDateWindow(to))
        return;
    if (to < from)
        std::swap(from, to);
    for (QDate date = from; date <= to; date = date.addDays(1))
        setDayClosed(calendar, date, closed);
}

void toggleWeekday(BusinessCalendar &calendar, int column)
{
    QList<Qt::DayOfWeek> days = calendar.closedWeekdays();
    const Qt::DayOfWeek weekday = weekdayOfColumn(column);
    if (!days.removeOne(weekday))
        days.append(weekday);
    calendar.setClosedWeekdays(days);
}

std::pair<QDate, QDate> closedRunAround(const BusinessCalendar &calendar, QDate date)
{
    QDate first = date, last = date;
    // The window test ends the walk even when all seven weekdays are closed.
    while (IsInDateWindow(first.addDays(-1)) && !calendar.isBusinessDay(first.addDays(-1)))
        first = first.addDays(-1);
    while (IsInDateWindow(last.addDays(1)) && !calendar.isBusinessDay(last.addDays(1)))
        last = last.addDays(1);
    return {first, last};
}

void clearCompanyDays(BusinessCalendar &calendar, QDate first, QDate last)
{
    for (const BusinessCalendar::ClosedSpan &span : calendar.closedSpans()) {
        // A span that reaches past either end stays whole: clearing the 10th to 12th keeps one
        // from the 11th to 13th.
        if (span.first >= first && span.last <= last)
            calendar.removeClosedSpan(span.first, span.last);
    }
    for (QDate date = first; date <= last; date = date.addDays(1))
        calendar.removeClosedDay(date);
}

void nameClosedDays(BusinessCalendar &calendar, QDate first, QDate last, const QString &name)
{
    clearCompanyDays(calendar, first, last);
    if (first == last)
        calendar.addClosedDay(first, name);
    else
        calendar.addClosedSpan(first, last, name);
}

void makeYearlyClosedDays(BusinessCalendar &calendar, QDate first, QDate last, const QString &name)
{
    clearCompanyDays(calendar, first, last);
    // The years are dropped, so a run from 29 December to 3 January is passed as 12, 29, 1, 3.
    calendar.addYearlyClosedDays(first.month(), first.day(), last.month(), last.day(), name);
}

} // namespace kz
