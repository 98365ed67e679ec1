#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QString>
#include <QVarLengthArray>

namespace kz {

// A day that IsHoliday calls a holiday: its day number and its name.
struct HolidayOfYear
{
    int day;
    QString name;
};

using HolidaysOfYear = QVarLengthArray<HolidayOfYear, 32>;

// Every day of the year that IsHoliday calls a holiday, with the name it gives, in order of
// date: from a loaded holiday file for the years it covers, else by the rules. Empty for a
// year outside 1 ... 9999. May be called from any thread.
KZCALENDAR_EXPORT HolidaysOfYear holidaysOfYear(int year);

// The same by the rules alone, whatever is loaded. Asks the rules only on the days where a
// holiday can fall, so a year costs about as much as 20 days asked one by one.
HolidaysOfYear holidaysOfYearByTheRules(int year);

} // namespace kz
