/*
 * Checks the days that IsHoliday calls Japanese national holidays and the names it gives them.
 * Some tests compare whole years with complete lists, so a holiday too many fails as well as one
 * too few; others pick single days around changes in the holiday law. The rest cover values with a
 * time of day, years far ahead, the full range of dates and values that name no date. The helpers
 * at the top turn IsHoliday's result and its output name into something the tests can compare.
 */
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzException.h>

#include "kzQStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace kz;

namespace {

// Gives the holiday's name, or an empty string on an ordinary day. The name starts out filled so
// that a call which leaves it untouched on an ordinary day is noticed: the result must be true
// exactly when the name is not empty.
QString holidayName(TDateTime date)
{
    QString name = QStringLiteral("stale");
    const bool holiday = IsHoliday(date, name);
    EXPECT_EQ(holiday, !name.isEmpty()) << date;
    return name;
}

struct Holiday
{
    quint16 month, day;
    QString name;
};

// Asks about each day from 1 January to 31 December. The result is in date order, so the expected
// lists must be written in that order too.
std::vector<Holiday> holidaysOf(quint16 year)
{
    std::vector<Holiday> found;
    // TDateTime counts days, so adding 1 goes to the next day; whole numbers of this size are
    // exact in a double.
    for (TDateTime day = EncodeDate(year, 1, 1); day <= EncodeDate(year, 12, 31); ++day) {
        QString name;
        if (IsHoliday(day, name)) {
            quint16 y, m, d;
            DecodeDate(day, y, m, d);
            found.push_back({m, d, name});
        }
    }
    return found;
}

struct Expected
{
    quint16 month, day;
    const char16_t *name;
};

void expectHolidays(quint16 year, const std::vector<Expected> &expected)
{
    const std::vector<Holiday> found = holidaysOf(year);
    // A different count leaves the function here, so the loop can use one index for both lists. It
    // ends only this helper, not the test that called it.
    ASSERT_EQ(found.size(), expected.size()) << year;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const Holiday &f = found[i];
        const Expected &e = expected[i];
        const QString expectedName = QString::fromUtf16(e.name);
        EXPECT_TRUE(f.month == e.month && f.day == e.day && f.name == expectedName)
            << year << ": found " << f.month << '-' << f.day << ' ' << f.name.toStdString() << ", expected "
            << e.month << '-' << e.day << ' ' << expectedName.toStdString();
    }
}

} // namespace

TEST(Holiday, WholeYear2024)
{
    // Five holidays fell on a Sunday this year, and each is followed by a substitute on Monday,
    // such as 12 February after the 11th. 23 November was a Saturday, which brings no substitute.
    expectHolidays(2024, {{1, 1, u"元日"},         {1, 8, u"成人の日"},      {2, 11, u"建国記念の日"},
                          {2, 12, u"振替休日"},    {2, 23, u"天皇誕生日"},   {3, 20, u"春分の日"},
                          {4, 29, u"昭和の日"},    {5, 3, u"憲法記念日"},    {5, 4, u"みどりの日"},
                          {5, 5, u"こどもの日"},   {5, 6, u"振替休日"},      {7, 15, u"海の日"},
                          {8, 11, u"山の日"},      {8, 12, u"振替休日"},     {9, 16, u"敬老の日"},
                          {9, 22, u"秋分の日"},    {9, 23, u"振替休日"},     {10, 14, u"スポーツの日"},
                          {11, 3, u"文化の日"},    {11, 4, u"振替休日"},     {11, 23, u"勤労感謝の日"}});
}

TEST(Holiday, WholeYear2019WithTheEnthronement)
{
    // The single holiday on 1 May turns 30 April and 2 May into holidays as well, since each then
    // lies between two national holidays. The Emperor's birthday is in neither February nor
    // December this year.
    expectHolidays(2019, {{1, 1, u"元日"},         {1, 14, u"成人の日"},     {2, 11, u"建国記念の日"},
                          {3, 21, u"春分の日"},    {4, 29, u"昭和の日"},     {4, 30, u"国民の休日"},
                          {5, 1, u"天皇の即位"},   {5, 2, u"国民の休日"},    {5, 3, u"憲法記念日"},
                          {5, 4, u"みどりの日"},   {5, 5, u"こどもの日"},    {5, 6, u"振替休日"},
                          {7, 15, u"海の日"},      {8, 11, u"山の日"},       {8, 12, u"振替休日"},
                          {9, 16, u"敬老の日"},    {9, 23, u"秋分の日"},     {10, 14, u"体育の日"},
                          {10, 22, u"即位礼正殿の儀"}, {11, 3, u"文化の日"}, {11, 4, u"振替休日"},
                          {11, 23, u"勤労感謝の日"}});
}

// The Olympic Games moved three holidays in 2021; 8 August fell on a Sunday.
TEST(Holiday, WholeYear2021)
{
    expectHolidays(2021, {{1, 1, u"元日"},       {1, 11, u"成人の日"},   {2, 11, u"建国記念の日"},
                          {2, 23, u"天皇誕生日"}, {3, 20, u"春分の日"},  {4, 29, u"昭和の日"},
                          {5, 3, u"憲法記念日"},  {5, 4, u"みどりの日"}, {5, 5, u"こどもの日"},
                          {7, 22, u"海の日"},     {7, 23, u"スポーツの日"}, {8, 8, u"山の日"},
                          {8, 9, u"振替休日"},    {9, 20, u"敬老の日"},  {9, 23, u"秋分の日"},
                          {11, 3, u"文化の日"},   {11, 23, u"勤労感謝の日"}});
}

// The holiday law took effect on 1948-07-20.
TEST(Holiday, WholeYear1948)
{
    expectHolidays(1948, {{9, 23, u"秋分の日"}, {11, 3, u"文化の日"}, {11, 23, u"勤労感謝の日"}});
}

TEST(Holiday, Days)
{
    // Many rows come in pairs on either side of a change: 15 January is 成人の日 in 1999 but an
    // ordinary day in 2000, when the holiday fell on the 10th. Others fix the rules for substitute
    // days and for days between two holidays. When a rule is changed, the rows for the years
    // before it must keep their answers.
    const struct
    {
        quint16 year, month, day;
        const char16_t *name; // empty: an ordinary day
    } rows[] = {
        {2024, 1, 8, u"成人の日"},
        {1999, 1, 15, u"成人の日"},
        {2000, 1, 15, u""},
        {2000, 1, 10, u"成人の日"},
        {1948, 1, 1, u""},
        {1949, 1, 1, u"元日"},
        {1947, 5, 3, u""},
        {1948, 3, 20, u""},
        {1948, 3, 21, u""},
        {1949, 3, 21, u"春分の日"},
        {1948, 9, 23, u"秋分の日"},
        {1979, 3, 21, u"春分の日"}, // y / 4 must be a real division before 1980
        {1979, 3, 20, u""},
        {1979, 9, 24, u"秋分の日"},
        {2025, 3, 20, u"春分の日"},
        {2025, 9, 23, u"秋分の日"},
        {2100, 3, 20, u"春分の日"},
        {1966, 9, 15, u"敬老の日"},
        {1966, 10, 10, u"体育の日"},
        {1967, 2, 11, u"建国記念の日"},
        {1966, 2, 11, u""},
        {1959, 4, 10, u"皇太子明仁親王の結婚の儀"},
        {1989, 2, 24, u"昭和天皇の大喪の礼"},
        {1988, 4, 29, u"天皇誕生日"},
        {1989, 4, 29, u"みどりの日"},
        {2006, 4, 29, u"みどりの日"},
        {2007, 4, 29, u"昭和の日"},
        {2007, 5, 4, u"みどりの日"},
        {1990, 11, 12, u"即位礼正殿の儀"},
        {1993, 6, 9, u"皇太子徳仁親王の結婚の儀"},
        {1996, 7, 20, u"海の日"},
        {2016, 8, 11, u"山の日"},
        {2015, 8, 11, u""},
        {1973, 4, 30, u"振替休日"}, // Monday after Sunday 1973-04-29
        {1973, 2, 12, u""},         // Monday after Sunday 1973-02-11, before substitute holidays began
        {1988, 5, 4, u"国民の休日"},
        {1985, 5, 4, u""},          // a Saturday between two national holidays, before 1988-05-04
        {2015, 9, 22, u"国民の休日"},
        {1997, 5, 4, u""},          // a Sunday between two national holidays
        {2019, 5, 6, u"振替休日"},
        {2008, 5, 6, u"振替休日"},  // Sunday the 4th and Monday the 5th are national holidays
        {2009, 5, 6, u"振替休日"},  // after national holidays on Sunday 3rd to Tuesday 5th
        {2024, 2, 12, u"振替休日"},
        {2024, 2, 13, u""},
        {2020, 7, 23, u"海の日"},
        {2020, 7, 24, u"スポーツの日"},
        {2020, 8, 10, u"山の日"},
        {2020, 7, 20, u""},
        {2020, 8, 11, u""},
        {2020, 10, 12, u""},
        {2021, 7, 19, u""},
        {2021, 8, 11, u""},
        {2021, 10, 11, u""},
        {2022, 10, 10, u"スポーツの日"},
        {2019, 10, 14, u"体育の日"},
        {2018, 12, 23, u"天皇誕生日"},
        {2019, 12, 23, u""},
        {2020, 2, 23, u"天皇誕生日"},
        {2020, 2, 24, u"振替休日"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(holidayName(EncodeDate(row.year, row.month, row.day)), QString::fromUtf16(row.name))
            << row.year << '-' << row.month << '-' << row.day;
    }
}

// The half added is noon. A holiday on a fixed date is still found then, but one whose day is
// worked out for the year matches only the plain day value, so the time has to be removed before
// asking about such days.
TEST(Holiday, MovingHolidaysCompareTheWholeValue)
{
    EXPECT_EQ(holidayName(EncodeDate(2024, 1, 8) + 0.5), u"");
    EXPECT_EQ(holidayName(EncodeDate(2024, 3, 20) + 0.5), u"");
    EXPECT_EQ(holidayName(EncodeDate(2024, 1, 1) + 0.5), u"元日");
}

// From 4652 (March) and 4960 (September) the equinox formula runs past the month's end:
// those years have no such holiday, and the months still get answers.
TEST(Holiday, EquinoxFormulaPastTheMonth)
{
    // Counts the days of the month that bear the name, so 1 also rules out a second equinox day in
    // that month. September stops at 30 because it has no 31st.
    const auto equinoxIn = [](quint16 year, quint16 month, const char16_t *name) {
        int count = 0;
        for (quint16 day = 1; day <= (month == 3 ? 31 : 30); ++day)
            count += holidayName(EncodeDate(year, month, day)) == QString::fromUtf16(name);
        return count;
    };
    // The last year with the holiday and the first without it, for March and then for September.
    EXPECT_EQ(equinoxIn(4651, 3, u"春分の日"), 1);
    EXPECT_EQ(equinoxIn(4652, 3, u"春分の日"), 0);
    EXPECT_EQ(equinoxIn(4959, 9, u"秋分の日"), 1);
    EXPECT_EQ(equinoxIn(4960, 9, u"秋分の日"), 0);
}

// Walks more than 3.6 million days, from year 1 to year 9999, to show that no date makes IsHoliday
// raise and that no day before the law took effect has a name.
TEST(Holiday, EveryDayOfTheRangeGetsAnAnswer)
{
    int holidays = 0;
    for (TDateTime day = EncodeDate(1, 1, 1); day <= EncodeDate(9999, 12, 31); ++day) {
        QString name;
        // Turns an exception into a failure that shows the day value; FAIL then leaves the test at
        // that first day.
        try {
            holidays += IsHoliday(day, name);
        } catch (const std::exception &error) {
            FAIL() << day << ": " << error.what();
        }
        if (day < EncodeDate(1948, 7, 20)) {
            // An assertion that stops the test, so one wrong rule does not print a message for
            // each day of many centuries.
            ASSERT_TRUE(name.isEmpty()) << day;
        }
    }
    // 1949 to 9999 are 8051 full years under the law, so this asks for more than 15 holidays a
    // year on average: above 120765. It guards against a walk that passes only because nothing is
    // found.
    EXPECT_GT(holidays, 8051 * 15);
}

TEST(Holiday, UndecodableValuesRaise)
{
    // Besides values that are no number or far too large, these are the days directly after the
    // last date and before the first.
    for (const TDateTime value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  1e300, EncodeDate(9999, 12, 31) + 1, EncodeDate(1, 1, 1) - 1}) {
        QString name = QStringLiteral("stale");
        EXPECT_THROW(IsHoliday(value, name), EConvertError) << value;
        // The name is emptied even when the call raises, so a caller that catches the error does
        // not find an old name there.
        EXPECT_TRUE(name.isEmpty());
    }
}
