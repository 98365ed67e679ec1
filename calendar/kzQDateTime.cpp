#include "kzQDateTime.h"

#include "kzCivil_p.h"
#include "kzDateRules.h"
#include "kzDateTimeDecode_p.h"

#include <QTimeZone>

#include <limits>

namespace kz {

namespace {

constexpr double msPerDay = 86'400'000;

} // namespace

QDate ToQDate(TDateTime DateTime)
{
    const auto decoded = tryDecodeDateTime(DateTime);
    return decoded ? DateOfDayNumber(decoded->day) : QDate();
}

QTime ToQTime(TDateTime DateTime)
{
    const auto decoded = tryDecodeDateTime(DateTime);
    return decoded ? QTime::fromMSecsSinceStartOfDay(decoded->msOfDay) : QTime();
}

QDateTime ToQDateTime(TDateTime DateTime)
{
    const QDate date = ToQDate(DateTime);
    if (!date.isValid())
        return QDateTime();
    const QTime time = ToQTime(DateTime);
    const QDateTime local(date, time);
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // Qt moves a time the clock skips past the gap; rejected, it keeps its date and time, as
    // before 6.7.
    if (local.time() != time || local.date() != date)
        return QDateTime(date, time, QTimeZone::LocalTime, QDateTime::TransitionResolution::Reject);
#endif
    return local;
}

TDateTime FromQDateTime(const QDateTime &DateTime)
{
    return FromQDateTime(DateTime.date(), DateTime.time());
}

TDateTime FromQDateTime(QDate Date, QTime Time)
{
    if (!Date.isValid())
        return std::numeric_limits<double>::quiet_NaN();
    const qint64 day = DayNumberOf(Date);
    if (day < civil::firstDayNumber || day > civil::lastDayNumber)
        return std::numeric_limits<double>::quiet_NaN();
    // Before day 0 the time of day counts back from the day, as the decoding reads it.
    const double time = Time.msecsSinceStartOfDay() / msPerDay;
    return day < 0 ? day - time : day + time;
}

} // namespace kz
