// The holiday file read in place of the rules. Every test loads process-wide state, so the
// fixture goes back to the rules after each.
#include <kzDateEdit/calendar/kzNationalHolidays.h>

#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateTime.h>

#include "kzQStringPrinter.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kz;

namespace {

QByteArray dataFile(const char *name)
{
    QFile file(QStringLiteral(KZ_CALENDAR_TEST_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QString holidayName(int year, int month, int day, double timeOfDay = 0)
{
    QString name = QStringLiteral("stale");
    const bool holiday = IsHoliday(EncodeDate(year, month, day) + timeOfDay, name);
    EXPECT_EQ(holiday, !name.isEmpty());
    return name;
}

// What IsHoliday says for every day of the years.
QStringList everyAnswer(int firstYear, int lastYear)
{
    QStringList answers;
    for (TDateTime day = EncodeDate(firstYear, 1, 1); day <= EncodeDate(lastYear, 12, 31); ++day) {
        QString name;
        IsHoliday(day, name);
        answers.append(name);
    }
    return answers;
}

// Whether a reason is written in Japanese: each has kana.
bool inJapanese(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Hiragana; });
}

const QByteArray header = QByteArrayLiteral("国民の祝日・休日月日,国民の祝日・休日名称\n");

class NationalHolidays : public testing::Test
{
protected:
    void TearDown() override { ResetNationalHolidays(); }
};

// The official list of 2020 and 2021 in every encoding and line end: it agrees with the
// rules, its 休日 rows keep the rules' 振替休日, and every day of the years around answers
// as before.
TEST_F(NationalHolidays, TheOfficialListInEveryEncodingAnswersAsTheRules)
{
    const QByteArray utf8 = dataFile("official-2020-2021-utf-8.csv");
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"Shift_JIS with CRLF, as published", dataFile("official-2020-2021-shift_jis.csv")},
        {"UTF-8", utf8},
        {"UTF-8 with a BOM", "\xEF\xBB\xBF" + utf8},
        {"UTF-8 with CRLF", QByteArray(utf8).replace("\n", "\r\n")},
    };
    const QStringList byTheRules = everyAnswer(2019, 2022);
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        const NationalHolidaysRead read = LoadNationalHolidays(file.bytes);
        ASSERT_TRUE(read.isValid()) << read.errorString.toStdString();
        EXPECT_EQ(read.firstDay, QDate(2020, 1, 1));
        EXPECT_EQ(read.lastDay, QDate(2021, 11, 23));
        EXPECT_EQ(read.count, 35);
        EXPECT_TRUE(NationalHolidayDifferences().isEmpty());
        EXPECT_EQ(everyAnswer(2019, 2022), byTheRules);
        EXPECT_EQ(holidayName(2020, 2, 24), u"振替休日");
        EXPECT_EQ(holidayName(2021, 1, 11, 0.5), u"成人の日"); // a second Monday at noon: the file names days
        ResetNationalHolidays();
    }
}

TEST_F(NationalHolidays, AFileIsReadFromItsPath)
{
    const NationalHolidaysRead read
        = LoadNationalHolidays(QStringLiteral(KZ_CALENDAR_TEST_DATA "/official-2020-2021-shift_jis.csv"));
    ASSERT_TRUE(read.isValid()) << read.errorString.toStdString();
    EXPECT_EQ(read.count, 35);
    EXPECT_EQ(holidayName(2021, 8, 9), u"振替休日");
}

// An invented law change: 海の日 moves from the third Monday to 20 July, and 10 June becomes
// a holiday. The file decides 2030 alone.
TEST_F(NationalHolidays, AMovedHolidayFollowsTheFileAndShowsAsADifference)
{
    ASSERT_TRUE(LoadNationalHolidays(dataFile("moved-2030-utf-8.csv")).isValid());
    EXPECT_EQ(holidayName(2030, 7, 15), u"");
    EXPECT_EQ(holidayName(2030, 7, 20), u"海の日");
    EXPECT_EQ(holidayName(2030, 6, 10), u"新しい祝日");
    EXPECT_EQ(holidayName(2030, 8, 12), u"振替休日");
    EXPECT_EQ(holidayName(2029, 7, 16), u"海の日"); // the years around by the rules
    EXPECT_EQ(holidayName(2031, 7, 21), u"海の日");

    const QList<NationalHolidayDifference> differences = NationalHolidayDifferences();
    ASSERT_EQ(differences.size(), 3);
    const NationalHolidayDifference expected[] = {
        {QDate(2030, 6, 10), QStringLiteral("新しい祝日"), QString()},
        {QDate(2030, 7, 15), QString(), QStringLiteral("海の日")},
        {QDate(2030, 7, 20), QStringLiteral("海の日"), QString()},
    };
    for (qsizetype i = 0; i < differences.size(); ++i) {
        EXPECT_EQ(differences[i].date, expected[i].date);
        EXPECT_EQ(differences[i].fileName, expected[i].fileName) << differences[i].date.toString().toStdString();
        EXPECT_EQ(differences[i].rulesName, expected[i].rulesName);
    }
}

// A file covers whole years: the rules' holidays it leaves out are none, and where it names
// a rules' national holiday 休日, its name is the one given.
TEST_F(NationalHolidays, TheFileDecidesEveryDayOfItsYears)
{
    ASSERT_TRUE(LoadNationalHolidays(header + "2019/5/1,休日（祝日扱い）\n").isValid());
    EXPECT_EQ(holidayName(2019, 5, 1), u"休日（祝日扱い）");
    EXPECT_EQ(holidayName(2019, 1, 1), u"");
    EXPECT_EQ(holidayName(2019, 12, 31), u"");
    EXPECT_EQ(holidayName(2020, 1, 1), u"元日");
    EXPECT_EQ(holidayName(2018, 12, 24), u"振替休日");

    const QList<NationalHolidayDifference> differences = NationalHolidayDifferences();
    const auto firstOfMay = std::find_if(differences.begin(), differences.end(),
                                         [](const auto &d) { return d.date == QDate(2019, 5, 1); });
    ASSERT_NE(firstOfMay, differences.end());
    EXPECT_EQ(firstOfMay->fileName, u"休日（祝日扱い）");
    EXPECT_EQ(firstOfMay->rulesName, u"天皇の即位");
    EXPECT_EQ(differences.size(), 22); // every other holiday of 2019 by the rules
}

TEST_F(NationalHolidays, ALoadReplacesTheOneBeforeAndAResetGoesBackToTheRules)
{
    ASSERT_TRUE(LoadNationalHolidays(dataFile("moved-2030-utf-8.csv")).isValid());
    ASSERT_TRUE(LoadNationalHolidays(dataFile("official-2020-2021-utf-8.csv")).isValid());
    EXPECT_EQ(holidayName(2030, 7, 15), u"海の日");
    EXPECT_TRUE(NationalHolidayDifferences().isEmpty());

    ASSERT_TRUE(LoadNationalHolidays(dataFile("moved-2030-utf-8.csv")).isValid());
    ResetNationalHolidays();
    EXPECT_EQ(holidayName(2030, 7, 15), u"海の日");
    EXPECT_EQ(holidayName(2030, 6, 10), u"");
    EXPECT_TRUE(NationalHolidayDifferences().isEmpty());
}

// Each file is refused with its error and line, and the list loaded before stays.
TEST_F(NationalHolidays, ABadFileIsRefusedAndChangesNothing)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        int line;
    } files[] = {
        {"empty", "", 0},
        {"the header only", header, 0},
        {"the header and empty lines", header + "\n\r\n", 0},
        {"another header", "月日,名称\n2030/1/1,元日\n", 1},
        {"a header in other words", "国民の祝日月日,国民の祝日名称\n2030/1/1,元日\n", 1},
        {"a day that does not exist", header + "2030/1/1,元日\n2030/2/29,休日\n", 3},
        {"a month 13", header + "2030/13/1,元日\n", 2},
        {"a two-digit year", header + "30/1/1,元日\n", 2},
        {"a day and no name", header + "2030/1/1,元日\n2030/1/14,\n", 3},
        {"no comma", header + "2030/1/1 元日\n", 2},
        {"a third field", header + "2030/1/1,元日,x\n", 2},
        {"a dash for a slash", header + "2030-1-1,元日\n", 2},
        {"a year 0", header + "0000/1/1,元日\n", 2},
        {"a day listed twice", header + "2030/1/1,元日\n2030/1/14,成人の日\n2030/1/1,元日\n", 4},
        {"a BOM before bytes that are not UTF-8", "\xEF\xBB\xBF\x8D\x91\n", 0},
        {"neither UTF-8 nor Shift_JIS", header + "2030/1/1,\xFF\xFE\n", 0},
        {"larger than 1 MiB", header + QByteArray(1 << 20, '\n'), 0},
        {"a CR left in a name by CR CR LF", header + "2030/1/1,元日\r\r\n", 2},
        {"a TAB in a name", header + "2030/1/1,元日\n2030/1/14,成人\tの日\n", 3},
        {"U+0001 in a name", header + "2030/1/1,元\x01日\n", 2},
        {"DEL ending a name", header + "2030/1/1,元日\x7F\n", 2},
        {"the C1 control NEL in a name", header + "2030/1/1,元日\xC2\x85\n", 2},
    };
    ASSERT_TRUE(LoadNationalHolidays(dataFile("moved-2030-utf-8.csv")).isValid());
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        const NationalHolidaysRead read = LoadNationalHolidays(file.bytes);
        EXPECT_FALSE(read.isValid());
        EXPECT_FALSE(read.errorString.isEmpty());
        EXPECT_EQ(read.errorLine, file.line) << read.errorString.toStdString();
        // Japanese, as every text of the library, and starting with the line at fault.
        EXPECT_TRUE(inJapanese(read.errorString)) << read.errorString.toStdString();
        if (file.line > 0) {
            EXPECT_TRUE(read.errorString.startsWith(QStringLiteral("%1行目: ").arg(file.line)))
                << read.errorString.toStdString();
        }
        EXPECT_FALSE(read.firstDay.isValid());
        EXPECT_EQ(holidayName(2030, 6, 10), u"新しい祝日");
        EXPECT_EQ(NationalHolidayDifferences().size(), 3);
    }
}

TEST_F(NationalHolidays, ARowThatIsNoDayAndNameSaysSoWithItsLine)
{
    EXPECT_EQ(LoadNationalHolidays(header + "2030/1/1 元日\n").errorString, u"2行目: 日付と名称として読めません");
}

TEST_F(NationalHolidays, AMissingFileIsRefusedWithItsPath)
{
    const QString path = QStringLiteral(KZ_CALENDAR_TEST_DATA "/no such file.csv");
    const NationalHolidaysRead read = LoadNationalHolidays(path);
    EXPECT_FALSE(read.isValid());
    EXPECT_TRUE(read.errorString.contains(path)) << read.errorString.toStdString();
    EXPECT_TRUE(inJapanese(read.errorString)) << read.errorString.toStdString();
    EXPECT_EQ(holidayName(2030, 7, 15), u"海の日");
}

// Rows in any order, with a leading zero and a blank line between them.
TEST_F(NationalHolidays, RowsInAnyOrderAreTaken)
{
    const NationalHolidaysRead read = LoadNationalHolidays(header + "2031/12/25,降誕祭\n\n2030/01/02,正月\n");
    ASSERT_TRUE(read.isValid()) << read.errorString.toStdString();
    EXPECT_EQ(read.firstDay, QDate(2030, 1, 2));
    EXPECT_EQ(read.lastDay, QDate(2031, 12, 25));
    EXPECT_EQ(read.count, 2);
    EXPECT_EQ(holidayName(2030, 1, 2), u"正月");
    EXPECT_EQ(holidayName(2031, 12, 25), u"降誕祭");
    EXPECT_EQ(holidayName(2031, 1, 1), u"");
}

} // namespace
