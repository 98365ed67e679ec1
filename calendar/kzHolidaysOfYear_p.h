#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QStringView>
#include <QVarLengthArray>

namespace kz {

// A day that IsHoliday calls a holiday: its day number and its name.
struct HolidayOfYear
{
    int day;
    QStringView name; // a literal of the holiday rules, valid for the program's life
};

using HolidaysOfYear = QVarLengthArray<HolidayOfYear, 32>;

// Every day of the year that IsHoliday calls a holiday, with the name it gives, in order of
// date. Asks the rules only on the days where a holiday can fall, so a year costs about as
// much as 20 days asked one by one. Empty for a year outside 1 ... 9999. May be called from
// any thread.
KZCALENDAR_EXPORT HolidaysOfYear holidaysOfYear(int year);

} // namespace kz
