#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QtGlobal>

namespace kz {

// Every function of this header may be called from any thread.

// A date and time: the integral part counts days from 30 December 1899 (day 0) in the
// proleptic Gregorian calendar, the fraction is the time of day. A negative value names
// its day by the integral part cut toward zero and its time by the absolute fraction,
// so -1.25 is 29 December 1899 06:00.
//
// Decoding takes value x 86 400 000 to the nearest millisecond (halves to even). Every
// routine below that decodes raises EConvertError for a value that is not finite or
// whose day lies outside 0001-01-01 ... 9999-12-31.
using TDateTime = double;

// 1 January 1873, the earliest date the date edit accepts.
inline constexpr TDateTime BaseDate = -9859;

// Raises EConvertError unless the year is 1-9999, the month 1-12 and the day within that month.
KZCALENDAR_EXPORT TDateTime EncodeDate(quint16 Year, quint16 Month, quint16 Day);

// The time-of-day fraction in [0, 1). Raises EConvertError for an hour >= 24, a minute or
// second >= 60 or a millisecond >= 1000.
KZCALENDAR_EXPORT TDateTime EncodeTime(quint16 Hour, quint16 Min, quint16 Sec, quint16 MSec);

// The number of days of the month (1-12) in the year; leap years are those divisible by 4
// and not by 100, and those divisible by 400.
KZCALENDAR_EXPORT int DaysInAMonth(int Year, int Month);

KZCALENDAR_EXPORT void DecodeDate(TDateTime DateTime, quint16 &Year, quint16 &Month, quint16 &Day);
KZCALENDAR_EXPORT void DecodeTime(TDateTime DateTime, quint16 &Hour, quint16 &Min, quint16 &Sec,
                                  quint16 &MSec);

// 1 = Sunday, 2 = Monday, ..., 7 = Saturday.
KZCALENDAR_EXPORT int DayOfWeek(TDateTime DateTime);

// The local date and time of the system clock, with milliseconds.
KZCALENDAR_EXPORT TDateTime Now();

// The value minus its integral part cut toward zero; it has the sign of the value.
KZCALENDAR_EXPORT double Frac(double X);

// The integral part cut toward zero. Raises EConvertError when it does not fit in 64 bits.
KZCALENDAR_EXPORT qint64 Trunc(double X);

// The largest integer not above the value. Raises EConvertError when it does not fit in 32 bits.
KZCALENDAR_EXPORT int Floor(double X);

} // namespace kz
