/*
 * Checks the list of a year's holidays against IsHoliday, asked for each day of that year. The
 * comparison runs for the whole date range by the rules, then around a year that a loaded file
 * decides, so the list must follow the same source as IsHoliday. Loading is process-wide, and the
 * test that loads also resets.
 */
#include "kzHolidaysOfYear_p.h"

#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzNationalHolidays.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kz;

namespace {

// The year's list against IsHoliday on every day: a day that the list leaves out, adds,
// names otherwise or puts out of order fails.
void expectTheHolidaysThatIsHolidayFinds(int year)
{
    QString name;
    const HolidaysOfYear holidays = holidaysOfYear(year);
    // The entry expected at the next holiday. It moves only on a hit, so the list must have the
    // same days in the same order.
    qsizetype next = 0;
    const int first = static_cast<int>(EncodeDate(year, 1, 1));
    const int last = static_cast<int>(EncodeDate(year, 12, 31));
    for (int day = first; day <= last; ++day) {
        if (!IsHoliday(day, name))
            continue;
        // Checked before the indexing below, which would otherwise run past a list that is too
        // short.
        ASSERT_LT(next, holidays.size()) << year << ": day " << day << " missing";
        ASSERT_EQ(holidays[next].day, day) << year;
        ASSERT_EQ(holidays[next].name, name) << year << ": day " << day;
        ++next;
    }
    ASSERT_EQ(next, holidays.size()) << year << ": more holidays than IsHoliday finds";
}

} // namespace

TEST(HolidaysOfYear, EveryYearIsTheHolidaysThatIsHolidayFinds)
{
    for (int year = 1; year <= 9999; ++year) {
        expectTheHolidaysThatIsHolidayFinds(year);
        // A fatal failure in the helper returns only from the helper; without this the loop would
        // go on through the remaining years.
        if (testing::Test::HasFatalFailure())
            return;
    }
}

// The years of a loaded file and those around it, which the rules decide.
TEST(HolidaysOfYear, TheYearsOfALoadedFileAreTheHolidaysThatIsHolidayFinds)
{
    ASSERT_TRUE(LoadNationalHolidays(QStringLiteral(KZ_CALENDAR_TEST_DATA "/moved-2030-utf-8.csv")).isValid());
    for (int year = 2029; year <= 2031; ++year)
        expectTheHolidaysThatIsHolidayFinds(year);
    // Taken while the file is still loaded. 10 June is a holiday only in the file, so finding it
    // shows that the list did not fall back to the rules along with IsHoliday.
    const HolidaysOfYear moved = holidaysOfYear(2030);
    const bool fromTheFile = std::any_of(moved.begin(), moved.end(), [](const HolidayOfYear &holiday) {
        return holiday.day == EncodeDate(2030, 6, 10) && holiday.name == u"新しい祝日";
    });
    ResetNationalHolidays();
    EXPECT_TRUE(fromTheFile);
}

TEST(HolidaysOfYear, NoneOutsideTheYearsOfTheDateRange)
{
    // Years outside 1 to 9999 give an empty list and do not raise.
    EXPECT_TRUE(holidaysOfYear(0).isEmpty());
    EXPECT_TRUE(holidaysOfYear(10000).isEmpty());
    EXPECT_TRUE(holidaysOfYear(-2024).isEmpty());
}
