/*
 * Checks what ParsePastedDateTime reads from pasted text: a date, a time, both, or nothing when
 * the text is refused. The caller passes the list of eras, so the same text can be accepted with
 * one list and refused with another. One table covers accepted and refused texts, and a second one
 * the era that comes back with a date. That era is compared by address, so the lists live at file
 * scope and outlast each result.
 */
#include <kzDateEdit/calendar/kzPastedDateTime.h>

#include "kzQStringPrinter.h"

#include <kzDateEdit/calendar/kzDateTime.h>

#include <gtest/gtest.h>

using namespace kz;

namespace {

// The eras as glibc's ja_JP data gives them.
const QList<TEra> japaneseEras = {
    {QStringLiteral("明治"), 1868, EncodeDate(1873, 1, 1)},  {QStringLiteral("大正"), 1912, EncodeDate(1912, 7, 30)},
    {QStringLiteral("昭和"), 1926, EncodeDate(1926, 12, 25)}, {QStringLiteral("平成"), 1989, EncodeDate(1989, 1, 8)},
    {QStringLiteral("令和"), 2019, EncodeDate(2019, 5, 1)},
};
// A list that ends before 令和, as an older locale's data does.
const QList<TEra> erasUpToHeisei = japaneseEras.first(4);
// Gregorian dates and times parse without eras, while an era name is refused.
const QList<TEra> noEras;

// One text with the list it is read against and the result wanted. The list is held by reference,
// so a row must name one of the lists above and not a temporary.
struct Row
{
    const char *name;
    const char16_t *text;
    const QList<TEra> &eras;
    QDate date; // both invalid: the text is refused
    // Invalid when the text names no time, which differs from midnight: 午前0:00 must give a valid
    // 0:00.
    QTime time;
};

} // namespace

TEST(PastedDateTime, WhatEachTextNames)
{
    const QDate may3(2024, 5, 3);
    // An era year counts from 1, so 令和6 is 2019 + 6 - 1 = 2024 and 昭和51 is 1926 + 51 - 1 = 1976.
    // The date must also lie inside the era: H31/4/30 is accepted and H31/5/1 refused, because 令和
    // starts that day. The list puts the start of 明治 at 1873-01-01, so 明治5年12月31日 is refused
    // although 1872/12/31 is read. The half-day marks count differently: 午後 turns 0 into 12 and
    // refuses 12, while PM keeps 12 as noon and refuses 13, and AM refuses 0.
    const Row rows[] = {
        {"slashes", u"2024/05/03", noEras, may3, {}},
        {"slashes without zeros", u"2024/5/3", noEras, may3, {}},
        {"dashes", u"2024-05-03", noEras, may3, {}},
        {"dots", u"2024.5.3", noEras, may3, {}},
        {"年月日", u"2024年5月3日", noEras, may3, {}},
        {"white space around, ideographic too", u" \t　2024/05/03　\n", noEras, may3, {}},
        {"full-width digits and slashes", u"２０２４／０５／０３", noEras, may3, {}},
        {"full-width 年月日 form", u"２０２４年５月３日", noEras, may3, {}},
        {"spaces between the parts, as forms align them", u"令和 6年 5月 3日", japaneseEras, may3, {}},
        {"era name", u"令和6年5月3日", japaneseEras, may3, {}},
        {"era name with dots", u"令和6.5.3", japaneseEras, may3, {}},
        {"元年", u"令和元年5月1日", japaneseEras, {2019, 5, 1}, {}},
        {"元 with slashes", u"R元/5/1", japaneseEras, {2019, 5, 1}, {}},
        {"letter R", u"R6.5.3", japaneseEras, may3, {}},
        {"letter with zeros", u"R06.05.03", japaneseEras, may3, {}},
        {"lower-case letter", u"r6.5.3", japaneseEras, may3, {}},
        {"full-width letter", u"Ｒ６．５．３", japaneseEras, may3, {}},
        {"letter with 年月日", u"R6年5月3日", japaneseEras, may3, {}},
        {"last day of 平成", u"H31/4/30", japaneseEras, {2019, 4, 30}, {}},
        {"last day of 昭和", u"S64.1.7", japaneseEras, {1989, 1, 7}, {}},
        {"first day of 平成", u"平成元年1月8日", japaneseEras, {1989, 1, 8}, {}},
        {"letter T", u"T1.7.30", japaneseEras, {1912, 7, 30}, {}},
        {"letter M", u"m45-7-29", japaneseEras, {1912, 7, 29}, {}},
        {"ligature ㋿", u"㋿6年5月3日", japaneseEras, may3, {}},
        {"ligature ㍻", u"㍻31.4.30", japaneseEras, {2019, 4, 30}, {}},
        {"ligature ㍼", u"㍼51年2月29日", japaneseEras, {1976, 2, 29}, {}},
        {"ligature ㍽", u"㍽15年12月24日", japaneseEras, {1926, 12, 24}, {}},
        {"ligature ㍾", u"㍾6年1月1日", japaneseEras, {1873, 1, 1}, {}},
        {"a year before 1873 is a date (the check refuses it later)", u"1872/12/31", noEras, {1872, 12, 31}, {}},
        {"date and h:mm", u"2024/05/03 10:20", noEras, may3, {10, 20}},
        {"date and h:mm:ss", u"2024/05/03 9:05:07", noEras, may3, {9, 5, 7}},
        {"date and 時分秒", u"令和6年5月3日14時25分36秒", japaneseEras, may3, {14, 25, 36}},
        {"date and 時分", u"2024年5月3日 14時25分", noEras, may3, {14, 25}},
        {"date and 時", u"2024年5月3日 14時", noEras, may3, {14, 0}},
        {"午後 before the time", u"R6.5.3 午後2時25分", japaneseEras, may3, {14, 25}},
        {"午前 0 is midnight", u"2024/5/3 午前0:00", noEras, may3, {0, 0}},
        {"午後 0 is noon", u"2024/5/3 午後0:30", noEras, may3, {12, 30}},
        {"PM after the time", u"2024/5/3 2:25 PM", noEras, may3, {14, 25}},
        {"12 AM is midnight", u"2024/5/3 12:05am", noEras, may3, {0, 5}},
        {"12 PM is noon", u"2024/5/3 12:05 PM", noEras, may3, {12, 5}},
        {"AM before the time, full-width", u"２０２４／５／３　ＡＭ１０：２０", noEras, may3, {10, 20}},
        {"time alone", u"10:20", noEras, {}, {10, 20}},
        {"time alone with seconds", u"23:59:59", noEras, {}, {23, 59, 59}},
        {"time alone in 時分秒 with 午後", u"午後11時59分59秒", noEras, {}, {23, 59, 59}},

        {"no year", u"5/3", japaneseEras, {}, {}},
        {"no year, 月日", u"5月3日", japaneseEras, {}, {}},
        {"year and month only", u"2024/05", noEras, {}, {}},
        {"month 13", u"2024/13/01", noEras, {}, {}},
        {"30 February in an era", u"令和6年2月30日", japaneseEras, {}, {}},
        {"29 February of a common year", u"2023/2/29", noEras, {}, {}},
        {"two dates", u"2024/05/03 2024/05/04", noEras, {}, {}},
        {"two dates without space", u"2024/05/032024/05/04", noEras, {}, {}},
        {"mixed separators", u"2024/05-03", noEras, {}, {}},
        {"two-digit Gregorian year", u"24/5/3", noEras, {}, {}},
        {"five-digit year", u"20245/5/3", noEras, {}, {}},
        {"three-digit day", u"2024/5/030", noEras, {}, {}},
        {"年月 without 日", u"2024年5月3", noEras, {}, {}},
        {"other text after the date", u"2024/05/03 締切", noEras, {}, {}},
        {"other text before the date", u"締切 2024/05/03", noEras, {}, {}},
        {"era name not in the list", u"令和6年5月3日", noEras, {}, {}},
        {"letter whose era is not in the list", u"R1.5.1", erasUpToHeisei, {}, {}},
        {"ligature whose era is not in the list", u"㋿1.5.1", erasUpToHeisei, {}, {}},
        {"a letter of no era", u"X6.5.3", japaneseEras, {}, {}},
        {"era year 0", u"令和0年5月1日", japaneseEras, {}, {}},
        {"平成 after its last day", u"H31/5/1", japaneseEras, {}, {}},
        {"昭和 after its last day", u"S64.1.8", japaneseEras, {}, {}},
        {"令和 before its first day", u"令和元年4月30日", japaneseEras, {}, {}},
        {"明治 before the list's first day", u"明治5年12月31日", japaneseEras, {}, {}},
        {"元 without an era", u"元年5月1日", japaneseEras, {}, {}},
        {"hour 24", u"2024/5/3 24:00", noEras, {}, {}},
        {"minute 60", u"10:60", noEras, {}, {}},
        {"one-digit minute after a colon", u"10:5", noEras, {}, {}},
        {"午後 12", u"午後12時", noEras, {}, {}},
        {"PM 13", u"13:00 PM", noEras, {}, {}},
        {"AM 0", u"0:30 AM", noEras, {}, {}},
        {"two half-day marks", u"午後3:00 PM", noEras, {}, {}},
        {"時 and 秒 without 分", u"10時20", noEras, {}, {}},
        {"a number alone", u"2024", noEras, {}, {}},
        {"a time before the date", u"10:20 2024/05/03", noEras, {}, {}},
        {"empty", u"", noEras, {}, {}},
        {"white space only", u" 　 ", noEras, {}, {}},
    };
    for (const Row &row : rows) {
        // Adds the row's name to each failure below, since the texts alone are hard to tell apart.
        SCOPED_TRACE(row.name);
        const auto parsed = ParsePastedDateTime(QString::fromUtf16(row.text), row.eras);
        // A refused text gives no value at all, not a value with invalid parts, and there is
        // nothing further to compare.
        if (!row.date.isValid() && !row.time.isValid()) {
            EXPECT_FALSE(parsed.has_value());
            continue;
        }
        // Fatal, because the next lines read through the optional.
        ASSERT_TRUE(parsed.has_value());
        // Two invalid dates compare equal, and so do two invalid times. A row for a time alone
        // thus also demands that no date was made up, and a row for a date alone that no time was.
        EXPECT_EQ(parsed->Date, row.date);
        EXPECT_EQ(parsed->Time, row.time);
    }
}

// The era a date lies in comes with it, whether the text named it or wrote a Gregorian year.
TEST(PastedDateTime, TheDateComesWithItsEra)
{
    // The last era of a list has no end: with the list that stops at 平成, 2024/5/3 lies in 平成. A
    // date before the first era, an empty list and a time alone each give a null era, and the text
    // is still accepted.
    const struct
    {
        const char *name;
        const char16_t *text;
        const QList<TEra> &eras;
        // Points at the element itself. The lists are const, so indexing them does not detach and
        // the address stays the same.
        const TEra *era;
    } rows[] = {
        {"an era named", u"平成31年4月30日", japaneseEras, &japaneseEras[3]},
        {"a Gregorian year", u"2019/5/1", japaneseEras, &japaneseEras[4]},
        {"a Gregorian year in the last era of a shorter list", u"2024/5/3", erasUpToHeisei, &erasUpToHeisei[3]},
        {"before the first era", u"1872/12/31", japaneseEras, nullptr},
        {"without eras", u"2024/5/3", noEras, nullptr},
        {"a time alone", u"10:20", japaneseEras, nullptr},
    };
    for (const auto &row : rows) {
        const auto parsed = ParsePastedDateTime(QString::fromUtf16(row.text), row.eras);
        ASSERT_TRUE(parsed.has_value()) << row.name;
        // Compares pointers, not names: the result must point into the list that was passed. The
        // shorter list has its own copy of 平成, so an era from the longer list would fail here.
        // Whoever keeps a result must therefore keep its list alive and unchanged too.
        EXPECT_EQ(parsed->Era, row.era) << row.name;
    }
}
