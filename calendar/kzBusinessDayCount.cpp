#include "kzBusinessDayCount_p.h"

#include "kzBusinessCalendarData_p.h"
#include "kzCivil_p.h"

#include <algorithm>
#include <bit>

namespace kz {

namespace {

// The range begins and ends with whole years.
constexpr int firstDay = civil::dayNumber(1873, 1, 1);
constexpr int lastDay = civil::lastDayNumber;

// The days of [first, last] whose weekday is open, counted by whole weeks.
int openWeekdays(const BusinessCalendarData &calendar, int first, int last)
{
    const int days = last - first + 1;           // [1, 366]
    const int openPerWeek = 7 - std::popcount(calendar.closedWeekdays); // [0, 7]
    int count = days / 7 * openPerWeek;
    for (int day = last - days % 7 + 1; day <= last; ++day)
        count += calendar.isOpenWeekday(day);
    return count;
}

// The business days of [first, last], within one year whose otherwise closed days are closed.
int countInYear(const BusinessCalendarData &calendar, const DayList &closed, int first, int last)
{
    int count = openWeekdays(calendar, first, last);
    for (const int day : closed)
        count -= calendar.isOpenWeekday(day);
    const auto &working = calendar.workingDays;
    for (auto it = std::lower_bound(working.begin(), working.end(), first); it != working.end() && *it <= last; ++it)
        count += !calendar.isOpenWeekday(*it);
    return count;
}

bool isOpenIn(const BusinessCalendarData &calendar, const DayList &closed, int day)
{
    return calendar.isWorkingDay(day)
        || (calendar.isOpenWeekday(day) && !std::binary_search(closed.begin(), closed.end(), day));
}

} // namespace

int countBusinessDays(const BusinessCalendarData &calendar, int first, int last)
{
    int count = 0;
    for (int from = first; from <= last;) {
        const int to = std::min(last, civil::dayNumber(civil::fromDayNumber(from).year, 12, 31));
        count += countInYear(calendar, calendar.closedDaysBetween(from, to), from, to);
        from = to + 1;
    }
    return count;
}

std::optional<int> nthBusinessDay(const BusinessCalendarData &calendar, int start, qint64 n, int step)
{
    for (int day = start; day >= firstDay && day <= lastDay;) {
        const int year = civil::fromDayNumber(day).year;
        const int end = step > 0 ? civil::dayNumber(year, 12, 31) : civil::dayNumber(year, 1, 1);
        const int from = std::min(day, end);
        const int to = std::max(day, end);
        const DayList closed = calendar.closedDaysBetween(from, to);
        const int count = countInYear(calendar, closed, from, to);
        if (count < n) {
            n -= count;
            day = end + step;
            continue;
        }
        for (;; day += step) {
            if (isOpenIn(calendar, closed, day) && --n == 0)
                return day;
        }
    }
    return std::nullopt;
}

} // namespace kz
