#pragma once

#include "kzEraList.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QDate>
#include <QList>
#include <QString>

namespace kz {

// A fiscal year (年度) that starts on the first day of a month: with April, 2024年度 runs from
// 2024-04-01 to 2025-03-31. A fiscal year is named by the Gregorian year in which it starts.
// Quarters (四半期) and halves (上期 1, 下期 2) count from the start month.
//
// A value type; every function may be called from any thread. An invalid date gives 0, and
// a year or quarter that has no such days gives an invalid QDate.
class KZCALENDAR_EXPORT FiscalYear
{
public:
    // A start month outside 1 ... 12 is taken as April, with a warning.
    explicit FiscalYear(int startMonth = 4);

    int startMonth() const { return m_startMonth; }

    int yearOf(QDate date) const;
    QDate firstDay(int year) const;
    QDate lastDay(int year) const;

    int quarterOf(QDate date) const;
    int halfOf(QDate date) const;
    QDate firstDayOfQuarter(int year, int quarter) const;
    QDate lastDayOfQuarter(int year, int quarter) const;

    // The fiscal year as Japanese accounts write it: "令和6年度", or "2024年度" with an empty
    // list and before the list's first era; year 1 of an era as "元年度" with gannen. The
    // era is the one in force on the year's first day, or one that began in its first two
    // months (so that 2019年度 with April is 令和元年度, not 平成31年度). Empty for a year
    // that has no first day.
    QString name(int year, const QList<TEra> &eras = EraList(), bool gannen = false) const;

private:
    // Months since the start month, 0 ... 11.
    int monthsIntoYear(QDate date) const { return (date.month() - m_startMonth + 12) % 12; }

    int m_startMonth;
};

inline bool operator==(FiscalYear a, FiscalYear b)
{
    return a.startMonth() == b.startMonth();
}
inline bool operator!=(FiscalYear a, FiscalYear b)
{
    return !(a == b);
}

} // namespace kz
