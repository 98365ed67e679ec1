/*
 * Checks that a business calendar survives being written to JSON and read back, that faulty files
 * are refused with a fitting message, and that the closed days exported as CSV can be read by the
 * reader of the national holiday list. Two fixtures feed the tests: a calendar built in code with
 * awkward names and dates, and a small JSON text written by hand. The refusal test makes most of
 * its inputs by replacing one piece of that JSON, so the wording of the text and the table of
 * cases depend on each other. Expected CSV rows are worked out from the calendar's own answers for
 * each day of 2025.
 */
#include <kzDateEdit/calendar/kzBusinessCalendarFile.h>

#include "kzNationalHolidayFile_p.h"
#include "kzQStringPrinter.h"

#include <kzDateEdit/calendar/kzDateRules.h>

#include <gtest/gtest.h>

using namespace kz;

namespace {

// Names in every kind of Japanese text: kanji beyond the BMP (𠮷), kana, half-width kana, a
// full-width space, a voiced mark made of two code points, quotes and a backslash that JSON
// escapes, and an emoji.
BusinessCalendar companyCalendar()
{
    // The dates are chosen as carefully as the names: a yearly range that crosses the year end,
    // one that consists of the leap day, and entries on 1873-01-01 and 9999-12-31, the two ends of
    // the supported range. 2025-08-13 is a working day although it is both a Wednesday and inside
    // the summer span.
    BusinessCalendar calendar;
    calendar.setClosedWeekdays({Qt::Sunday, Qt::Wednesday});
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    calendar.addYearlyClosedDays(2, 29, 2, 29, QString());
    calendar.addClosedDay(QDate(2025, 6, 3), QStringLiteral("𠮷野家の創立記念日"));
    calendar.addClosedDay(QDate(2025, 7, 1), QStringLiteral("ｼｬｲﾝﾘｮｺｳ　\"旅\"\\か\u3099"));
    calendar.addClosedDay(QDate(1873, 1, 1), QString());
    calendar.addClosedSpan(QDate(2025, 8, 9), QDate(2025, 8, 17), QStringLiteral("夏季休業🎐"));
    calendar.addClosedSpan(QDate(9999, 12, 30), QDate(9999, 12, 31), QStringLiteral("おしまい"));
    calendar.addWorkingDay(QDate(2025, 11, 3));
    calendar.addWorkingDay(QDate(2025, 8, 13));
    return calendar;
}

QByteArray validFile()
{
    // The refusal cases search this text for exact pieces, spacing included, so a change of layout
    // here can break them.
    return R"({
        "format": "kzDateEdit business calendar", "version": 1,
        "closedWeekdays": [6, 7], "nationalHolidaysClosed": true,
        "yearlyClosedRanges": [{"first": "12-29", "last": "01-03", "name": "年末年始"}],
        "closedDays": [{"date": "2025-06-03", "name": "創立記念日"}],
        "closedSpans": [{"first": "2025-08-13", "last": "2025-08-16", "name": "夏季休業"}],
        "workingDays": ["2025-11-03"]
    })";
}

// The valid file with one text replaced.
QByteArray validFileWith(const char *before, const char *after)
{
    // The check names a piece that is no longer in the file, rather than leaving a puzzling
    // failure later. replace() changes each occurrence, so a piece should occur once if the case
    // is to have a single fault.
    QByteArray file = validFile();
    EXPECT_TRUE(file.contains(before)) << before;
    return file.replace(before, after);
}

} // namespace

TEST(BusinessCalendarFile, RoundTrip)
{
    // The default calendar goes through as well, to cover empty lists of days, ranges and spans.
    for (const BusinessCalendar &calendar : {companyCalendar(), BusinessCalendar()}) {
        const BusinessCalendarRead read = BusinessCalendarFromJson(BusinessCalendarToJson(calendar));
        ASSERT_TRUE(read.isValid()) << read.errorString.toStdString();
        EXPECT_EQ(read.calendar, calendar);
        // Equality compares what the calendars hold, while this loop compares the answers they
        // give. It takes in 2025 and the year ends on both sides; the entries of 1873 and 9999 are
        // covered by the equality alone.
        for (QDate date(2024, 12, 1); date <= QDate(2026, 1, 31); date = date.addDays(1)) {
            EXPECT_EQ(read.calendar.isBusinessDay(date), calendar.isBusinessDay(date)) << date.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(read.calendar.closedDayName(date), calendar.closedDayName(date));
        }
    }
    BusinessCalendar open = companyCalendar();
    open.setNationalHolidaysClosed(false);
    // An empty list of weekdays has to come back empty and not as the default Saturday and Sunday.
    open.setClosedWeekdays({});
    EXPECT_EQ(BusinessCalendarFromJson(BusinessCalendarToJson(open)).calendar, open);
}

TEST(BusinessCalendarFile, ReadsTheDocumentedForm)
{
    const BusinessCalendarRead read = BusinessCalendarFromJson(validFile());
    ASSERT_TRUE(read.isValid()) << read.errorString.toStdString();
    EXPECT_EQ(read.calendar.closedDayName(QDate(2025, 12, 30)), QStringLiteral("年末年始"));
    EXPECT_EQ(read.calendar.closedDayName(QDate(2025, 6, 3)), QStringLiteral("創立記念日"));
    EXPECT_EQ(read.calendar.closedDayName(QDate(2025, 8, 14)), QStringLiteral("夏季休業"));
    EXPECT_TRUE(read.calendar.isBusinessDay(QDate(2025, 11, 3))); // 文化の日, worked
    // A Saturday, closed through the 6 in closedWeekdays.
    EXPECT_FALSE(read.calendar.isBusinessDay(QDate(2025, 11, 8)));
}

// A bad file is refused whole, with the reason, and gives the default calendar.
TEST(BusinessCalendarFile, RefusesBadFiles)
{
    // The reason is a fragment to be found in the message, not the whole of it. Positions in the
    // messages count from 1, so the 5 put after 2025-11-03 is reported as the second entry, with
    // an empty date because it is not a string. The tab case writes a JSON escape, so the file
    // parses and the name itself is what gets refused. 1872-12-31 is a real date, one day before
    // the supported range.
    const struct
    {
        QByteArray file;
        const char16_t *reason;
    } cases[] = {
        {"", u"1 バイト目: JSON として読めません"},
        {"{\"format\": ", u"JSON として読めません"},
        {"[]", u"JSON のオブジェクトではありません"},
        {validFileWith("kzDateEdit business", "other"), u"「format」が"},
        {validFileWith("\"version\": 1", "\"version\": 2"), u"版 2 は読めません"},
        {validFileWith("\"version\": 1", "\"version\": \"1\""), u"版 1 は読めません"},
        {validFileWith("\"workingDays\"", "\"workdays\""), u"ファイルに「workingDays」がありません"},
        {validFileWith("\"version\": 1,", "\"version\": 1, \"extra\": 0,"), u"知らない項目「extra」"},
        {validFileWith("[6, 7]", "[6, 8]"), u"曜日「8」は 1 (月) から 7 (日) ではありません"},
        {validFileWith("[6, 7]", "[6.5]"), u"曜日「6.5」"},
        {validFileWith("[6, 7]", "6"), u"「closedWeekdays」が配列ではありません"},
        {validFileWith("\"nationalHolidaysClosed\": true", "\"nationalHolidaysClosed\": 1"), u"true か false"},
        {validFileWith("\"12-29\"", "\"13-01\""), u"「yearlyClosedRanges」の1番目の月日「13-01」が読めません"},
        {validFileWith("\"12-29\"", "\"2-30\""), u"月日「2-30」"},
        {validFileWith("\"2025-06-03\"", "\"2025-02-29\""), u"「closedDays」の1番目の日付「2025-02-29」"},
        {validFileWith("\"2025-06-03\"", "\"1872-12-31\""), u"日付「1872-12-31」"},
        {validFileWith("\"2025-06-03\"", "\"2025-6-3\""), u"日付「2025-6-3」"},
        {validFileWith("\"name\": \"創立記念日\"", "\"name\": 3"), u"「closedDays」の1番目の名称が文字列ではありません"},
        {validFileWith("\"name\": \"創立記念日\"", "\"name\": \"創立\\t記念日\""), u"名称に制御文字があります"},
        {validFileWith("\"name\": \"創立記念日\"", "\"names\": \"創立記念日\""), u"「closedDays」の1番目に「name」がありません"},
        {validFileWith("\"2025-08-13\"", "\"2025-08-17\""), u"「closedSpans」の1番目の終わりが始まりより前です"},
        {validFileWith("[\"2025-11-03\"]", "[\"2025-11-03\", 5]"), u"「workingDays」の2番目の日付「」"},
        {validFileWith("[{\"date\"", "[7, {\"date\""), u"「closedDays」の1番目がオブジェクトではありません"},
    };
    for (const auto &[file, reason] : cases) {
        const BusinessCalendarRead read = BusinessCalendarFromJson(file);
        EXPECT_FALSE(read.isValid()) << file.toStdString();
        EXPECT_TRUE(read.errorString.contains(QString::fromUtf16(reason)))
            << read.errorString.toStdString() << " for " << file.toStdString();
        // Nothing read before the fault may remain, even when the entries ahead of it were good.
        EXPECT_EQ(read.calendar, BusinessCalendar());
    }
}

// The CSV is what the official holiday list's reader takes: every closed day of the span,
// named by the calendar or 休業日.
TEST(BusinessCalendarFile, ClosedDaysAsTheHolidayList)
{
    BusinessCalendar calendar = companyCalendar();
    // The comma and the line break would split a plain CSV row, so this name comes back altered.
    calendar.addClosedDay(QDate(2025, 9, 1), QStringLiteral("防災の日,訓練\n"));
    const QDate first(2025, 1, 1), last(2025, 12, 31);
    const NationalHolidayFile read = readNationalHolidayFile(BusinessCalendarClosedDaysCsv(calendar, first, last));
    ASSERT_TRUE(read.errorString.isEmpty()) << read.errorString.toStdString();

    // The comparison below uses the day and the name; the third value of a row is not looked at.
    QList<NationalHolidayRow> expected;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        if (!calendar.isBusinessDay(date)) {
            const QString name = calendar.closedDayName(date);
            expected.append({int(DayNumberOf(date)), name.isEmpty() ? QStringLiteral("休業日") : name, 0});
        }
    }
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(read.rows.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.rows[i].day, expected[i].day);
        // In the one altered name the comma has become a full-width comma and the line break a
        // space.
        if (expected[i].name.startsWith(QStringLiteral("防災")))
            EXPECT_EQ(read.rows[i].name, QStringLiteral("防災の日，訓練 "));
        else
            EXPECT_EQ(read.rows[i].name, expected[i].name);
    }
    // 1 January 2025 is also a Wednesday and a national holiday, yet the name of the yearly range
    // is the one written.
    EXPECT_EQ(read.rows.first().name, QStringLiteral("年末年始"));
    const QByteArray csv = BusinessCalendarClosedDaysCsv(calendar, first, last);
    // The raw bytes are checked too: months and days have no leading zero, and a row ends in a
    // bare line feed.
    EXPECT_TRUE(csv.contains("2025/6/3,𠮷野家の創立記念日\n"));
    EXPECT_TRUE(csv.contains("2025/6/1,休業日\n")); // a Sunday
    // The comma after the date matters, since 2025-11-30 is a closed Sunday and its row begins
    // with the same characters up to there.
    EXPECT_FALSE(csv.contains("2025/11/3,"));      // worked
}
