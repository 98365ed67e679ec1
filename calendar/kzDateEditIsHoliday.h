#pragma once

#include "kzDateTime.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QString>

namespace kz {

// Every function of this header may be called from any thread.

// Whether Date is a public holiday in Japan: a national holiday (from the holiday law of
// 20 July 1948 on), a one-off ceremonial day, a substitute holiday (振替休日) or a
// citizens' holiday (国民の休日). Name is emptied first and receives the holiday's name
// when the result is true. In the years of a holiday file loaded with LoadNationalHolidays
// (kzNationalHolidays.h), the file's days are the holidays instead.
//
// Callers pass whole days: holidays that move (an n-th Monday, an equinox) are compared
// with the whole value, so a value with a time of day never matches them. Every date from
// 0001-01-01 to 9999-12-31 gets an answer; any other value raises EConvertError.
KZCALENDAR_EXPORT bool IsHoliday(TDateTime Date, QString &Name);

} // namespace kz
