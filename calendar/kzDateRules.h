#pragma once

#include "kzDateTime.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QDate>

#include <optional>

namespace kz {

// The date rules that every control, view and calendar of the library shares. Every
// function may be called from any thread.

// The window of dates the library takes: 1873-01-01 (BaseDate, Japan's first Gregorian
// day) ... 9999-12-31, as day numbers (TDateTime's days) and as QDates.
inline constexpr qint64 JulianDayOfDayZero = 2'415'019; // 1899-12-30, day 0
inline constexpr int FirstDayNumber = -9'859;
inline constexpr int LastDayNumber = 2'958'465;
inline constexpr int FirstWindowYear = 1873;
inline constexpr int LastWindowYear = 9999;
inline constexpr QDate FirstWindowDate = QDate::fromJulianDay(FirstDayNumber + JulianDayOfDayZero);
inline constexpr QDate LastWindowDate = QDate::fromJulianDay(LastDayNumber + JulianDayOfDayZero);
static_assert(BaseDate == FirstDayNumber);

constexpr bool IsInDateWindow(QDate date)
{
    return date.isValid() && date >= FirstWindowDate && date <= LastWindowDate;
}

// The day number of a date and the date of a day number, for every date QDate has.
constexpr qint64 DayNumberOf(QDate date)
{
    return date.toJulianDay() - JulianDayOfDayZero;
}
constexpr QDate DateOfDayNumber(qint64 day)
{
    return QDate::fromJulianDay(day + JulianDayOfDayZero);
}

// The day of a value, its integral part cut toward zero, when it lies in the window; none
// for a value that is not finite or names a day outside.
KZCALENDAR_EXPORT std::optional<QDate> DateInWindow(TDateTime value);

// A range of dates within the window, with QDateTimeEdit's rules: a limit that is invalid
// or outside the window is ignored, a minimum above the maximum moves the maximum to it and
// a maximum below the minimum moves the minimum. The whole window by default.
class KZCALENDAR_EXPORT DateRange
{
public:
    DateRange() = default;

    QDate minimum() const { return m_minimum; }
    QDate maximum() const { return m_maximum; }

    // Each tells whether the range changed.
    bool setMinimum(QDate date);
    bool setMaximum(QDate date);
    bool setRange(QDate minimum, QDate maximum);
    void clearMinimum() { setMinimum(FirstWindowDate); }
    void clearMaximum() { setMaximum(LastWindowDate); }

    bool hasMinimum() const { return m_minimum != FirstWindowDate; }
    bool hasMaximum() const { return m_maximum != LastWindowDate; }
    bool contains(QDate date) const { return date.isValid() && date >= m_minimum && date <= m_maximum; }
    // The date moved into the range; invalid for an invalid date.
    QDate bounded(QDate date) const;

    bool operator==(const DateRange &other) const
    {
        return m_minimum == other.m_minimum && m_maximum == other.m_maximum;
    }
    bool operator!=(const DateRange &other) const { return !(*this == other); }

private:
    QDate m_minimum = FirstWindowDate;
    QDate m_maximum = LastWindowDate;
};

} // namespace kz
