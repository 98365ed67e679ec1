#pragma once

#include <QList>
#include <QMap>
#include <QSharedData>
#include <QString>
#include <QVarLengthArray>

namespace kz {

// Day numbers.
using DayList = QVarLengthArray<int, 64>;

// The days from one month and day to another in every year; see addYearlyClosedDays.
struct YearlyClosedDays
{
    int firstMonth, firstDay, lastMonth, lastDay;
    QString name;

    // Whether the month and day fall in the range.
    bool contains(unsigned month, unsigned day) const;
    // Appends the day numbers of the range in the year that lie in [from, to].
    void appendDays(int year, int from, int to, DayList &days) const;
};

class BusinessCalendarData : public QSharedData
{
public:
    // Bit w is set when weekday w (1 = Sunday ... 7 = Saturday) is closed.
    unsigned closedWeekdays = 1u << 7 | 1u << 1;
    bool nationalHolidaysClosed = true;
    QMap<int, QString> closedDays; // day number: name
    QList<YearlyClosedDays> yearlyClosedDays;
    QList<int> workingDays; // ascending

    bool isOpenWeekday(int day) const;
    bool isWorkingDay(int day) const;
    bool isBusinessDay(int day) const;

    // The days of [from, to], within one year, closed for another reason than their
    // weekday and not working days: ascending, each once.
    DayList closedDaysBetween(int from, int to) const;
};

} // namespace kz
