#include "kzDateEditYearGrid_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzEraList.h>

#include <algorithm>

namespace kz {

namespace {

constexpr int yearsBeforeValue = 5; // the value's year in the second row

} // namespace

TkzDateEditYearGrid::TkzDateEditYearGrid(QWidget *parent)
    : TkzDateEditCellGrid(parent)
{
    setObjectName(QStringLiteral("yearGrid"));
}

// With Gengo, the part of the year that the day's era holds.
TkzDateEditCellGrid::Cell TkzDateEditYearGrid::CellOf(QDate day) const
{
    QDate first(day.year(), 1, 1), last(day.year(), 12, 31);
    const TEra *era = Gengo() ? EraOfDate(static_cast<TDateTime>(DayNumberOf(day))) : nullptr;
    if (!era) {
        const QString year = QString::number(day.year());
        return {std::max(first, FirstWindowDate), last, year, year + u'年'};
    }
    first = std::max(first, DateOfDayNumber(qint64(era->FirstDay)));
    for (const TEra &next : EraList()) {
        const QDate nextFirst = DateOfDayNumber(qint64(next.FirstDay));
        if (nextFirst > day && nextFirst <= last)
            last = nextFirst.addDays(-1);
    }
    const QString text = era->Name + EraYearNumber(EraYearOf(*era, day.year()), Gannen());
    return {std::max(first, FirstWindowDate), last, text, text + u'年'};
}

// A full page at the window's end too.
QDate TkzDateEditYearGrid::PageStart(QDate value) const
{
    return QDate(std::clamp(value.year() - yearsBeforeValue, FirstWindowYear, LastWindowYear - CellCount + 1), 1, 1);
}

QString TkzDateEditYearGrid::PageCaption() const
{
    if (Page().isEmpty())
        return {};
    return Page().first().name + u'〜' + Page().last().name;
}

} // namespace kz
