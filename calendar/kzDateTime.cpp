/*
 * Converts between TDateTime values and calendar dates and times of day. The routines that take a
 * value apart go through decodeDateTime, which rounds it once to whole milliseconds, so the date,
 * time and weekday of one value agree even where rounding carries it past midnight. EncodeDate and
 * EncodeTime refuse parts out of range instead of carrying them over.
 */
#include "kzDateTime.h"

#include "kzCivil_p.h"
#include "kzDateTimeDecode_p.h"
#include "kzException.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace kz {

namespace {

constexpr qint64 msPerDay = 86'400'000;

QString valueText(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

std::optional<DecodedDateTime> tryDecodeDateTime(TDateTime value) noexcept
{
    // Beyond this the day cannot be in range, and the product below cannot overflow.
    constexpr double limit = 4e6;
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // together with infinities and large values.
    if (!(std::fabs(value) < limit))
        return std::nullopt;

    // Rounding comes before the split into day and time: 1.999999999 gives 172 800 000 ms, which
    // is day 2 at 00:00, not day 1 with a time of 24:00.
    const qint64 count = static_cast<qint64>(std::rint(value * msPerDay));
    const qint64 magnitude = count < 0 ? -count : count;
    // Splitting the magnitude keeps the time positive: -1.25 is -108 000 000 ms, hence day -1 and
    // 21 600 000 ms, 06:00.
    const int day = static_cast<int>(count < 0 ? -(magnitude / msPerDay) : magnitude / msPerDay);
    if (day < civil::firstDayNumber || day > civil::lastDayNumber)
        return std::nullopt;
    return DecodedDateTime{day, static_cast<int>(magnitude % msPerDay)};
}

DecodedDateTime decodeDateTime(TDateTime value)
{
    if (const auto decoded = tryDecodeDateTime(value))
        return *decoded;
    throw EConvertError(QStringLiteral("Invalid date-time value: %1 is not a date from 0001-01-01 to 9999-12-31")
                            .arg(valueText(value)));
}

TDateTime EncodeDate(quint16 Year, quint16 Month, quint16 Day)
{
    // The month is tested before lastDayOfMonth is asked about it.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1
        || Day > civil::lastDayOfMonth(Year, Month)) {
        throw EConvertError(QStringLiteral("Invalid date: year %1, month %2, day %3")
                                .arg(Year).arg(Month).arg(Day));
    }
    return civil::dayNumber(Year, Month, Day);
}

TDateTime EncodeTime(quint16 Hour, quint16 Min, quint16 Sec, quint16 MSec)
{
    if (Hour >= 24 || Min >= 60 || Sec >= 60 || MSec >= 1000) {
        throw EConvertError(QStringLiteral("Invalid time: hour %1, minute %2, second %3, millisecond %4")
                                .arg(Hour).arg(Min).arg(Sec).arg(MSec));
    }
    const qint64 ms = ((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec;
    return static_cast<double>(ms) / msPerDay;
}

int DaysInAMonth(int Year, int Month)
{
    return static_cast<int>(civil::lastDayOfMonth(Year, static_cast<unsigned>(Month)));
}

void DecodeDate(TDateTime DateTime, quint16 &Year, quint16 &Month, quint16 &Day)
{
    const civil::Date date = civil::fromDayNumber(decodeDateTime(DateTime).day);
    Year = static_cast<quint16>(date.year);
    Month = static_cast<quint16>(date.month);
    Day = static_cast<quint16>(date.day);
}

void DecodeTime(TDateTime DateTime, quint16 &Hour, quint16 &Min, quint16 &Sec, quint16 &MSec)
{
    // For example, 45 296 789 ms comes apart as 12:34:56.789.
    const int ms = decodeDateTime(DateTime).msOfDay; // [0, 86 399 999]
    Hour = static_cast<quint16>(ms / 3'600'000);
    Min = static_cast<quint16>(ms / 60'000 % 60);
    Sec = static_cast<quint16>(ms / 1000 % 60);
    MSec = static_cast<quint16>(ms % 1000);
}

int DayOfWeek(TDateTime DateTime)
{
    return civil::dayOfWeek(decodeDateTime(DateTime).day);
}

TDateTime Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    // Date and time come from the one clock reading above, so midnight passing between the two
    // cannot pair the old date with the new time.
    return EncodeDate(date.year(), date.month(), date.day())
        + static_cast<double>(now.time().msecsSinceStartOfDay()) / msPerDay;
}

double Frac(double X)
{
    return X - std::trunc(X);
}

qint64 Trunc(double X)
{
    // 2^63 is exactly representable; every double below it in magnitude fits.
    constexpr double limit = 9223372036854775808.0;
    // The negated test refuses NaN as well, whose cast to an integer would be undefined.
    if (!(std::fabs(X) < limit))
        throw EConvertError(QStringLiteral("Value out of 64-bit range: %1").arg(valueText(X)));
    return static_cast<qint64>(X);
}

int Floor(double X)
{
    const double floored = std::floor(X);
    // The range is tested after flooring, so 2147483647.5 still gives 2147483647; NaN fails both
    // comparisons and raises.
    if (!(floored >= std::numeric_limits<int>::min() && floored <= std::numeric_limits<int>::max()))
        throw EConvertError(QStringLiteral("Value out of 32-bit range: %1").arg(valueText(X)));
    return static_cast<int>(floored);
}

} // namespace kz
