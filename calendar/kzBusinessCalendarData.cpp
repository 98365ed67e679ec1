/*
 * Decides which days are business days, either one day at a time (isBusinessDay) or as the set of
 * a whole year (businessDaysOfYear). Both apply the same rules, with a working day overriding each
 * closure, so a rule changed in one must change in the other. Sets of a year are indexed from 0
 * for 1 January, and their weekday part comes from tables that setClosedWeekdays fills in advance.
 */
#include "kzBusinessCalendarData_p.h"

#include "kzCivil_p.h"
#include "kzDateEditIsHoliday.h"
#include "kzHolidaysOfYear_p.h"

#include <algorithm>

namespace kz {

namespace {

// No month has 32 days, so the keys sort as the calendar does: 1/3 is 35 and 12/29 is 413.
unsigned monthDayKey(unsigned month, unsigned day)
{
    return 32 * month + day;
}

// The first day on or after month/day in the year, and the last on or before it: they
// differ only for 29 February of a common year, which has neither.
int firstDayOnOrAfter(int year, unsigned month, unsigned day)
{
    const unsigned last = civil::lastDayOfMonth(year, month);
    // 2/29 in 2025 gives 1 March here and 28 February in lastDayOnOrBefore, so a range of that day
    // alone has its first day after its last.
    return day <= last ? civil::dayNumber(year, month, day) : civil::dayNumber(year, month, last) + 1;
}

int lastDayOnOrBefore(int year, unsigned month, unsigned day)
{
    return civil::dayNumber(year, month, std::min(day, civil::lastDayOfMonth(year, month)));
}

} // namespace

bool YearlyClosedDays::contains(unsigned month, unsigned day) const
{
    const unsigned key = monthDayKey(month, day);
    const unsigned first = monthDayKey(firstMonth, firstDay);
    const unsigned last = monthDayKey(lastMonth, lastDay);
    // A range that crosses the new year holds the keys outside the gap: 12/29 ... 1/3 takes 413
    // and up, or 35 and down.
    return last < first ? key >= first || key <= last : key >= first && key <= last;
}

void YearlyClosedDays::insertInto(int year, YearDays &days) const
{
    const int newYear = civil::dayNumber(year, 1, 1);
    const int first = firstDayOnOrAfter(year, firstMonth, firstDay) - newYear; // [0, 365]
    const int last = lastDayOnOrBefore(year, lastMonth, lastDay) - newYear;    // [0, 365]
    // Compares the keys and not the indexes: 2/29 alone in a common year has first 59 and last 58
    // yet crosses no new year. A range that does cross closes both ends of the same year, so 12/29
    // ... 1/3 gives 0-2 and 362-364 in 2025.
    if (monthDayKey(lastMonth, lastDay) < monthDayKey(firstMonth, firstDay)) {
        days.insertRange(0, last);
        days.insertRange(first, civil::isLeapYear(year) ? 365 : 364);
    } else {
        days.insertRange(first, last);
    }
}

BusinessCalendarData::BusinessCalendarData()
{
    setClosedWeekdays(1u << 7 | 1u << 1); // Saturday and Sunday
}

void BusinessCalendarData::setClosedWeekdays(unsigned bits)
{
    closedWeekdayBits = bits;
    for (int weekdayOfNewYear = 1; weekdayOfNewYear <= 7; ++weekdayOfNewYear) {
        YearDays &open = openWeekdays[weekdayOfNewYear];
        open = YearDays();
        for (int index = 0; index <= 365; ++index) {
            // With 1 January a Wednesday (4), index 3 is (3 + 3) % 7 + 1 = 7, a Saturday.
            if (!(bits >> ((weekdayOfNewYear - 1 + index) % 7 + 1) & 1))
                open.insert(index);
        }
    }
}

bool BusinessCalendarData::isOpenWeekday(int day) const
{
    return !(closedWeekdayBits >> civil::dayOfWeek(day) & 1);
}

bool BusinessCalendarData::isWorkingDay(int day) const
{
    return std::binary_search(workingDays.begin(), workingDays.end(), day);
}

bool BusinessCalendarData::isBusinessDay(int day) const
{
    // Must come first, since a working day is open whatever the tests below would find.
    if (isWorkingDay(day))
        return true;
    if (!isOpenWeekday(day) || closedDays.contains(day))
        return false;
    for (const ClosedSpanDays &span : closedSpans) {
        if (span.contains(day))
            return false;
    }
    if (!yearlyClosedDays.isEmpty()) {
        const civil::Date date = civil::fromDayNumber(day);
        for (const YearlyClosedDays &range : yearlyClosedDays) {
            if (range.contains(date.month, date.day))
                return false;
        }
    }
    QString name;
    return !(nationalHolidaysClosed && IsHoliday(day, name));
}

YearDays BusinessCalendarData::businessDaysOfYear(int year) const
{
    const int newYear = civil::dayNumber(year, 1, 1);
    const int lastIndex = civil::isLeapYear(year) ? 365 : 364;
    YearDays closed;
    if (nationalHolidaysClosed) {
        for (const HolidayOfYear &holiday : holidaysOfYear(year))
            closed.insert(holiday.day - newYear);
    }
    for (const YearlyClosedDays &range : yearlyClosedDays)
        range.insertInto(year, closed);
    // Clips the span to the year. One that lies wholly outside ends up with its first index past
    // its last, which insertRange has to take as empty.
    for (const ClosedSpanDays &span : closedSpans)
        closed.insertRange(std::max(span.first - newYear, 0), std::min(span.last - newYear, lastIndex));
    for (auto it = closedDays.lowerBound(newYear); it != closedDays.end() && it.key() - newYear <= lastIndex; ++it)
        closed.insert(it.key() - newYear);
    YearDays working;
    for (auto it = std::lower_bound(workingDays.begin(), workingDays.end(), newYear);
         it != workingDays.end() && *it - newYear <= lastIndex; ++it)
        working.insert(*it - newYear);

    YearDays open = openWeekdays[civil::dayOfWeek(newYear)];
    // The tables cover 366 days, so a common year has one too many.
    if (lastIndex == 364)
        open.remove(365); // 1 January of the next year
    // Working days are passed apart from the closed ones because they have to end up open even on
    // a closed weekday, which the open set lacks.
    return open.without(closed, working);
}

} // namespace kz
