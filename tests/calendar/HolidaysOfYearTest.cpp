#include "kzHolidaysOfYear_p.h"

#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateTime.h>

#include <gtest/gtest.h>

using namespace kz;

// Every day of every year against IsHoliday: a day that the list leaves out, adds, names
// otherwise or puts out of order fails.
TEST(HolidaysOfYear, EveryYearIsTheHolidaysThatIsHolidayFinds)
{
    QString name;
    for (int year = 1; year <= 9999; ++year) {
        const HolidaysOfYear holidays = holidaysOfYear(year);
        qsizetype next = 0;
        const int first = static_cast<int>(EncodeDate(year, 1, 1));
        const int last = static_cast<int>(EncodeDate(year, 12, 31));
        for (int day = first; day <= last; ++day) {
            if (!IsHoliday(day, name))
                continue;
            ASSERT_LT(next, holidays.size()) << year << ": day " << day << " missing";
            ASSERT_EQ(holidays[next].day, day) << year;
            ASSERT_EQ(holidays[next].name, name) << year << ": day " << day;
            ++next;
        }
        ASSERT_EQ(next, holidays.size()) << year << ": more holidays than IsHoliday finds";
    }
}

TEST(HolidaysOfYear, NoneOutsideTheYearsOfTheDateRange)
{
    EXPECT_TRUE(holidaysOfYear(0).isEmpty());
    EXPECT_TRUE(holidaysOfYear(10000).isEmpty());
    EXPECT_TRUE(holidaysOfYear(-2024).isEmpty());
}
