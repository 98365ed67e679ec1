/*
 * Checks the window of dates from 1873-01-01 to 9999-12-31, the day numbers counted from
 * 1899-12-30, and the DateRange that limits dates within that window. The first tests fix the
 * window's ends and the way a floating-point value becomes a date or no date. The later ones
 * change the limits of a range and then ask which dates it contains and where it moves the others.
 */
#include <kzDateEdit/calendar/kzDateRules.h>

#include <gtest/gtest.h>

#include <limits>

using namespace kz;

// The day before and the day after the window are checked next to its two ends, so an end moved by
// a single day shows up here.
TEST(DateRules, TheWindowInDatesAndDayNumbers)
{
    EXPECT_EQ(FirstWindowDate, QDate(1873, 1, 1));
    EXPECT_EQ(LastWindowDate, QDate(9999, 12, 31));
    EXPECT_EQ(DayNumberOf(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DayNumberOf(FirstWindowDate), FirstDayNumber);
    EXPECT_EQ(DayNumberOf(LastWindowDate), LastDayNumber);
    EXPECT_EQ(DateOfDayNumber(45'658), QDate(2025, 1, 1));
    EXPECT_EQ(FirstWindowDate.year(), FirstWindowYear);
    EXPECT_EQ(LastWindowDate.year(), LastWindowYear);

    EXPECT_TRUE(IsInDateWindow(QDate(1873, 1, 1)));
    EXPECT_TRUE(IsInDateWindow(QDate(9999, 12, 31)));
    EXPECT_FALSE(IsInDateWindow(QDate(1872, 12, 31)));
    EXPECT_FALSE(IsInDateWindow(QDate(10000, 1, 1)));
    EXPECT_FALSE(IsInDateWindow(QDate()));
}

TEST(DateRules, TheDayOfAValueInTheWindow)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // An invalid QDate in a row means that the value names no day in the window. The fraction is
    // cut before the limits are checked: -9859.5 becomes -9859, the first day, while -9860 is
    // already outside. At the other end 2958465.999 is still the last day.
    const struct
    {
        double value;
        QDate date;
    } rows[] = {
        {0, QDate(1899, 12, 30)},
        {45'658.75, QDate(2025, 1, 1)},
        {-1.25, QDate(1899, 12, 29)}, // cut toward zero, as TDateTime names days
        {-9'859.5, QDate(1873, 1, 1)},
        {-9'860, QDate()},
        {2'958'465.999, QDate(9999, 12, 31)},
        {2'958'466, QDate()},
        {nan, QDate()},
        {infinity, QDate()},
        {-infinity, QDate()},
        {1e300, QDate()},
    };
    // The invalid date stands in for an empty optional, so one column of the table serves both
    // outcomes.
    for (const auto &row : rows)
        EXPECT_EQ(DateInWindow(row.value).value_or(QDate()), row.date) << row.value;
}

// The rules of QDateTimeEdit's range, one change after another on one range.
TEST(DateRules, ARangeKeepsItsMinimumBeforeItsMaximum)
{
    // A range without limits still answers with dates, the ends of the window; only hasMinimum and
    // hasMaximum tell that nothing was set.
    DateRange range;
    EXPECT_FALSE(range.hasMinimum());
    EXPECT_FALSE(range.hasMaximum());
    EXPECT_EQ(range.minimum(), FirstWindowDate);
    EXPECT_EQ(range.maximum(), LastWindowDate);

    // The rows work on one range and each starts from what the row before left, so their order
    // matters. The minimum and maximum columns give the state after the step.
    const struct
    {
        const char *step;
        // The setter under test; its result tells whether the range changed, so setting the same
        // minimum twice gives true and then false.
        bool (DateRange::*set)(QDate);
        QDate date;
        bool changed;
        QDate minimum, maximum;
    } steps[] = {
        {"a minimum", &DateRange::setMinimum, QDate(2024, 4, 1), true, QDate(2024, 4, 1), LastWindowDate},
        {"the same minimum", &DateRange::setMinimum, QDate(2024, 4, 1), false, QDate(2024, 4, 1), LastWindowDate},
        {"a maximum", &DateRange::setMaximum, QDate(2025, 3, 31), true, QDate(2024, 4, 1), QDate(2025, 3, 31)},
        {"a minimum after the maximum moves it", &DateRange::setMinimum, QDate(2026, 1, 1), true, QDate(2026, 1, 1),
         QDate(2026, 1, 1)},
        {"a maximum before the minimum moves it", &DateRange::setMaximum, QDate(2020, 2, 29), true,
         QDate(2020, 2, 29), QDate(2020, 2, 29)},
        {"an invalid limit is ignored", &DateRange::setMinimum, QDate(), false, QDate(2020, 2, 29), QDate(2020, 2, 29)},
        {"so is one before the window", &DateRange::setMinimum, QDate(1872, 12, 31), false, QDate(2020, 2, 29),
         QDate(2020, 2, 29)},
        {"and one after it", &DateRange::setMaximum, QDate(10000, 1, 1), false, QDate(2020, 2, 29), QDate(2020, 2, 29)},
    };
    for (const auto &step : steps) {
        EXPECT_EQ((range.*step.set)(step.date), step.changed) << step.step;
        EXPECT_EQ(range.minimum(), step.minimum) << step.step;
        EXPECT_EQ(range.maximum(), step.maximum) << step.step;
    }

    EXPECT_TRUE(range.setRange(QDate(2024, 4, 1), QDate(2024, 3, 1))); // a maximum below the minimum takes it
    EXPECT_EQ(range.maximum(), QDate(2024, 4, 1));
    // An invalid maximum is ignored, and the minimum is the one already set, so nothing changes.
    EXPECT_FALSE(range.setRange(QDate(2024, 4, 1), QDate()));
    EXPECT_EQ(range.maximum(), QDate(2024, 4, 1));
    range.clearMaximum();
    EXPECT_FALSE(range.hasMaximum());
    EXPECT_TRUE(range.hasMinimum());
}

TEST(DateRules, ARangeHoldsAndBoundsDates)
{
    DateRange range;
    // Both limits belong to the range: 1 April 2024 and 31 March 2025 are inside, the days next to
    // them outside.
    range.setRange(QDate(2024, 4, 1), QDate(2025, 3, 31));
    EXPECT_TRUE(range.contains(QDate(2024, 4, 1)));
    EXPECT_TRUE(range.contains(QDate(2025, 3, 31)));
    EXPECT_FALSE(range.contains(QDate(2024, 3, 31)));
    EXPECT_FALSE(range.contains(QDate(2025, 4, 1)));
    EXPECT_FALSE(range.contains(QDate()));
    EXPECT_EQ(range.bounded(QDate(2000, 1, 1)), QDate(2024, 4, 1));
    EXPECT_EQ(range.bounded(QDate(2030, 1, 1)), QDate(2025, 3, 31));
    EXPECT_EQ(range.bounded(QDate(2024, 5, 3)), QDate(2024, 5, 3));
    // An invalid date stays invalid and is not pulled to a limit.
    EXPECT_FALSE(range.bounded(QDate()).isValid());
}
