#pragma once

#include "kzDateTime.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QDateTime>

namespace kz {

// Every function of this header may be called from any thread.

// A TDateTime and a QDateTime name the same date and time when the QDateTime's date() and
// time() show it: both ways the date and time are local, and no time zone shifts them.

// The date and time the value names by the decoding rule (to the nearest millisecond,
// halves to even), in Qt::LocalTime. An invalid QDateTime for a value that is not finite
// or whose day lies outside 0001-01-01 ... 9999-12-31. Where the local clock skips that
// time (the hour that daylight saving time leaves out), the result is invalid, on every Qt
// version, but its date() and time() still show the value and FromQDateTime gives the value
// back: the value is a reading of the clock, which no conversion moves.
KZCALENDAR_EXPORT QDateTime ToQDateTime(TDateTime DateTime);

// The date and the time of day that ToQDateTime's result shows, without the local time it
// builds (a call of the C library's mktime, two since Qt 6.7); invalid where it is invalid
// for want of a date.
KZCALENDAR_EXPORT QDate ToQDate(TDateTime DateTime);
KZCALENDAR_EXPORT QTime ToQTime(TDateTime DateTime);

// The value of the date and time that DateTime shows, to the millisecond, whether it is
// local, UTC or in another zone: a UTC 23:30 gives 23:30 of its own day. The time of day is added to the day number,
// or subtracted before day 0, so that the value decodes to the same fields. NaN for a
// QDateTime without a date (a default-constructed one) and for a date outside
// 0001-01-01 ... 9999-12-31: every routine that decodes raises EConvertError for it, and
// ToQDateTime gives an invalid QDateTime back.
KZCALENDAR_EXPORT TDateTime FromQDateTime(const QDateTime &DateTime);
// The same of a date and a time of day, without a QDateTime.
KZCALENDAR_EXPORT TDateTime FromQDateTime(QDate Date, QTime Time);

} // namespace kz
