#pragma once

#include "kzBusinessCalendar.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QByteArray>
#include <QDate>
#include <QString>

namespace kz {

// A business calendar as a JSON file, UTF-8:
//
//   {
//     "format": "kzDateEdit business calendar",
//     "version": 1,
//     "closedWeekdays": [6, 7],                  1 = Monday ... 7 = Sunday
//     "nationalHolidaysClosed": true,
//     "yearlyClosedRanges": [{"first": "12-29", "last": "01-03", "name": "年末年始"}],
//     "closedDays": [{"date": "2025-06-03", "name": "創立記念日"}],
//     "closedSpans": [{"first": "2025-08-13", "last": "2025-08-16", "name": "夏季休業"}],
//     "workingDays": ["2025-11-03"]
//   }
//
// Every member is required; a name may be empty; dates are ISO 8601 within 1873-01-01 ...
// 9999-12-31. A reader of version 1 refuses a file of a later version, and any member it
// does not know.
KZCALENDAR_EXPORT QByteArray BusinessCalendarToJson(const BusinessCalendar &calendar);

// What a read gave, or why it took nothing.
struct BusinessCalendarRead
{
    BusinessCalendar calendar; // the default calendar after an error
    // Why the file was refused, in Japanese, to be shown as it is; empty when it was taken.
    QString errorString;

    bool isValid() const { return errorString.isEmpty(); }
};

// The whole file or nothing: the first fault found refuses it.
KZCALENDAR_EXPORT BusinessCalendarRead BusinessCalendarFromJson(const QByteArray &json);

// The closed days from first to last in the form of the official holiday list (see
// LoadNationalHolidays), UTF-8 with LF: the header line, then a row a day, yyyy/M/d and
// the day's name, or 休業日 for a day without one.
KZCALENDAR_EXPORT QByteArray BusinessCalendarClosedDaysCsv(const BusinessCalendar &calendar, QDate first, QDate last);

} // namespace kz
