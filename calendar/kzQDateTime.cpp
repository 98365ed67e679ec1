#include "kzQDateTime.h"

#include "kzCivil_p.h"
#include "kzDateTimeDecode_p.h"

#include <limits>

namespace kz {

namespace {

// The Julian day of 30 December 1899, day 0.
constexpr qint64 julianDayOfDayZero = 2'415'019;

constexpr double msPerDay = 86'400'000;

} // namespace

QDateTime ToQDateTime(TDateTime DateTime)
{
    const auto decoded = tryDecodeDateTime(DateTime);
    if (!decoded)
        return QDateTime();
    return QDateTime(QDate::fromJulianDay(decoded->day + julianDayOfDayZero),
                     QTime::fromMSecsSinceStartOfDay(decoded->msOfDay), Qt::LocalTime);
}

TDateTime FromQDateTime(const QDateTime &DateTime)
{
    const QDate date = DateTime.date();
    if (!date.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    const qint64 day = date.toJulianDay() - julianDayOfDayZero;
    if (day < civil::firstDayNumber || day > civil::lastDayNumber)
        return std::numeric_limits<double>::quiet_NaN();
    // Before day 0 the time of day counts back from the day, as the decoding reads it.
    const double time = DateTime.time().msecsSinceStartOfDay() / msPerDay;
    return day < 0 ? day - time : day + time;
}

} // namespace kz
