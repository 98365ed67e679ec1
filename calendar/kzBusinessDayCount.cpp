/*
 * Counts and finds business days by splitting the way into calendar years and asking each year's
 * set of days, indexed from 0 for 1 January.
 */
#include "kzBusinessDayCount_p.h"

#include "kzBusinessCalendarData_p.h"

#include <algorithm>

namespace kz {

int countBusinessDays(const BusinessCalendarData &calendar, int first, int last)
{
    int count = 0;
    for (int from = first; from <= last;) {
        const int year = civil::fromDayNumber(from).year;
        const int newYear = civil::dayNumber(year, 1, 1);
        // Cuts the stretch at 31 December, so both indices below stay within one year's set.
        const int to = std::min(last, civil::dayNumber(year, 12, 31));
        count += calendar.businessDaysOfYear(year).count(from - newYear, to - newYear);
        from = to + 1;
    }
    return count;
}

std::optional<int> nthBusinessDay(const BusinessCalendarData &calendar, int start, qint64 n, int step)
{
    for (int day = start; day >= FirstDayNumber && day <= LastDayNumber;) {
        const int year = civil::fromDayNumber(day).year;
        const int newYear = civil::dayNumber(year, 1, 1);
        const YearDays business = calendar.businessDaysOfYear(year);
        const int index = day - newYear; // [0, 365]
        if (const int found = business.nth(index, n, step); found >= 0)
            return newYear + found;
        // Takes off the days this year supplied: with n = 5 and 3 found, the neighbouring year is
        // searched for the 2nd.
        n -= step > 0 ? business.count(index, 365) : business.count(0, index);
        day = step > 0 ? civil::dayNumber(year + 1, 1, 1) : newYear - 1;
    }
    return std::nullopt;
}

} // namespace kz
