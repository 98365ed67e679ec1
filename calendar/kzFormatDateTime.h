#pragma once

#include "kzDateTime.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QString>

namespace kz {

// FormatDateTime may be called from any thread; FormatSettings only from the GUI thread,
// on which the date edit writes it.

// The process-wide format settings. The date edit sets ShortDateFormat to "YYYY/MM/DD"
// when it is first given a parent, and never restores it; other code of the process that
// formats or parses short dates through these settings sees that format.
struct TFormatSettings
{
    QString ShortDateFormat;
};

// Starts with the short date format of the user's locale.
KZCALENDAR_EXPORT TFormatSettings &FormatSettings();

// Formats DateTime by Format. Letters are case-insensitive; every other character is copied:
//   yyyy  the year, four digits          yy   the year, last two digits
//   m     the month, 1-12                mm   two digits
//   d     the day of the month           dd   two digits
//   ggg   the name of the era of the date (also gg; g gives its first character),
//         empty before the first era
//   e     the year within that era       ee   two digits; the Gregorian year outside any era
//   h, hh the hour, 0-23                 n, nn the minute    s, ss the second
//   aaa   the weekday, 土                 aaaa the weekday, 土曜日 (a and aa are copied)
// A longer run of one letter is read as several groups, longest first ("mmm" is "mm" "m").
// Raises EConvertError for a value that cannot be decoded.
KZCALENDAR_EXPORT QString FormatDateTime(const QString &Format, TDateTime DateTime);

} // namespace kz
