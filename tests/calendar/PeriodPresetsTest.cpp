/*
 * Checks the start and end dates that each preset gives for a fixed today, a first weekday and a
 * fiscal year's first month. Today is passed in rather than read from the clock, so the rows can
 * sit exactly on changes of month, year, era and fiscal year.
 */
#include <kzDateEdit/calendar/kzPeriodPresets.h>

#include "kzQStringPrinter.h"

#include <gtest/gtest.h>

using namespace kz;

namespace {

// Text that is no ISO date gives an invalid QDate, which would equal an invalid result, so rows
// need real dates.
QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

} // namespace

TEST(PeriodPresets, EachPresetOnFixedTodays)
{
    using P = PeriodPreset;
    // Both ends belong to the period, and a current period runs to its full end, past today. With
    // an April start, 2025-03-31 is still in the year begun on 2024-04-01, so the last fiscal year
    // starts on 2023-04-01. Weekdays count from 0 for Sunday: with weeks from Monday (1), Sunday
    // 2025-01-05 goes back six days to 2024-12-30.
    const struct
    {
        P preset;
        const char *today;
        int firstWeekday, fiscalStart;
        const char *start, *end;
    } rows[] = {
        // The fiscal year changes on 1 April.
        {P::ThisFiscalYear, "2025-03-31", 0, 4, "2024-04-01", "2025-03-31"},
        {P::ThisFiscalYear, "2025-04-01", 0, 4, "2025-04-01", "2026-03-31"},
        {P::LastFiscalYear, "2025-03-31", 0, 4, "2023-04-01", "2024-03-31"},
        {P::LastFiscalYear, "2025-04-01", 0, 4, "2024-04-01", "2025-03-31"},
        // Fiscal years that are calendar years.
        {P::ThisFiscalYear, "2025-03-31", 0, 1, "2025-01-01", "2025-12-31"},
        {P::LastFiscalYear, "2025-01-01", 0, 1, "2024-01-01", "2024-12-31"},
        {P::ThisFiscalYear, "2024-10-01", 0, 10, "2024-10-01", "2025-09-30"},
        // The year changes: last month of January is December.
        {P::LastMonth, "2025-01-15", 0, 4, "2024-12-01", "2024-12-31"},
        {P::ThisMonth, "2024-02-29", 0, 4, "2024-02-01", "2024-02-29"},
        {P::LastMonth, "2024-03-31", 0, 4, "2024-02-01", "2024-02-29"},
        // The era changes: 平成31年4月30日 and 令和元年5月1日.
        {P::Today, "2019-04-30", 0, 4, "2019-04-30", "2019-04-30"},
        {P::ThisMonth, "2019-04-30", 0, 4, "2019-04-01", "2019-04-30"},
        {P::ThisMonth, "2019-05-01", 0, 4, "2019-05-01", "2019-05-31"},
        {P::LastMonth, "2019-05-01", 0, 4, "2019-04-01", "2019-04-30"},
        {P::ThisFiscalYear, "2019-04-30", 0, 4, "2019-04-01", "2020-03-31"},
        {P::ThisFiscalYear, "2019-05-01", 0, 4, "2019-04-01", "2020-03-31"},
        {P::ThisWeek, "2019-05-01", 0, 4, "2019-04-28", "2019-05-04"},
        // Calendar years, whatever the fiscal year.
        {P::ThisYear, "2025-03-31", 0, 4, "2025-01-01", "2025-12-31"},
        {P::LastYear, "2025-01-01", 0, 4, "2024-01-01", "2024-12-31"},
        // Weeks from Sunday and from Monday, today on either end of its week.
        {P::ThisWeek, "2025-01-05", 0, 4, "2025-01-05", "2025-01-11"}, // a Sunday
        {P::ThisWeek, "2025-01-05", 1, 4, "2024-12-30", "2025-01-05"},
        {P::ThisWeek, "2025-01-06", 1, 4, "2025-01-06", "2025-01-12"}, // a Monday
        {P::ThisWeek, "2025-01-11", 0, 4, "2025-01-05", "2025-01-11"}, // a Saturday
        {P::ThisWeek, "2025-01-11", 6, 4, "2025-01-11", "2025-01-17"},
        {P::ThisWeek, "2025-01-11", 9, 4, "2025-01-05", "2025-01-11"}, // no such weekday: Sunday
    };
    for (const auto &row : rows) {
        // Every preset gets both settings, so the month and calendar year rows also show that an
        // April fiscal start does not shift them.
        const DatePeriod period = PresetPeriod(row.preset, day(row.today), row.firstWeekday, FiscalYear(row.fiscalStart));
        EXPECT_EQ(period.start, day(row.start)) << int(row.preset) << ' ' << row.today << ' ' << row.firstWeekday;
        EXPECT_EQ(period.end, day(row.end)) << int(row.preset) << ' ' << row.today << ' ' << row.firstWeekday;
    }
}

TEST(PeriodPresets, AnInvalidTodayGivesNoPeriod)
{
    // A single day, a week and a fiscal year stand for the different ways a period is derived from
    // today; with a null date both ends must be invalid, not just one.
    for (const PeriodPreset preset : {PeriodPreset::Today, PeriodPreset::ThisWeek, PeriodPreset::LastFiscalYear}) {
        const DatePeriod period = PresetPeriod(preset, QDate(), 0, FiscalYear());
        EXPECT_FALSE(period.start.isValid());
        EXPECT_FALSE(period.end.isValid());
    }
}
