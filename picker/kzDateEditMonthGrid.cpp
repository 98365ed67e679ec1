/*
 * Supplies a cell grid with months, on pages that start with the first month of a fiscal year. The
 * base class holds the page and the current cell; the overrides turn a day into its page start,
 * its month's cell and the caption.
 */
#include "kzDateEditMonthGrid_p.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFiscalYear.h>
#include <kzDateEdit/calendar/kzDateRules.h>

namespace kz {

TkzDateEditMonthGrid::TkzDateEditMonthGrid(QWidget *parent)
    : TkzDateEditCellGrid(parent)
{
    setObjectName(QStringLiteral("monthGrid"));
}

void TkzDateEditMonthGrid::SetFiscalYearStartMonth(int month)
{
    if (month < 1 || month > 12 || month == m_startMonth)
        return;
    // Read before the start month changes, then set again so that the page is laid out anew around
    // the same month.
    const QDate current = Page().isEmpty() ? QDate() : Page()[Current()].first;
    m_startMonth = month;
    if (current.isValid())
        SetValue(current);
}

// A month's year is the year of its first day, the day the fields keep in a year-month layout.
QString TkzDateEditMonthGrid::YearText(QDate day) const
{
    if (Gengo())
        return EraYearText(static_cast<TDateTime>(DayNumberOf(day)), Gannen());
    return QString::number(day.year()) + u'年';
}

TkzDateEditCellGrid::Cell TkzDateEditMonthGrid::CellOf(QDate day) const
{
    const QDate first(day.year(), day.month(), 1);
    const QString month = QString::number(day.month()) + u'月';
    // The month of the window's first date starts at that date, not on the 1st.
    return {std::max(first, FirstWindowDate), first.addMonths(1).addDays(-1), month, YearText(first) + month};
}

QDate TkzDateEditMonthGrid::PageStart(QDate value) const
{
    const FiscalYear year(m_startMonth);
    return year.firstDay(year.yearOf(value));
}

QString TkzDateEditMonthGrid::PageCaption() const
{
    if (Page().isEmpty())
        return {};
    // The current cell decides here, since the era can change within a calendar year: with Gengo,
    // April 2019 is Heisei and May 2019 Reiwa.
    if (m_startMonth == 1)
        return YearText(Page()[Current()].first);
    const FiscalYear year(m_startMonth);
    return year.name(year.yearOf(Page().first().first), Gengo() ? EraList() : QList<TEra>(), Gannen());
}

} // namespace kz
