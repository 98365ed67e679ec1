/*
 * Checks how FiscalYear maps dates to fiscal years, quarters and halves, and how it names a year
 * by era. A fiscal year carries the number of the calendar year in which it starts, whatever the
 * start month. The dates are tested at the edges of quarters and years, then with other start
 * months and with invalid input. The naming tests pass in an era list of their own, so they do not
 * depend on the eras of the process.
 */
#include <kzDateEdit/calendar/kzFiscalYear.h>

#include "kzQStringPrinter.h"

#include <gtest/gtest.h>

using namespace kz;

namespace {

// A date that does not exist, such as 2025-02-29, gives an invalid QDate; one row below relies on
// that.
QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The five modern eras with the first days Japan counts them from.
const QList<TEra> &japaneseEras()
{
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const QList<TEra> eras = [] {
        const struct
        {
            const char16_t *name;
            // Kept apart from the first day because 明治 counts its years from 1868 while its first
            // day here is in 1873; that makes 1873 its year 6.
            int firstYear;
            QDate firstDay;
        } rows[] = {{u"明治", 1868, QDate(1873, 1, 1)},
                    {u"大正", 1912, QDate(1912, 7, 30)},
                    {u"昭和", 1926, QDate(1926, 12, 25)},
                    {u"平成", 1989, QDate(1989, 1, 8)},
                    {u"令和", 2019, QDate(2019, 5, 1)}};
        QList<TEra> list;
        // The subtraction turns a Julian day into a TDateTime day number: 2019-05-01 becomes
        // 43586.
        for (const auto &row : rows)
            list.append({QString::fromUtf16(row.name), row.firstYear, double(row.firstDay.toJulianDay() - 2'415'019)});
        return list;
    }();
    return eras;
}

} // namespace

TEST(FiscalYear, AprilYearsQuartersAndHalves)
{
    const FiscalYear fiscal;
    EXPECT_EQ(fiscal.startMonth(), 4);
    EXPECT_EQ(fiscal.firstDay(2024), day("2024-04-01"));
    EXPECT_EQ(fiscal.lastDay(2024), day("2025-03-31"));
    EXPECT_EQ(fiscal.lastDay(2023), day("2024-03-31"));

    // January to March belong to the year before: 2025-01-01 is in the tenth month from April
    // 2024, so it falls in quarter 4 and half 2 of 2024. The date that does not exist gives 0 for
    // all three.
    const struct
    {
        const char *date;
        int year, quarter, half;
    } rows[] = {
        {"2024-04-01", 2024, 1, 1}, {"2024-06-30", 2024, 1, 1}, {"2024-07-01", 2024, 2, 1},
        {"2024-09-30", 2024, 2, 1}, {"2024-10-01", 2024, 3, 2}, {"2024-12-31", 2024, 3, 2},
        {"2025-01-01", 2024, 4, 2}, {"2025-02-29", 0, 0, 0},    {"2024-02-29", 2023, 4, 2},
        {"2025-03-31", 2024, 4, 2}, {"2025-04-01", 2025, 1, 1},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(fiscal.yearOf(day(row.date)), row.year) << row.date;
        EXPECT_EQ(fiscal.quarterOf(day(row.date)), row.quarter) << row.date;
        EXPECT_EQ(fiscal.halfOf(day(row.date)), row.half) << row.date;
    }

    EXPECT_EQ(fiscal.firstDayOfQuarter(2024, 1), day("2024-04-01"));
    EXPECT_EQ(fiscal.lastDayOfQuarter(2024, 1), day("2024-06-30"));
    EXPECT_EQ(fiscal.firstDayOfQuarter(2024, 4), day("2025-01-01"));
    EXPECT_EQ(fiscal.lastDayOfQuarter(2024, 4), day("2025-03-31"));
    EXPECT_EQ(fiscal.lastDayOfQuarter(2023, 4), day("2024-03-31"));
    // Quarters run from 1 to 4; other numbers give an invalid date and do not carry over into a
    // neighbouring year.
    for (const int quarter : {0, 5, -1}) {
        EXPECT_FALSE(fiscal.firstDayOfQuarter(2024, quarter).isValid()) << quarter;
        EXPECT_FALSE(fiscal.lastDayOfQuarter(2024, quarter).isValid()) << quarter;
    }
}

TEST(FiscalYear, OtherStartMonthsCountTheSameWay)
{
    const FiscalYear calendarYear(1);
    EXPECT_EQ(calendarYear.yearOf(day("2024-12-31")), 2024);
    EXPECT_EQ(calendarYear.lastDay(2024), day("2024-12-31"));
    EXPECT_EQ(calendarYear.quarterOf(day("2024-04-01")), 2);
    EXPECT_EQ(calendarYear.halfOf(day("2024-07-01")), 2);

    // The year from October 2023 to September 2024 is 2023. Its second quarter is January to March
    // 2024, already in the next calendar year.
    const FiscalYear october(10);
    EXPECT_EQ(october.yearOf(day("2024-09-30")), 2023);
    EXPECT_EQ(october.yearOf(day("2024-10-01")), 2024);
    EXPECT_EQ(october.lastDay(2023), day("2024-09-30"));
    EXPECT_EQ(october.quarterOf(day("2025-01-15")), 2);
    EXPECT_EQ(october.lastDayOfQuarter(2023, 2), day("2024-03-31"));
    EXPECT_EQ(october.halfOf(day("2025-04-01")), 2);

    const FiscalYear december(12);
    // The last day of the year that began on 1 December 2024. The quarter below runs from December
    // 2023 to February 2024 and so ends on a leap day.
    EXPECT_EQ(december.yearOf(day("2025-11-30")), 2024);
    EXPECT_EQ(december.lastDayOfQuarter(2023, 1), day("2024-02-29"));
}

TEST(FiscalYear, InvalidDatesYearsAndStartMonths)
{
    const FiscalYear fiscal;
    EXPECT_EQ(fiscal.yearOf(QDate()), 0);
    EXPECT_EQ(fiscal.quarterOf(QDate()), 0);
    EXPECT_EQ(fiscal.halfOf(QDate()), 0);
    EXPECT_FALSE(fiscal.firstDay(0).isValid()); // QDate has no year 0
    EXPECT_FALSE(fiscal.lastDay(0).isValid());
    EXPECT_EQ(fiscal.name(0, japaneseEras()), QString());

    // A start month outside 1 to 12 falls back to April.
    for (const int month : {0, 13, -4})
        EXPECT_EQ(FiscalYear(month), FiscalYear(4)) << month;
}

// The era that names a fiscal year is the one in force on its first day, or one that began
// in its first two months.
TEST(FiscalYear, NamedByTheEraOfItsStart)
{
    // With an April start, 2019 is 令和元 because the era began on 1 May, in the second month; with a
    // January start May is the fifth month, and the year stays 平成31. In 1912 大正 began in the
    // fourth month from April, so the year is 明治45. Fiscal 1872 starts before the first day of the
    // first era and keeps its Gregorian number.
    const struct
    {
        int startMonth;
        int year;
        // When true, the first year of an era is written 元 in place of 1; later years are not
        // affected.
        bool gannen;
        const char16_t *name;
    } rows[] = {
        {4, 2024, false, u"令和6年度"},   {4, 2019, true, u"令和元年度"},  {4, 2019, false, u"令和1年度"},
        {4, 2018, true, u"平成30年度"},   {4, 1988, true, u"昭和63年度"},  {4, 1989, true, u"平成元年度"},
        {4, 1926, true, u"大正15年度"},   {4, 1912, true, u"明治45年度"},  {4, 1872, true, u"1872年度"},
        {4, 1873, false, u"明治6年度"},
        {1, 2019, true, u"平成31年度"},   {1, 1989, true, u"平成元年度"},  {1, 1988, true, u"昭和63年度"},
        {1, 1926, true, u"大正15年度"},   {1, 1927, true, u"昭和2年度"},   {1, 2020, true, u"令和2年度"},
        {10, 2019, true, u"令和元年度"},  {10, 1988, true, u"昭和63年度"}, {10, 1989, true, u"平成元年度"},
        {10, 1926, true, u"大正15年度"},  {10, 2018, true, u"平成30年度"},
        {3, 2019, true, u"平成31年度"},   // 令和 began in its third month
        {12, 1988, true, u"平成元年度"},  // 平成 began in its second month, in the next year
        {12, 2018, true, u"平成30年度"},
    };
    for (const auto &row : rows) {
        const FiscalYear fiscal(row.startMonth);
        EXPECT_EQ(fiscal.name(row.year, japaneseEras(), row.gannen), QString::fromUtf16(row.name))
            << row.startMonth << " " << row.year;
    }
}

// Without eras the Gregorian year is used, and asking for 元 makes no difference.
TEST(FiscalYear, NamedByTheGregorianYearWithoutEras)
{
    EXPECT_EQ(FiscalYear().name(2024, {}), u"2024年度");
    EXPECT_EQ(FiscalYear().name(2019, {}, true), u"2019年度");
}
