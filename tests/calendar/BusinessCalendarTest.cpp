/*
 * Checks how a business calendar decides whether a day is open, which name a closed day gets, and
 * how dates are rolled, advanced and counted on top of that. Most tests start from one company
 * calendar, built anew on each call, and compare it with tables of dates given as ISO text. The
 * tables are worked out by hand against that fixture, so a change to its days shifts expected
 * values in many tests. Dates at 1873-01-01 and 9999-12-31 recur because the supported range ends
 * there, and results beyond it are invalid dates or, for counts, zero.
 */
#include <kzDateEdit/calendar/kzBusinessCalendar.h>

#include "kzQStringPrinter.h"

#include <gtest/gtest.h>

#include <climits>

using namespace kz;

namespace {

// Text that is not a date gives an invalid QDate. The tables rely on this: an empty string stands
// for an invalid argument or an invalid expected result.
QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Closed on Saturdays, Sundays and national holidays, from 12/29 to 1/3, from 8/13 to 8/16
// and on its founding day 6/3; in 2024 closed for a company trip and on 海の日 without a name
// of its own, working on 振替休日 11/4, on a Saturday and on the first day of the summer break.
BusinessCalendar companyCalendar()
{
    // The single days are picked so that each one changes something: 2024-10-11 is a Friday,
    // 2024-03-30 a Saturday, and 2024-08-13 a Tuesday inside the yearly summer range. Tests may
    // alter the returned calendar freely, as it is their own.
    BusinessCalendar calendar;
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    calendar.addYearlyClosedDays(8, 13, 8, 16, QStringLiteral("夏季休業"));
    calendar.addYearlyClosedDays(6, 3, 6, 3, QStringLiteral("創立記念日"));
    calendar.addClosedDay(day("2024-10-11"), QStringLiteral("社員旅行"));
    calendar.addClosedDay(day("2024-07-15"), QString());
    calendar.addWorkingDay(day("2024-11-04"));
    calendar.addWorkingDay(day("2024-03-30"));
    calendar.addWorkingDay(day("2024-08-13"));
    return calendar;
}

// The name is what closedDayName() should return: empty for an open day, and also for a closed day
// that nothing names. A row therefore needs both values, since an empty name does not mean the day
// is open.
struct DayRow
{
    const char *date;
    bool business;
    const char16_t *name;
};

// The date is part of each failure message because a table shares these two checks. Qt compares a
// null and an empty string as equal, so the rows do not tell the two apart.
void expectDays(const BusinessCalendar &calendar, std::initializer_list<DayRow> rows)
{
    for (const DayRow &row : rows) {
        EXPECT_EQ(calendar.isBusinessDay(day(row.date)), row.business) << row.date;
        EXPECT_EQ(calendar.closedDayName(day(row.date)), QString::fromUtf16(row.name)) << row.date;
    }
}

} // namespace

TEST(BusinessCalendar, ByDefaultClosedOnWeekendsAndNationalHolidays)
{
    const BusinessCalendar calendar;
    EXPECT_EQ(calendar.closedWeekdays(), (QList<Qt::DayOfWeek>{Qt::Saturday, Qt::Sunday}));
    EXPECT_TRUE(calendar.nationalHolidaysClosed());
    // 2024-05-06 is closed because the holiday of 5 May falls on a Sunday, while 2024-05-11 is a
    // plain Saturday and has no name. The last two rows are weekdays at the ends of the supported
    // range.
    expectDays(calendar, {
        {"2024-05-02", true, u""},
        {"2024-05-03", false, u"憲法記念日"},
        {"2024-05-04", false, u"みどりの日"}, // a Saturday
        {"2024-05-06", false, u"振替休日"},
        {"2024-05-11", false, u""},
        {"2024-12-30", true, u""},
        {"1873-01-01", true, u""},            // no holidays before 1948
        {"9999-12-31", true, u""},
    });
}

TEST(BusinessCalendar, CompanyDays)
{
    // The rows show the order in which the rules apply. A working day opens a date whatever else
    // closes it, and a company name comes before that of the national holiday. The year-end range
    // is tested on both sides of 1 January, and on 1873-01-01, where its 29 December would lie
    // before the supported range. 2025-01-06 is the first open day because the 4th and 5th are a
    // weekend.
    expectDays(companyCalendar(), {
        {"2024-12-27", true, u""},
        {"2024-12-28", false, u""},
        {"2024-12-29", false, u"年末年始"},
        {"2025-01-01", false, u"年末年始"},   // the company's name before 元日
        {"2025-01-03", false, u"年末年始"},
        {"2025-01-06", true, u""},
        {"2024-08-12", false, u"振替休日"},
        {"2024-08-13", true, u""},            // a working day within the summer break
        {"2024-08-14", false, u"夏季休業"},
        {"2024-08-16", false, u"夏季休業"},
        {"2024-08-17", false, u""},
        {"2024-06-03", false, u"創立記念日"},
        {"2025-06-03", false, u"創立記念日"},
        {"2024-10-11", false, u"社員旅行"},
        {"2025-10-10", true, u""},
        {"2024-07-15", false, u"海の日"},     // closed without a name: the holiday's
        {"2024-11-04", true, u""},            // a working 振替休日
        {"2024-03-30", true, u""},            // a working Saturday
        {"1873-01-01", false, u"年末年始"},
        {"9999-12-31", false, u"年末年始"},
    });
}

TEST(BusinessCalendar, WeekdaysAndNationalHolidaysAreSettings)
{
    BusinessCalendar calendar;
    // 0 lies in the enumeration's range of values but names no weekday.
    calendar.setClosedWeekdays({Qt::Sunday, Qt::Wednesday, Qt::Sunday, static_cast<Qt::DayOfWeek>(0)});
    // The list reads back in weekday order with the repeated Sunday dropped and the 0 ignored,
    // whatever order it was set in.
    EXPECT_EQ(calendar.closedWeekdays(), (QList<Qt::DayOfWeek>{Qt::Wednesday, Qt::Sunday}));
    calendar.setNationalHolidaysClosed(false);
    EXPECT_FALSE(calendar.nationalHolidaysClosed());
    // With holidays switched off, Friday 2024-05-03 opens and the Sunday holiday loses its name as
    // well. Wednesday 2024-05-08 is closed by the new setting and Saturday 2024-05-11 is open.
    expectDays(calendar, {
        {"2024-05-03", true, u""},
        {"2024-05-05", false, u""}, // こどもの日 on a Sunday: closed by its weekday only
        {"2024-05-08", false, u""},
        {"2024-05-11", true, u""},
    });
    // An empty list is a real setting that closes no weekday; it does not bring back the default.
    calendar.setClosedWeekdays({});
    EXPECT_TRUE(calendar.closedWeekdays().isEmpty());
    EXPECT_TRUE(calendar.isBusinessDay(day("2024-05-05")));
}

TEST(BusinessCalendar, RemovingTakesBackWhatWasAdded)
{
    BusinessCalendar calendar = companyCalendar();
    calendar.removeYearlyClosedDays(12, 29, 1, 3);
    // Removal needs the exact four numbers. The range ends on 8/16, so asking for 8/15 neither
    // removes nor shortens it, as the rows for 8/13 and 8/16 confirm.
    calendar.removeYearlyClosedDays(8, 13, 8, 15); // not a range that was added
    calendar.removeClosedDay(day("2024-10-11"));
    calendar.removeWorkingDay(day("2024-11-04"));
    calendar.removeWorkingDay(day("2024-08-13"));
    // Taking away a company rule uncovers what lies below it: 2025-01-01 stays closed as a
    // national holiday, and 2024-08-13 falls back into the summer range once it is no longer a
    // working day. 2024-03-30 was not removed and stays open.
    expectDays(calendar, {
        {"2024-12-30", true, u""},
        {"2025-01-01", false, u"元日"},
        {"2024-08-13", false, u"夏季休業"},
        {"2024-08-16", false, u"夏季休業"},
        {"2024-10-11", true, u""},
        {"2024-11-04", false, u"振替休日"},
        {"2024-03-30", true, u""},
    });
}

TEST(BusinessCalendar, AddingAgainRenames)
{
    BusinessCalendar calendar = companyCalendar();
    // The same four numbers identify the range, so this replaces its name instead of adding a
    // second range.
    calendar.addYearlyClosedDays(8, 13, 8, 16, QStringLiteral("お盆"));
    calendar.addClosedDay(day("2024-10-11"), QStringLiteral("創業祭"));
    calendar.addWorkingDay(day("2024-11-04"));
    calendar.removeWorkingDay(day("2024-11-04")); // one removal undoes both additions
    expectDays(calendar, {
        {"2024-08-14", false, u"お盆"},
        {"2024-10-11", false, u"創業祭"},
        {"2024-11-04", false, u"振替休日"},
    });
}

TEST(BusinessCalendar, CopiesAreIndependent)
{
    const BusinessCalendar original = companyCalendar();
    BusinessCalendar copy = original;
    // 2024-05-07 is a Tuesday that is otherwise open, and 2024-05-11 a Saturday that opens once
    // Sunday is the only closed weekday. Each of the two changes can thus be seen on a date of its
    // own.
    copy.addClosedDay(day("2024-05-07"), QStringLiteral("棚卸"));
    copy.setClosedWeekdays({Qt::Sunday});
    BusinessCalendar assigned;
    assigned = copy;
    // Changing the assigned calendar must leave the one it was assigned from alone, just as
    // changing the copy must leave the original alone. The assigned calendar still keeps the
    // weekday setting it took over.
    assigned.removeClosedDay(day("2024-05-07"));

    EXPECT_TRUE(original.isBusinessDay(day("2024-05-07")));
    EXPECT_FALSE(original.isBusinessDay(day("2024-05-11")));
    EXPECT_FALSE(copy.isBusinessDay(day("2024-05-07")));
    EXPECT_TRUE(copy.isBusinessDay(day("2024-05-11")));
    EXPECT_TRUE(assigned.isBusinessDay(day("2024-05-07")));
    EXPECT_TRUE(assigned.isBusinessDay(day("2024-05-11")));
}

// A span closes its days of one stretch, and names them after a closed day's own name and
// before a yearly range's; a working day opens a day within it.
TEST(BusinessCalendar, ClosedSpans)
{
    BusinessCalendar calendar = companyCalendar();
    calendar.addClosedSpan(day("2024-08-08"), day("2024-08-20"), QStringLiteral("お盆休み"));
    calendar.addClosedSpan(day("2024-10-10"), day("2024-10-12"), QStringLiteral("展示会"));
    // This span has no name and overlaps the yearly year-end range. It closes Friday 12-27 and
    // Monday 01-06 on its own, while the days between can still take the range's name.
    calendar.addClosedSpan(day("2024-12-27"), day("2025-01-06"), QString());
    calendar.addClosedSpan(day("2024-05-09"), day("2024-05-08"), QStringLiteral("逆")); // adds nothing
    calendar.addClosedSpan(day("1872-12-20"), day("1873-01-08"), QStringLiteral("外")); // adds nothing
    // The row for 1873-01-07 shows that a span starting before the supported range is dropped
    // whole, not cut to the part that fits. 2024-05-08 stays open because the reversed span is not
    // turned round.
    expectDays(calendar, {
        {"2024-08-07", true, u""},
        {"2024-08-08", false, u"お盆休み"},
        {"2024-08-13", true, u""},            // still a working day
        {"2024-08-14", false, u"お盆休み"},   // the span's name before the yearly range's
        {"2024-08-20", false, u"お盆休み"},
        {"2024-08-21", true, u""},
        {"2024-10-11", false, u"社員旅行"},   // the closed day's own name first
        {"2024-10-12", false, u"展示会"},
        {"2024-12-27", false, u""},           // a span without a name leaves it to the next
        {"2024-12-30", false, u"年末年始"},
        {"2025-01-06", false, u""},
        {"2025-01-07", true, u""},
        {"2024-05-08", true, u""},
        {"1873-01-07", true, u""},
    });
    // August 2024 has 22 weekdays; 振替休日 8/12 and seven more of the span are closed.
    EXPECT_EQ(calendar.businessDaysBetween(day("2024-08-01"), day("2024-09-01")), 14);

    // The same first and last day identify a span, so this renames it.
    calendar.addClosedSpan(day("2024-10-10"), day("2024-10-12"), QStringLiteral("展示会準備"));
    calendar.removeClosedSpan(day("2024-08-08"), day("2024-08-19")); // not a span that was added
    calendar.removeClosedSpan(day("2024-12-27"), day("2025-01-06"));
    // 2024-08-09 is still closed because the attempted removal ended on the 19th and the span ends
    // on the 20th. Removing the nameless span opens Friday 2024-12-27 again.
    expectDays(calendar, {
        {"2024-08-09", false, u"お盆休み"},
        {"2024-10-12", false, u"展示会準備"},
        {"2024-12-27", true, u""},
    });
}

// What a calendar holds reads back as it was added, in a stable order, and two calendars
// holding the same compare equal.
TEST(BusinessCalendar, ReadsBackWhatItHolds)
{
    BusinessCalendar calendar = companyCalendar();
    calendar.addClosedSpan(day("2024-10-10"), day("2024-10-12"), QStringLiteral("展示会"));
    calendar.addClosedSpan(day("2024-08-08"), day("2024-08-20"), QStringLiteral("お盆休み"));
    // Added last and with the same first day as the span before it, to show how spans that begin
    // together are ordered.
    calendar.addClosedSpan(day("2024-08-08"), day("2024-08-09"), QString());

    // The day without a name is listed with an empty string, not with the name of the national
    // holiday that closedDayName() gives for it.
    EXPECT_EQ(calendar.closedDays(), (QMap<QDate, QString>{{day("2024-07-15"), QString()},
                                                           {day("2024-10-11"), QStringLiteral("社員旅行")}}));
    // Spans come back sorted by first day and then by last day, so the one ending on 08-09
    // precedes the one ending on 08-20, although it was added later.
    EXPECT_EQ(calendar.closedSpans(),
              (QList<BusinessCalendar::ClosedSpan>{{day("2024-08-08"), day("2024-08-09"), QString()},
                                                   {day("2024-08-08"), day("2024-08-20"), QStringLiteral("お盆休み")},
                                                   {day("2024-10-10"), day("2024-10-12"), QStringLiteral("展示会")}}));
    // Yearly ranges keep the order in which the fixture added them; they are not sorted by month,
    // so December comes before August and June.
    EXPECT_EQ(calendar.yearlyClosedRanges(),
              (QList<BusinessCalendar::YearlyClosedRange>{{12, 29, 1, 3, QStringLiteral("年末年始")},
                                                          {8, 13, 8, 16, QStringLiteral("夏季休業")},
                                                          {6, 3, 6, 3, QStringLiteral("創立記念日")}}));
    // Working days are sorted by date: the fixture adds the one in November first.
    EXPECT_EQ(calendar.workingDays(), (QList<QDate>{day("2024-03-30"), day("2024-08-13"), day("2024-11-04")}));

    BusinessCalendar same = calendar;
    EXPECT_EQ(same, calendar);
    // The name differs by a trailing space alone. That makes the calendars unequal, so names are
    // compared exactly and not trimmed. Adding the span again under its old name makes them equal
    // once more.
    same.addClosedSpan(day("2024-10-10"), day("2024-10-12"), QStringLiteral("展示会 "));
    EXPECT_NE(same, calendar);
    same.addClosedSpan(day("2024-10-10"), day("2024-10-12"), QStringLiteral("展示会"));
    EXPECT_EQ(same, calendar);
    // The settings count in the comparison as much as the lists of days do.
    same.setNationalHolidaysClosed(false);
    EXPECT_NE(same, calendar);
    EXPECT_NE(BusinessCalendar(), calendar);
    EXPECT_EQ(BusinessCalendar(), BusinessCalendar());
}

// 29 February counts in leap years only; a range keeps its other days in common years.
TEST(BusinessCalendar, YearlyRangesWithTheLeapDay)
{
    BusinessCalendar leapDayOnly, endsOnLeapDay, beginsOnLeapDay;
    leapDayOnly.addYearlyClosedDays(2, 29, 2, 29, QStringLiteral("閏日"));
    endsOnLeapDay.addYearlyClosedDays(2, 27, 2, 29, QStringLiteral("決算"));
    beginsOnLeapDay.addYearlyClosedDays(2, 29, 3, 1, QStringLiteral("決算"));
    // In a common year the leap day must not move to 28 February or 1 March. 2100 is included
    // because it is divisible by four and yet not a leap year.
    for (const char *date : {"2024-02-28", "2023-02-28", "2023-03-01", "2100-03-01"})
        EXPECT_TRUE(leapDayOnly.isBusinessDay(day(date))) << date;
    EXPECT_EQ(leapDayOnly.closedDayName(day("2024-02-29")), u"閏日");
    // 2000 is a leap year although it ends a century, unlike 2100.
    EXPECT_EQ(leapDayOnly.closedDayName(day("2000-02-29")), u"閏日");

    // In 2023 the range shrinks to 27 and 28 February and does not spill over into March.
    EXPECT_FALSE(endsOnLeapDay.isBusinessDay(day("2023-02-28")));
    EXPECT_TRUE(endsOnLeapDay.isBusinessDay(day("2023-03-01")));
    EXPECT_FALSE(endsOnLeapDay.isBusinessDay(day("2024-02-29")));

    // Here the first day is the missing one: in 2023 the range consists of 1 March alone, while in
    // 2024 it also covers 29 February.
    EXPECT_TRUE(beginsOnLeapDay.isBusinessDay(day("2023-02-28")));
    EXPECT_FALSE(beginsOnLeapDay.isBusinessDay(day("2023-03-01")));
    EXPECT_FALSE(beginsOnLeapDay.isBusinessDay(day("2024-02-29")));

    // The counts expand the ranges; they must agree with the days.
    EXPECT_EQ(leapDayOnly.businessDaysBetween(day("2023-02-27"), day("2023-03-03")), 4);
    // The period holds Monday 02-27 to Thursday 03-02, its end being left out. The range takes the
    // first two of these four days.
    EXPECT_EQ(endsOnLeapDay.businessDaysBetween(day("2023-02-27"), day("2023-03-03")), 2);
    // Only 1 March is taken from the same four days.
    EXPECT_EQ(beginsOnLeapDay.businessDaysBetween(day("2023-02-27"), day("2023-03-03")), 3);
    // Five weekdays from 02-26 to 03-01, less 29 February and 1 March, leave three.
    EXPECT_EQ(beginsOnLeapDay.businessDaysBetween(day("2024-02-26"), day("2024-03-04")), 3);
}

TEST(BusinessCalendar, YearlyRangesOfDaysNoMonthHasAddNothing)
{
    // Each range has one end that cannot exist in any year: a day past the end of its month, a day
    // 0, or a month outside 1 to 12. 29 February is accepted elsewhere, so 30 February is the
    // nearest day to be refused.
    BusinessCalendar calendar;
    calendar.addYearlyClosedDays(4, 31, 5, 10, QStringLiteral("x"));
    calendar.addYearlyClosedDays(2, 30, 3, 1, QStringLiteral("x"));
    calendar.addYearlyClosedDays(0, 1, 5, 10, QStringLiteral("x"));
    calendar.addYearlyClosedDays(5, 1, 13, 1, QStringLiteral("x"));
    calendar.addYearlyClosedDays(5, 0, 5, 10, QStringLiteral("x"));
    calendar.addYearlyClosedDays(-7, 1, 5, 10, QStringLiteral("x"));
    // Comparing a whole leap year with the default calendar would reveal any day closed by these
    // ranges.
    EXPECT_EQ(calendar.businessDaysBetween(day("2024-01-01"), day("2025-01-01")),
              BusinessCalendar().businessDaysBetween(day("2024-01-01"), day("2025-01-01")));
    // This Friday would be closed if 2/30 were pulled back to the last day of February and the
    // range kept.
    EXPECT_TRUE(calendar.isBusinessDay(day("2024-03-01")));
    EXPECT_TRUE(calendar.isBusinessDay(day("2024-05-01")));
}

TEST(BusinessCalendar, Adjust)
{
    using R = BusinessCalendar::Roll;
    // The modified rolls turn round when the plain one would leave the month. Saturday 2024-08-31
    // would follow to 09-02, so it goes back to 08-30; Saturday 2024-06-01 would precede to 05-31,
    // so it goes forward, past the founding day on Monday the 3rd, to 06-04. They also turn round
    // at the ends of the supported range, where the plain rolls give an invalid date. Unadjusted
    // returns even a closed day, but not one outside the range.
    const struct
    {
        const char *date;
        R roll;
        const char *expected; // "" for an invalid date
    } rows[] = {
        {"2024-05-07", R::Following, "2024-05-07"},
        {"2024-05-07", R::Preceding, "2024-05-07"},
        {"2024-05-07", R::ModifiedFollowing, "2024-05-07"},
        {"2024-05-07", R::ModifiedPreceding, "2024-05-07"},
        {"2024-05-03", R::Following, "2024-05-07"},
        {"2024-05-03", R::Preceding, "2024-05-02"},
        {"2024-05-03", R::ModifiedFollowing, "2024-05-07"},
        {"2024-05-03", R::ModifiedPreceding, "2024-05-02"},
        {"2024-05-03", R::Unadjusted, "2024-05-03"},
        {"2024-08-31", R::Following, "2024-09-02"},
        {"2024-08-31", R::ModifiedFollowing, "2024-08-30"},
        {"2024-06-01", R::Preceding, "2024-05-31"},
        {"2024-06-01", R::ModifiedPreceding, "2024-06-04"},
        {"2024-12-28", R::Following, "2025-01-06"},
        {"2024-12-28", R::ModifiedFollowing, "2024-12-27"},
        {"2025-01-01", R::Preceding, "2024-12-27"},
        {"2025-01-01", R::ModifiedPreceding, "2025-01-06"},
        {"1873-01-01", R::Following, "1873-01-06"},
        {"1873-01-01", R::Preceding, ""},
        {"1873-01-01", R::ModifiedPreceding, "1873-01-06"},
        {"9999-12-31", R::Following, ""},
        {"9999-12-31", R::ModifiedFollowing, "9999-12-28"},
        {"9999-12-31", R::Unadjusted, "9999-12-31"},
        {"1872-12-31", R::Unadjusted, ""},
        {"", R::Following, ""},
    };
    const BusinessCalendar calendar = companyCalendar();
    for (const auto &row : rows)
        EXPECT_EQ(calendar.adjust(day(row.date), row.roll), day(row.expected)) << row.date << ' ' << row.roll;
    // A value that names no roll gives an invalid date, not the day itself as Unadjusted would.
    EXPECT_EQ(calendar.adjust(day("2024-05-03"), static_cast<R>(R::Unadjusted + 1)), QDate()); // no roll
}

TEST(BusinessCalendar, Advance)
{
    // Only business days are counted, and the starting day is not one of the steps. From
    // 2024-04-25 the five are 04-26, 04-30, 05-01, 05-02 and 05-07. Zero steps keep an open day
    // and move a closed one forward. INT_MIN is included because it has no positive counterpart in
    // an int, so a backward search that simply negated the count would overflow; INT_MAX checks
    // that a huge count ends at the edge of the range.
    const struct
    {
        const char *date;
        int n;
        const char *expected; // "" for an invalid date
    } rows[] = {
        {"2024-04-25", 5, "2024-05-07"}, // past 昭和の日 and the Golden Week
        {"2024-05-07", -5, "2024-04-25"},
        {"2024-05-04", 1, "2024-05-07"}, // from a closed day
        {"2024-05-04", -1, "2024-05-02"},
        {"2024-05-04", 0, "2024-05-07"},
        {"2024-05-07", 0, "2024-05-07"},
        {"2024-12-27", 1, "2025-01-06"},
        {"2025-01-06", -1, "2024-12-27"},
        {"2024-02-28", 1, "2024-02-29"},
        {"2024-08-09", 1, "2024-08-13"}, // the working day in the summer break
        {"2024-08-13", 1, "2024-08-19"},
        {"9999-12-27", 1, "9999-12-28"},
        {"9999-12-28", 1, ""},
        {"1873-01-06", -1, ""},
        {"1873-01-01", INT_MAX, ""},
        {"9999-12-31", INT_MIN, ""},
        {"10000-01-01", 1, ""},
    };
    const BusinessCalendar calendar = companyCalendar();
    for (const auto &row : rows)
        EXPECT_EQ(calendar.advance(day(row.date), row.n), day(row.expected)) << row.date << ' ' << row.n;
}

TEST(BusinessCalendar, BusinessDaysBetween)
{
    // The two flags say whether the end dates themselves may count, and a closed end date adds
    // nothing even when included. Swapping the dates makes the result negative: 05-08 back to
    // 05-01 without either end leaves 05-07 and 05-02, so -2. For a single day both flags must be
    // set to get 1. A date that is invalid or outside the supported range gives 0 for the whole
    // count, and the period is not cut to the part inside.
    const struct
    {
        const char *from, *to;
        bool includeFirst, includeLast;
        int expected;
    } rows[] = {
        {"2024-05-01", "2024-05-08", true, false, 3}, // 5/1, 5/2, 5/7
        {"2024-05-01", "2024-05-08", true, true, 4},
        {"2024-05-01", "2024-05-08", false, false, 2},
        {"2024-05-01", "2024-05-08", false, true, 3},
        {"2024-05-08", "2024-05-01", true, false, -3},
        {"2024-05-08", "2024-05-01", false, true, -3},
        {"2024-05-08", "2024-05-01", false, false, -2},
        {"2024-05-07", "2024-05-07", true, false, 0},
        {"2024-05-07", "2024-05-07", true, true, 1},
        {"2024-05-03", "2024-05-03", true, true, 0},
        {"2024-05-02", "2024-05-03", false, false, 0},
        {"2024-05-03", "2024-05-10", true, false, 3}, // from a closed day
        {"2024-12-27", "2025-01-07", true, false, 2},
        {"2024-02-01", "2024-03-01", true, false, 19}, // 21 weekdays less 2/12 and 2/23
        {"2023-02-01", "2023-03-01", true, false, 19}, // 20 weekdays less 2/23; 2/11 a Saturday
        {"1873-01-01", "1873-01-08", true, true, 3},
        {"9999-12-24", "9999-12-31", true, true, 3},
        {"1872-12-31", "2024-01-01", true, false, 0},
        {"2024-01-01", "10000-01-01", true, false, 0},
        {"", "2024-01-01", true, false, 0},
    };
    const BusinessCalendar calendar = companyCalendar();
    for (const auto &row : rows) {
        // Both flags are passed explicitly here; other tests leave them out and get the first day
        // included and the last one excluded.
        EXPECT_EQ(calendar.businessDaysBetween(day(row.from), day(row.to), row.includeFirst, row.includeLast),
                  row.expected)
            << row.from << ' ' << row.to << ' ' << row.includeFirst << row.includeLast;
    }
}

TEST(BusinessCalendar, FirstAndLastBusinessDayOfMonth)
{
    // Any day of the month may be given, open or closed. June 2024 begins with a weekend followed
    // by the founding day on Monday the 3rd, so its first business day is the 4th. December ends
    // early because of the yearly closure from the 29th.
    const struct
    {
        const char *date;
        const char *first, *last;
    } rows[] = {
        {"2024-08-20", "2024-08-01", "2024-08-30"},
        {"2024-12-01", "2024-12-02", "2024-12-27"}, // 月末締め翌月末払い for a November order
        {"2025-01-31", "2025-01-06", "2025-01-31"},
        {"2024-02-10", "2024-02-01", "2024-02-29"},
        {"2023-02-10", "2023-02-01", "2023-02-28"},
        {"2024-06-30", "2024-06-04", "2024-06-28"},
        {"1873-01-15", "1873-01-06", "1873-01-31"},
        {"9999-12-01", "9999-12-01", "9999-12-28"},
        {"1872-12-31", "", ""},
    };
    const BusinessCalendar calendar = companyCalendar();
    for (const auto &row : rows) {
        EXPECT_EQ(calendar.firstBusinessDayOfMonth(day(row.date)), day(row.first)) << row.date;
        EXPECT_EQ(calendar.lastBusinessDayOfMonth(day(row.date)), day(row.last)) << row.date;
    }

    // With the whole month closed, the two searches must not wander into July or September, so
    // both give an invalid date.
    BusinessCalendar closedInAugust;
    closedInAugust.addYearlyClosedDays(8, 1, 8, 31, QStringLiteral("夏季休業"));
    EXPECT_EQ(closedInAugust.firstBusinessDayOfMonth(day("2024-08-15")), QDate());
    EXPECT_EQ(closedInAugust.lastBusinessDayOfMonth(day("2024-08-15")), QDate());
    // Following would reach 2024-09-02 in another month, so the roll turns back and finds 07-31.
    // That lies outside August too and is still returned: the month decides the direction, but
    // does not make the roll fail.
    EXPECT_EQ(closedInAugust.adjust(day("2024-08-15"), BusinessCalendar::ModifiedFollowing), day("2024-07-31"));
}

// With every weekday closed only the working days are open, centuries apart: the searches
// skip whole years and end at the range's edges when there are none.
TEST(BusinessCalendar, EveryWeekdayClosed)
{
    BusinessCalendar calendar;
    calendar.setClosedWeekdays({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday,
                                Qt::Sunday});
    // With no open day at all, the searches in both directions end in an invalid date and the
    // count over the full range is 0.
    EXPECT_EQ(calendar.advance(day("2000-01-01"), 1), QDate());
    EXPECT_EQ(calendar.adjust(day("5000-01-01"), BusinessCalendar::Preceding), QDate());
    EXPECT_EQ(calendar.businessDaysBetween(day("1873-01-01"), day("9999-12-31"), true, true), 0);

    // 1 January 2000 is a Saturday and a national holiday as well, and being a working day
    // overrides both.
    calendar.addWorkingDay(day("2000-01-01"));
    calendar.addWorkingDay(day("8500-06-01"));
    // The second step has to cross some 6500 years without an open day. The next two checks make
    // the same kind of search backwards.
    EXPECT_EQ(calendar.advance(day("1873-01-01"), 2), day("8500-06-01"));
    EXPECT_EQ(calendar.advance(day("9999-12-31"), -2), day("2000-01-01"));
    EXPECT_EQ(calendar.adjust(day("5000-01-01"), BusinessCalendar::Preceding), day("2000-01-01"));
    // The dates are given in reverse, so the two working days count as -2.
    EXPECT_EQ(calendar.businessDaysBetween(day("9999-12-31"), day("1873-01-01")), -2);
    // Within the month the search runs back from 30 June to the 1st, its one open day.
    EXPECT_EQ(calendar.lastBusinessDayOfMonth(day("8500-06-30")), day("8500-06-01"));
}
