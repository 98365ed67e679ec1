#include "kzBusinessCalendarData_p.h"

#include "kzCivil_p.h"
#include "kzDateEditIsHoliday.h"
#include "kzHolidaysOfYear_p.h"

#include <algorithm>

namespace kz {

namespace {

unsigned monthDayKey(unsigned month, unsigned day)
{
    return 32 * month + day;
}

// The first day on or after month/day in the year, and the last on or before it: they
// differ only for 29 February of a common year, which has neither.
int firstDayOnOrAfter(int year, unsigned month, unsigned day)
{
    const unsigned last = civil::lastDayOfMonth(year, month);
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
    return last < first ? key >= first || key <= last : key >= first && key <= last;
}

void YearlyClosedDays::appendDays(int year, int from, int to, DayList &days) const
{
    const auto append = [&](int first, int last) {
        for (int day = std::max(first, from); day <= std::min(last, to); ++day)
            days.append(day);
    };
    const int first = firstDayOnOrAfter(year, firstMonth, firstDay);
    const int last = lastDayOnOrBefore(year, lastMonth, lastDay);
    if (monthDayKey(lastMonth, lastDay) < monthDayKey(firstMonth, firstDay)) {
        append(civil::dayNumber(year, 1, 1), last);
        append(first, civil::dayNumber(year, 12, 31));
    } else {
        append(first, last);
    }
}

bool BusinessCalendarData::isOpenWeekday(int day) const
{
    return !(closedWeekdays >> civil::dayOfWeek(day) & 1);
}

bool BusinessCalendarData::isWorkingDay(int day) const
{
    return std::binary_search(workingDays.begin(), workingDays.end(), day);
}

bool BusinessCalendarData::isBusinessDay(int day) const
{
    if (isWorkingDay(day))
        return true;
    if (!isOpenWeekday(day) || closedDays.contains(day))
        return false;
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

DayList BusinessCalendarData::closedDaysBetween(int from, int to) const
{
    DayList days;
    const int year = civil::fromDayNumber(from).year;
    if (nationalHolidaysClosed) {
        for (const HolidayOfYear &holiday : holidaysOfYear(year)) {
            if (holiday.day >= from && holiday.day <= to)
                days.append(holiday.day);
        }
    }
    for (const YearlyClosedDays &range : yearlyClosedDays)
        range.appendDays(year, from, to, days);
    for (auto it = closedDays.lowerBound(from); it != closedDays.end() && it.key() <= to; ++it)
        days.append(it.key());

    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    days.erase(std::remove_if(days.begin(), days.end(), [this](int day) { return isWorkingDay(day); }), days.end());
    return days;
}

} // namespace kz
