/*
 * Turns a preset into its first and last day by date arithmetic on the day passed in, with no
 * clock read here.
 */
#include "kzPeriodPresets.h"

namespace kz {

namespace {

DatePeriod monthOf(QDate day)
{
    const QDate first(day.year(), day.month(), 1);
    return {first, first.addDays(first.daysInMonth() - 1)};
}

} // namespace

DatePeriod PresetPeriod(PeriodPreset preset, QDate today, int firstWeekday, FiscalYear fiscalYear)
{
    if (!today.isValid())
        return {};
    switch (preset) {
    case PeriodPreset::Today:
        return {today, today};
    case PeriodPreset::ThisWeek: {
        if (firstWeekday < 0 || firstWeekday > 6)
            firstWeekday = 0;
        const int weekday = today.dayOfWeek() % 7; // Qt counts 1 = Monday ... 7 = Sunday
        // The + 7 keeps the remainder from going negative: a Sunday (0) in a week from Monday (1)
        // goes back (0 - 1 + 7) % 7 = 6 days.
        const QDate first = today.addDays(-((weekday - firstWeekday + 7) % 7));
        return {first, first.addDays(6)};
    }
    case PeriodPreset::ThisMonth:
        return monthOf(today);
    case PeriodPreset::LastMonth:
        // addMonths cuts the day to the shorter month, so 31 March gives the end of February and
        // not a day in March.
        return monthOf(today.addMonths(-1));
    case PeriodPreset::ThisFiscalYear:
    case PeriodPreset::LastFiscalYear: {
        const int year = fiscalYear.yearOf(today) - (preset == PeriodPreset::LastFiscalYear ? 1 : 0);
        return {fiscalYear.firstDay(year), fiscalYear.lastDay(year)};
    }
    case PeriodPreset::ThisYear:
    case PeriodPreset::LastYear: {
        const int year = today.year() - (preset == PeriodPreset::LastYear ? 1 : 0);
        return {QDate(year, 1, 1), QDate(year, 12, 31)};
    }
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace kz
