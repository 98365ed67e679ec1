// The counts and searches of the business calendar work a year at a time on the holidays of
// each year; isBusinessDay asks IsHoliday about the one day. Both must give the same days.
#include <kzDateEdit/calendar/kzBusinessCalendar.h>

#include <gtest/gtest.h>

#include <vector>

using namespace kz;

namespace {

// A calendar with the label that failure messages print, so a failed count can be traced to its
// calendar.
struct NamedCalendar
{
    const char *name;
    BusinessCalendar calendar;
};

// Four calendars that differ in their closed weekdays, national holidays, yearly closures, single
// closed days and spans. The rules are laid over each other and across month and year ends, where
// a count by whole years could differ from a check of each day.
std::vector<NamedCalendar> calendars()
{
    BusinessCalendar company;
    // Runs from 29 December into 3 January, so one closure touches two calendar years.
    company.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    company.addYearlyClosedDays(8, 13, 8, 16, QStringLiteral("夏季休業"));
    // This day exists only in leap years; 2020 and 2024 have it within the nine years that the
    // first test walks.
    company.addYearlyClosedDays(2, 29, 2, 29, QStringLiteral("閏日"));
    company.addClosedDay(QDate(2024, 10, 11), QStringLiteral("社員旅行"));
    // Already a national holiday: a day closed for two reasons must still be taken out of a count
    // once.
    company.addClosedDay(QDate(2024, 5, 3), QStringLiteral("憲法記念日に重ねて"));
    // Working days laid over closed ones: a substitute holiday, a Saturday, a day of the yearly
    // closure, and a New Year's Day that is also a Saturday.
    company.addWorkingDay(QDate(2024, 11, 4));
    company.addWorkingDay(QDate(2024, 3, 30));
    company.addWorkingDay(QDate(2023, 12, 29));
    company.addWorkingDay(QDate(2022, 1, 1));
    // Overlaps the yearly closure from 29 December to 3 January and crosses the year end itself.
    company.addClosedSpan(QDate(2019, 12, 20), QDate(2020, 1, 10), QStringLiteral("改装"));
    company.addClosedSpan(QDate(2025, 8, 8), QDate(2025, 8, 18), QStringLiteral("夏季休業"));
    company.addWorkingDay(QDate(2025, 8, 12));

    BusinessCalendar sixDays;
    sixDays.setClosedWeekdays({Qt::Sunday});

    BusinessCalendar holidaysOpen;
    holidaysOpen.setNationalHolidaysClosed(false);
    holidaysOpen.setClosedWeekdays({Qt::Wednesday});
    holidaysOpen.addYearlyClosedDays(3, 30, 4, 2, QStringLiteral("期末"));
    // A Wednesday inside the yearly closure, so it is closed by two rules before this line opens
    // it.
    holidaysOpen.addWorkingDay(QDate(2021, 3, 31));

    return {{"default", BusinessCalendar()}, {"company", company}, {"six days", sixDays},
            {"holidays open", holidaysOpen}};
}

} // namespace

// Over 2018 ... 2026, every count from the first day, every advance from either end and
// every roll, against the business days listed one by one.
TEST(BusinessDayCount, AgreesWithTheDaysOneByOne)
{
    const QDate first(2018, 1, 1), last(2026, 12, 31);
    for (const auto &[name, calendar] : calendars()) {
        std::vector<QDate> business;
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            // The count runs before d joins the list, so it pins that the end day is left out by
            // default: from first to first gives 0.
            ASSERT_EQ(calendar.businessDaysBetween(first, d), int(business.size()))
                << name << ' ' << d.toString(Qt::ISODate).toStdString();
            if (calendar.isBusinessDay(d))
                business.push_back(d);
        }
        const int count = int(business.size());
        // With both flags true both end days count, and going backwards turns the sign.
        ASSERT_EQ(calendar.businessDaysBetween(last, first, true, true), -count) << name;
        for (int k = 1; k <= count; ++k) {
            // Starting one day outside the range makes step 1 land on the first business day; from
            // the other end, step -1 lands on the last.
            ASSERT_EQ(calendar.advance(first.addDays(-1), k), business[k - 1]) << name << ' ' << k;
            ASSERT_EQ(calendar.advance(last.addDays(1), -k), business[count - k]) << name << ' ' << k;
        }
        std::size_t next = 0; // the first business day on or after d
        // Stopping at the last business day keeps business[next] within the list. As d grows by
        // one day, next has to move by one entry at most.
        for (QDate d = first; d <= business.back(); d = d.addDays(1)) {
            if (business[next] < d)
                ++next;
            ASSERT_EQ(calendar.adjust(d, BusinessCalendar::Following), business[next]) << name;
            const bool open = business[next] == d;
            // Before the first listed business day, Preceding would lead to a day ahead of 2018,
            // which the list does not hold.
            if (open || next > 0) {
                ASSERT_EQ(calendar.adjust(d, BusinessCalendar::Preceding), open ? d : business[next - 1]) << name;
            }
        }
    }
}

TEST(BusinessDayCount, TheWholeRangeAgreesWithTheDaysOneByOne)
{
    // The same comparison over the whole date window, where the loop visits nearly three million
    // days for each calendar.
    const QDate first(1873, 1, 1), last(9999, 12, 31);
    for (const auto &[name, calendar] : calendars()) {
        int count = 0;
        for (QDate d = first; d <= last; d = d.addDays(1))
            count += calendar.isBusinessDay(d);
        EXPECT_EQ(calendar.businessDaysBetween(first, last, true, true), count) << name;
        EXPECT_EQ(calendar.businessDaysBetween(last, first, true, true), -count) << name;
    }
}
