/*
 * Checks GetAge against a table of date pairs, each with its age type and the expected result,
 * years and months. The rows gather around the days where the answer flips: the day before an
 * anniversary, month ends, leap days, and dates before the start or out of range. Type 0 and type
 * 1 often share a pair of dates, so that their difference shows.
 */
#include <kzDateEdit/calendar/kzAge.h>
#include <kzDateEdit/calendar/kzDateTime.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kz;

TEST(Age, Cases)
{
    const auto day = [](quint16 y, quint16 m, quint16 d) { return EncodeDate(y, m, d); };
    // For 15 May 2000 to 14 May 2024, type 0 expects 23 years 11 months and type 1 a full 24
    // years. Rows whose result is false expect 0 for both numbers.
    const struct
    {
        const char *name;
        TDateTime date1, date2;
        int ageType;
        bool result;
        int years, months;
    } rows[] = {
        {"birthday", day(2000, 5, 15), day(2024, 5, 15), 0, true, 24, 0},
        {"day before the birthday", day(2000, 5, 15), day(2024, 5, 14), 0, true, 23, 11},
        {"day before the birthday counts with type 1", day(2000, 5, 15), day(2024, 5, 14), 1, true, 24, 0},
        {"two days before, type 1", day(2000, 5, 15), day(2024, 5, 13), 1, true, 23, 11},
        {"start on the 1st, last day of February", day(2000, 3, 1), day(2024, 2, 29), 0, true, 23, 11},
        {"start on the 1st, last day of February, type 1", day(2000, 3, 1), day(2024, 2, 29), 1, true, 24, 0},
        {"last day of the month with a time of day", day(2000, 3, 1), day(2024, 2, 29) + 0.5, 1, true, 23, 11},
        {"31 December, start on 1 January", day(2000, 1, 1), day(2023, 12, 31), 1, true, 24, 0},
        {"31 December, month difference -12", day(2000, 12, 15), day(2023, 12, 31), 1, true, 23, 0},
        {"into the next year", day(2000, 12, 15), day(2024, 1, 10), 0, true, 23, 0},
        {"from the 31st to a 30-day month", day(2000, 3, 31), day(2024, 4, 30), 0, true, 24, 0},
        {"from the 31st to a 30-day month, type 1", day(2000, 3, 31), day(2024, 4, 30), 1, true, 24, 1},
        {"from the 31st to a leap February, type 1", day(2000, 1, 31), day(2024, 2, 29), 1, true, 24, 1},
        {"born on a leap day", day(2000, 2, 29), day(2023, 2, 28), 0, true, 22, 11},
        {"born on a leap day, type 1", day(2000, 2, 29), day(2023, 2, 28), 1, true, 23, 0},
        {"same day", day(2000, 1, 15), day(2000, 1, 15), 0, true, 0, 0},
        {"the day before the start, type 1", day(2000, 5, 15), day(2000, 5, 14), 1, true, 0, 0},
        {"two days before the start, type 1", day(2000, 5, 15), day(2000, 5, 13), 1, false, 0, 0},
        {"before the start", day(2000, 5, 15), day(2000, 5, 10), 0, false, 0, 0},
        {"years before the start", day(2000, 5, 15), day(1990, 8, 1), 0, false, 0, 0},
        {"type 2 is type 1", day(2000, 5, 15), day(2024, 5, 14), 2, true, 24, 0},
        {"type -1 is type 1", day(2000, 5, 15), day(2024, 5, 14), -1, true, 24, 0},
        {"end of the date range", day(1, 1, 1), day(9999, 12, 31), 1, true, 9999, 0},
        {"undecodable start", std::nan(""), day(2024, 1, 1), 0, false, 0, 0},
        {"undecodable end", day(2000, 1, 1), std::numeric_limits<double>::infinity(), 1, false, 0, 0},
        {"end past the date range", day(2000, 1, 1), 3e6, 0, false, 0, 0},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the name tells
    // which row failed.
    for (const auto &row : rows) {
        // No row expects -7, so a GetAge that returned false without writing its outputs would
        // fail the check for 0.
        int years = -7, months = -7;
        EXPECT_EQ(GetAge(row.date1, row.date2, row.ageType, years, months), row.result) << row.name;
        EXPECT_EQ(years, row.years) << row.name;
        EXPECT_EQ(months, row.months) << row.name;
    }
}
