#pragma once

#include "kzYearDays_p.h"

#include <QList>
#include <QMap>
#include <QSharedData>
#include <QString>

#include <array>

namespace kz {

// The days from one month and day to another in every year; see addYearlyClosedDays.
struct YearlyClosedDays
{
    int firstMonth, firstDay, lastMonth, lastDay;
    QString name;

    friend bool operator==(const YearlyClosedDays &, const YearlyClosedDays &) = default;
    // Whether the month and day fall in the range.
    bool contains(unsigned month, unsigned day) const;
    // Inserts the range's days of the year.
    void insertInto(int year, YearDays &days) const;
};

// The days first ... last, by day number.
struct ClosedSpanDays
{
    int first, last;
    QString name;

    bool contains(int day) const { return day >= first && day <= last; }
    friend bool operator==(const ClosedSpanDays &, const ClosedSpanDays &) = default;
};

class BusinessCalendarData : public QSharedData
{
public:
    BusinessCalendarData();

    // Bit w is set when weekday w (1 = Sunday ... 7 = Saturday) is closed.
    unsigned closedWeekdays() const { return closedWeekdayBits; }
    void setClosedWeekdays(unsigned bits);

    bool nationalHolidaysClosed = true;
    QMap<int, QString> closedDays; // day number: name
    QList<ClosedSpanDays> closedSpans; // in order of first, then last
    QList<YearlyClosedDays> yearlyClosedDays;
    QList<int> workingDays; // ascending

    bool isOpenWeekday(int day) const;
    bool isWorkingDay(int day) const;
    bool isBusinessDay(int day) const;

    // The business days of the year (1873 ... 9999).
    YearDays businessDaysOfYear(int year) const;

private:
    unsigned closedWeekdayBits = 0;
    // The days of 366 whose weekday is open, at the index of the weekday of 1 January
    // (1 = Sunday ... 7 = Saturday), made when the closed weekdays are set.
    std::array<YearDays, 8> openWeekdays;
};

} // namespace kz
