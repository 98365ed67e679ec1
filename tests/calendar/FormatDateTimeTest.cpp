#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>

#include "kzQStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kz;

TEST(FormatDateTime, Letters)
{
    const TDateTime afternoon = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
    // Before day 0 a time of day is subtracted: the day is named toward zero.
    const TDateTime earlyYear = EncodeDate(5, 1, 2) - EncodeTime(3, 4, 5, 0);
    const struct
    {
        const char16_t *format;
        TDateTime value;
        const char16_t *expected;
    } rows[] = {
        {u"yyyy", afternoon, u"2024"},
        {u"YYYY", afternoon, u"2024"},
        {u"yyyy", earlyYear, u"0005"},
        {u"d", earlyYear, u"2"},
        {u"yy", afternoon, u"24"},
        {u"m", afternoon, u"3"},
        {u"M", afternoon, u"3"},
        {u"mm", afternoon, u"03"},
        {u"d", afternoon, u"5"},
        {u"dd", afternoon, u"05"},
        {u"hh", afternoon, u"14"},
        {u"hh", earlyYear, u"03"},
        {u"h", earlyYear, u"3"},
        {u"nn", afternoon, u"07"},
        {u"NN", afternoon, u"07"},
        {u"ss", afternoon, u"09"},
        {u"YYYY 年 M月", afternoon, u"2024 年 3月"},
        {u"yyyy/mm/dd hh:nn:ss", afternoon, u"2024/03/05 14:07:09"},
        {u"[d]-<m>", afternoon, u"[5]-<3>"},
        {u"mmm", afternoon, u"033"},
        {u"", afternoon, u""},
        {u"qt, 年月日", afternoon, u"qt, 年月日"},
        {u"d", -9858.75, u"2"},
        {u"hh", -9858.75, u"18"},
        {u"hh:nn:ss", 0.9999999999, u"00:00:00"},
        {u"d", 0.9999999999, u"31"},
        // The weekday: 2024-03-05 is a Tuesday, 2025-05-03 a Saturday, 1899-12-30 a Saturday.
        {u"m月d日(aaa)", afternoon, u"3月5日(火)"},
        {u"aaaa", afternoon, u"火曜日"},
        {u"AAA", EncodeDate(2025, 5, 3), u"土"},
        {u"aaa", EncodeDate(2025, 5, 4), u"日"},
        {u"aaa", 0, u"土"},
        {u"aaa", -1.25, u"金"},
        {u"aaaaa", afternoon, u"火曜日a"},
        {u"a aa", afternoon, u"a aa"},
    };
    for (const auto &row : rows) {
        const QString format = QString::fromUtf16(row.format);
        EXPECT_EQ(FormatDateTime(format, row.value), QString::fromUtf16(row.expected)) << format.toStdString();
    }
}

TEST(FormatDateTime, UndecodableValueRaises)
{
    EXPECT_THROW(FormatDateTime(QStringLiteral("yyyy"), std::nan("")), EConvertError);
    // 9999-12-31 is day 2958465, so three million lies past the last date.
    EXPECT_THROW(FormatDateTime(QStringLiteral("d"), 3e6), EConvertError);
}

// Until a date edit writes them, the settings hold the short date format of the user's
// locale: the tests run with LC_TIME=ja_JP.UTF-8, and nothing here writes them.
TEST(FormatDateTime, SettingsStartWithTheShortDateFormatOfTheLocale)
{
    EXPECT_EQ(FormatSettings().ShortDateFormat, u"yyyy/MM/dd");
}
