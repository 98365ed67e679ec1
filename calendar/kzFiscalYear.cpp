#include "kzFiscalYear.h"

#include "kzDateRules.h"
#include "kzEraList_p.h"

#include <QtGlobal>

namespace kz {

namespace {

bool isQuarter(int quarter)
{
    return quarter >= 1 && quarter <= 4;
}

} // namespace

FiscalYear::FiscalYear(int startMonth) : m_startMonth(startMonth)
{
    if (startMonth < 1 || startMonth > 12) {
        qWarning("kz::FiscalYear: the start month %d is not 1 ... 12; April is taken", startMonth);
        m_startMonth = 4;
    }
}

int FiscalYear::yearOf(QDate date) const
{
    if (!date.isValid())
        return 0;
    return date.month() >= m_startMonth ? date.year() : date.year() - 1;
}

QDate FiscalYear::firstDay(int year) const
{
    return QDate(year, m_startMonth, 1);
}

QDate FiscalYear::lastDay(int year) const
{
    const QDate first = firstDay(year);
    return first.isValid() ? first.addYears(1).addDays(-1) : QDate();
}

int FiscalYear::quarterOf(QDate date) const
{
    return date.isValid() ? monthsIntoYear(date) / 3 + 1 : 0;
}

int FiscalYear::halfOf(QDate date) const
{
    return date.isValid() ? monthsIntoYear(date) / 6 + 1 : 0;
}

QDate FiscalYear::firstDayOfQuarter(int year, int quarter) const
{
    const QDate first = firstDay(year);
    return first.isValid() && isQuarter(quarter) ? first.addMonths(3 * (quarter - 1)) : QDate();
}

QDate FiscalYear::lastDayOfQuarter(int year, int quarter) const
{
    const QDate first = firstDayOfQuarter(year, quarter);
    return first.isValid() ? first.addMonths(3).addDays(-1) : QDate();
}

QString FiscalYear::name(int year, const QList<TEra> &eras, bool gannen) const
{
    const QDate first = firstDay(year);
    if (!first.isValid())
        return QString();
    // The last day of the year's second month: an era that begins by then names the year.
    const QDate secondMonthEnd = first.addMonths(2).addDays(-1);
    const TEra *era = eraOfDay(eras, static_cast<int>(DayNumberOf(secondMonthEnd)));
    if (!era)
        return QString::number(year) + QStringLiteral("年度");
    // An era that begins in the next Gregorian year (a fiscal year from November or December)
    // still names the fiscal year its first.
    const int eraYear = qMax(1, EraYearOf(*era, year));
    return era->Name + EraYearNumber(eraYear, gannen) + QStringLiteral("年度");
}

} // namespace kz
