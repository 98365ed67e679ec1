// What the era list and the era names and years give with the five modern Japanese eras,
// and with no eras at all; shared by the tests of each era source.
#pragma once

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>

#include "kzQStringPrinter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale.h>

// The eras that glibc's ja_JP.UTF-8 data gives, and the built-in table too.
inline void expectTheFiveModernEras()
{
    using namespace kz;
    // 明治 has a first year of 1868 but a first day in 1873, where the list begins. The two are kept
    // apart because era years count from the first year: 1873 - 1868 + 1 = 6.
    const struct
    {
        const char16_t *name;
        int firstYear;
        TDateTime firstDay;
    } expected[] = {
        {u"明治", 1868, EncodeDate(1873, 1, 1)},
        {u"大正", 1912, EncodeDate(1912, 7, 30)},
        {u"昭和", 1926, EncodeDate(1926, 12, 25)},
        {u"平成", 1989, EncodeDate(1989, 1, 8)},
        {u"令和", 2019, EncodeDate(2019, 5, 1)},
    };
    const QList<TEra> &eras = EraList();
    // Stops here on a wrong size, since the loop below indexes the expected rows by the position
    // in the list.
    ASSERT_EQ(eras.size(), std::size(expected));
    for (qsizetype i = 0; i < eras.size(); ++i) {
        EXPECT_EQ(eras[i].Name, QString::fromUtf16(expected[i].name)) << i;
        EXPECT_EQ(eras[i].FirstYear, expected[i].firstYear) << i;
        EXPECT_EQ(eras[i].FirstDay, expected[i].firstDay) << i;
    }
}

inline void expectEraNamesAndYears()
{
    using namespace kz;
    // The rows sit on both sides of era changes. 1989 is 昭和64 until 1/7 and 平成1 from 1/8. Taking
    // 0.25 from the negative day -9859 gives 6:00 on that same day, not the day before, so the era
    // must still be found.
    const struct
    {
        const char *name;
        TDateTime value;
        const char16_t *era;
        const char16_t *eraYear;
    } rows[] = {
        {"first day of the list", EncodeDate(1873, 1, 1), u"明治", u"6"},
        {"first day with a time of day", EncodeDate(1873, 1, 1) - 0.25, u"明治", u"6"},
        {"last day of 明治", EncodeDate(1912, 7, 29), u"明治", u"45"},
        {"first day of 大正", EncodeDate(1912, 7, 30), u"大正", u"1"},
        {"last day of 昭和", EncodeDate(1989, 1, 7), u"昭和", u"64"},
        {"first day of 平成", EncodeDate(1989, 1, 8), u"平成", u"1"},
        {"平成 in its first year, evening", EncodeDate(1989, 12, 31) + 0.9, u"平成", u"1"},
        {"last day of 平成", EncodeDate(2019, 4, 30), u"平成", u"31"},
        {"first day of 令和", EncodeDate(2019, 5, 1), u"令和", u"1"},
        {"令和 far ahead", EncodeDate(2087, 12, 31), u"令和", u"69"},
        {"before the first era: no name, the Gregorian year", EncodeDate(1872, 12, 31), u"", u"1872"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(FormatDateTime(QStringLiteral("ggg"), row.value), QString::fromUtf16(row.era)) << row.name;
        EXPECT_EQ(FormatDateTime(QStringLiteral("GGG"), row.value), QString::fromUtf16(row.era)) << row.name;
        EXPECT_EQ(FormatDateTime(QStringLiteral("e"), row.value), QString::fromUtf16(row.eraYear)) << row.name;
    }
    EXPECT_EQ(FormatDateTime(QStringLiteral("ggge年m月d日"), EncodeDate(2019, 5, 1)), u"令和1年5月1日");
    // A single g gives only the first character of the name.
    EXPECT_EQ(FormatDateTime(QStringLiteral("g"), EncodeDate(2019, 5, 1)), u"令");

    // Year 1 is written as 元年 when asked.
    const struct
    {
        TDateTime date;
        bool gannen;
        const char16_t *expected;
    } years[] = {
        {EncodeDate(2019, 5, 1), true, u"令和元年"},   {EncodeDate(2019, 5, 1), false, u"令和1年"},
        {EncodeDate(2019, 4, 30), true, u"平成31年"},  {EncodeDate(1989, 1, 8), true, u"平成元年"},
        {EncodeDate(1872, 12, 31), true, u"1872年"},  {EncodeDate(2024, 5, 3), true, u"令和6年"},
    };
    // The flag matters only in year 1 of an era: 平成31年 and 令和6年 stay in digits, and so does 1872年,
    // which has no era.
    for (const auto &row : years)
        EXPECT_EQ(EraYearText(row.date, row.gannen), QString::fromUtf16(row.expected)) << row.date;
}

// An empty list: no era names, Gregorian years.
inline void expectNoEras()
{
    using namespace kz;
    EXPECT_TRUE(EraList().isEmpty());
    // No era is reported as a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(EraOfDate(EncodeDate(2024, 1, 1)), nullptr);
    EXPECT_EQ(FormatDateTime(QStringLiteral("ggg"), EncodeDate(2024, 1, 1)), u"");
    EXPECT_EQ(FormatDateTime(QStringLiteral("e"), EncodeDate(2024, 1, 1)), u"2024");
    // Asking for 元年 has no effect without an era, even in 2019.
    EXPECT_EQ(EraYearText(EncodeDate(2019, 5, 1), true), u"2019年");
}

// Tries to create the locale for time formats only, without switching the process to it. newlocale
// returns null when the system lacks the data, and a created object is released at once.
inline bool isInstalled(const char *localeName)
{
    const locale_t locale = newlocale(LC_TIME_MASK, localeName, locale_t(nullptr));
    if (locale)
        freelocale(locale);
    return locale != nullptr;
}

// The tests that ask for the Japanese eras run with LC_TIME=C, each in a process of its own.
inline void assertTheCLocale()
{
    // LC_ALL overrides LC_TIME, so it must be unset; even an empty value fails here. The null test
    // comes first because getenv returns null for an unset variable. A failed ASSERT_TRUE leaves
    // only this helper, so the calling test goes on unless it checks for the failure.
    const char *time = std::getenv("LC_TIME");
    ASSERT_TRUE(time && QByteArrayView(time) == "C" && !std::getenv("LC_ALL"));
}
