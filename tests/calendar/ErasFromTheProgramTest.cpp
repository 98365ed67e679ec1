// Eras added by the program after the library was built. The era list is one per process, so
// this suite runs in a process of its own, its tests in the order written: refusals first,
// which change nothing, then the additions, each building on the one before.
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFiscalYear.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzPastedDateTime.h>

#include "kzQStringPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kz;

namespace {

// Gives each test a folder for its era files and a way to read the names in the list. The folder
// is new for each test, but the era list belongs to the process and carries over from one test to
// the next.
class ErasFromTheProgram : public ::testing::Test
{
protected:
    // Runs once, ahead of the first test: the Japanese eras have to be asked for before the era
    // list is first read.
    static void SetUpTestSuite() { UseJapaneseEras(); }

    // Writes the bytes to eras.txt and gives its path. Each call replaces what an earlier call
    // wrote, so a path from an earlier call then leads to the new contents. The file is closed
    // when the function returns, so the contents are on disk before LoadEras opens it.
    QString file(const QByteArray &contents)
    {
        const QString path = folder.filePath(QStringLiteral("eras.txt"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(contents);
        return path;
    }

    QStringList names() const
    {
        QStringList list;
        for (const TEra &era : EraList())
            list.append(era.Name);
        return list;
    }

    QTemporaryDir folder;
};

const QStringList modernEras{u"明治"_qs, u"大正"_qs, u"昭和"_qs, u"平成"_qs, u"令和"_qs};

// The Julian day of 1899-12-30, day 0 of TDateTime, is 2415019. Taking it off gives the day
// number: 2035-01-01 becomes 49310.
TDateTime dayOf(int year, int month, int day)
{
    return static_cast<TDateTime>(QDate(year, month, day).toJulianDay() - 2'415'019);
}

} // namespace

TEST_F(ErasFromTheProgram, RefusedErasChangeNothing)
{
    ASSERT_EQ(names(), modernEras);
    // Each row breaks one rule: an empty name, nine characters where eight are allowed, digits of
    // either width, a space, a control character, a name already taken, or a first day that is not
    // later than that of 令和 or lies outside the window. The first day of 令和 itself is refused too.
    const struct
    {
        const char16_t *name;
        QDate firstDay;
        const char16_t *reason;
    } rows[] = {
        {u"", QDate(2035, 1, 1), u"元号名が空です"},
        {u"一二三四五六七八九", QDate(2035, 1, 1), u"元号名が8文字を超えています"},
        {u"新元2", QDate(2035, 1, 1), u"元号名に数字、空白または制御文字があります"},
        {u"新２", QDate(2035, 1, 1), u"元号名に数字、空白または制御文字があります"},
        {u"新 元", QDate(2035, 1, 1), u"元号名に数字、空白または制御文字があります"},
        {u"新\u0001", QDate(2035, 1, 1), u"元号名に数字、空白または制御文字があります"},
        {u"令和", QDate(2035, 1, 1), u"元号「令和」はすでにあります"},
        {u"新元", QDate(2019, 5, 1), u"開始日が元号「令和」の開始日より後ではありません"},
        {u"新元", QDate(2019, 4, 30), u"開始日が元号「令和」の開始日より後ではありません"},
        {u"新元", QDate(), u"開始日が1873年1月1日から9999年12月31日までの日ではありません"},
        {u"新元", QDate(10000, 1, 1), u"開始日が1873年1月1日から9999年12月31日までの日ではありません"},
    };
    for (const auto &row : rows) {
        const EraListChange change = AddEra(QString::fromUtf16(row.name), row.firstDay);
        EXPECT_FALSE(change.isValid()) << QString::fromUtf16(row.name).toStdString();
        EXPECT_EQ(change.errorString, QString::fromUtf16(row.reason));
        EXPECT_EQ(change.added, 0);
    }
    EXPECT_EQ(names(), modernEras);
}

// A file is taken as a whole or not at all: in the first row 新元 is a good line, yet the bad line
// after it keeps both out, as the names at the end show.
TEST_F(ErasFromTheProgram, AFileWithABadLineChangesNothing)
{
    const struct
    {
        QByteArray contents;
        const char16_t *reason;
        int line;
    } rows[] = {
        {"新元,2035/1/1\n次元,2030/1/1\n", u"2行目: 開始日が元号「新元」の開始日より後ではありません", 2},
        {"# 次の元号\n新元,2035/13/1\n", u"2行目: 元号名と開始日として読めません", 2},
        {"新元 2035/1/1\n", u"1行目: 元号名と開始日として読めません", 1},
        {"新元,35/1/1\n", u"1行目: 元号名と開始日として読めません", 1},
        {"新元,2035/1/1\n,2040/1/1\n", u"2行目: 元号名が空です", 2},
        {"令和,2019/5/2\n", u"1行目: 元号「令和」はすでにあります", 1},
        {"\n# nothing\n", u"元号がひとつもありません", 0},
        {"\xE6\x96\xB0\xFF,2035/1/1\n", u"UTF-8 のテキストではありません", 0},
    };
    for (const auto &row : rows) {
        const EraListChange change = LoadEras(file(row.contents));
        EXPECT_EQ(change.errorString, QString::fromUtf16(row.reason)) << row.contents.constData();
        EXPECT_EQ(change.errorLine, row.line) << row.contents.constData();
    }
    EXPECT_FALSE(LoadEras(folder.filePath(QStringLiteral("none.txt"))).isValid());
    EXPECT_FALSE(LoadEras(file(QByteArray(64 * 1024 + 1, '#'))).isValid());
    EXPECT_EQ(names(), modernEras);
}

TEST_F(ErasFromTheProgram, ALoadedEraNamesItsDaysEverywhere)
{
    // Mixes what a file may hold: a byte order mark, a comment, a blank line, CRLF line ends, and
    // dates with slashes or hyphens. An era already in the list is passed over when its first day
    // is the same; with another day, as 令和 has in the test above, it is an error.
    const QByteArray eras = "\xEF\xBB\xBF# 明治からの元号と次の元号\r\n明治,1873/1/1\r\n大正,1912/7/30\r\n昭和,1926/12/25\r\n"
                            "平成,1989/1/8\r\n令和,2019-05-01\r\n\r\n新元,2035/1/1\r\n";
    const EraListChange change = LoadEras(file(eras));
    ASSERT_TRUE(change.isValid()) << change.errorString.toStdString();
    EXPECT_EQ(change.added, 1);
    EXPECT_EQ(names(), modernEras + QStringList{u"新元"_qs});
    EXPECT_EQ(EraList().last().FirstYear, 2035);

    // Years count from the era's first year as 1: 2036 - 2035 + 1 = 2, and below 2034 - 2019 + 1 =
    // 16.
    EXPECT_EQ(FormatDateTime(u"ggge年m月d日"_qs, dayOf(2036, 5, 1)), u"新元2年5月1日");
    EXPECT_EQ(FormatDateTime(u"ggge年m月d日"_qs, dayOf(2034, 12, 31)), u"令和16年12月31日");
    EXPECT_EQ(EraYearText(dayOf(2035, 1, 1), true), u"新元元年");
    const auto pasted = ParsePastedDateTime(u"新元2年5月1日", EraList());
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->Date, QDate(2036, 5, 1));
    // Fiscal 2035 begins on 1 April 2035, when 新元 is already in force. The next line passes no
    // list and still gets its era name.
    EXPECT_EQ(FiscalYear().name(2035, EraList(), true), u"新元元年度");
    EXPECT_EQ(FiscalYear().name(2034), u"令和16年度");

    // The same file again adds nothing and is no error.
    const EraListChange again = LoadEras(file(eras));
    EXPECT_TRUE(again.isValid());
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(EraList().size(), 6);
}

TEST_F(ErasFromTheProgram, AddedAfterTheLastUpToSevenEras)
{
    // The pointer is held across the addition below, so adding an era must not move or free the
    // ones already handed out.
    const TEra *before = EraOfDate(dayOf(2040, 1, 1));
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(AddEra(u"次元"_qs, QDate(2050, 4, 1)).isValid());
    EXPECT_EQ(before->Name, u"新元"); // what was read stays valid
    EXPECT_EQ(EraOfDate(dayOf(2050, 4, 1))->Name, u"次元");
    EXPECT_EQ(EraOfDate(dayOf(2050, 3, 31))->Name, u"新元");
    EXPECT_EQ(EraList().size(), MaxEraCount);
    // Name and date would pass, but the five modern eras, 新元 and 次元 already make seven.
    EXPECT_EQ(AddEra(u"末元"_qs, QDate(2060, 1, 1)).errorString, u"元号は7個までです");
    EXPECT_EQ(EraList().size(), MaxEraCount);
}
