#pragma once

#include "kzDateTime.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QList>
#include <QString>

namespace kz {

struct TEra
{
    QString Name;       // as the era combo box lists it and "ggg" gives it
    int FirstYear = 0;  // the Gregorian year in which the era begins
    TDateTime FirstDay = 0; // the day the era begins, as the locale gives it
};

inline constexpr int MaxEraCount = 7;

// The eras of the era calendar of the user's LC_TIME locale, oldest first, at most
// MaxEraCount of them. Read once, at the first call, and never changed afterwards.
// Empty for a locale without era data.
KZCALENDAR_EXPORT const QList<TEra> &EraList();

// The era a date falls in: the one whose first day is the latest not after the date's day.
// nullptr before the first era, or with an empty list.
KZCALENDAR_EXPORT const TEra *EraOfDate(TDateTime Date);

// A date as the era calendar counts it: the era's name ("ggg") and the year within the era
// ("e"). Before the first era, or with an empty list, the name is empty and the year is the
// Gregorian year. Raises EConvertError for a value that cannot be decoded.
struct TEraDate
{
    QString Name;
    int Year = 0;
};
KZCALENDAR_EXPORT TEraDate EraDateOf(TDateTime Date);

} // namespace kz
