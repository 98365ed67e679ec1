// The calendar functions that may be called from any thread, called from eight at once while
// one of them asks for the Japanese eras at the first read of the era list (each round runs
// in a fresh process, where the list has not been read yet), and while one loads holiday
// lists.
#include <kzDateEdit/calendar/kzPastedDateTime.h>

#include <kzDateEdit/calendar/kzAge.h>
#include <kzDateEdit/calendar/kzBusinessCalendarFile.h>
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzNationalHolidays.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include "kzHolidaysOfYear_p.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <latch>
#include <string>
#include <thread>
#include <vector>

using namespace kz;

namespace {

constexpr int threadCount = 8;
constexpr int rounds = 50;

std::atomic<bool> warned = false;

void noteWarning(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtWarningMsg)
        warned = true;
}

// Every answer the calendar gives for the days of 2019, the year of the change to 令和.
QString everyAnswer()
{
    QString answers;
    const TDateTime birthday = EncodeDate(1960, 2, 29);
    for (TDateTime day = EncodeDate(2019, 1, 1); day < EncodeDate(2020, 1, 1); day += 1) {
        QString holiday;
        IsHoliday(day, holiday);
        quint16 year = 0, month = 0, dayOfMonth = 0;
        DecodeDate(day, year, month, dayOfMonth);
        int age = 0, months = 0;
        GetAge(birthday, day, 0, age, months);
        const QString written = FormatDateTime(QStringLiteral("ggge年m月d日"), day + 0.5);
        const auto pasted = ParsePastedDateTime(written + QStringLiteral(" 午後0:00"), EraList());
        const bool readBack = pasted && FromQDateTime(pasted->Date, pasted->Time) == day + 0.5
                              && ToQDate(day + 0.5) == pasted->Date && ToQTime(day + 0.5) == pasted->Time;
        answers += QStringLiteral("%1 %2 %3/%4/%5 %6 %7.%8 %9 %10\n")
                       .arg(written, holiday)
                       .arg(year)
                       .arg(month)
                       .arg(dayOfMonth)
                       .arg(DayOfWeek(day))
                       .arg(age)
                       .arg(months)
                       .arg(EraYearText(day, true))
                       .arg(readBack);
    }
    return answers;
}

// One round, in the process that runs it: what went wrong, or nothing.
QString raceOnce()
{
    qInstallMessageHandler(noteWarning);
    std::latch start(threadCount);
    std::vector<QString> answers(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            if (i == 0)
                UseJapaneseEras();
            else
                EraList();
            answers[i] = everyAnswer();
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    // The call took effect, or it came after the first read and said so.
    if (EraList().isEmpty() != warned)
        return QStringLiteral("the era list is %1 and UseJapaneseEras %2 warned")
            .arg(EraList().isEmpty() ? u"empty" : u"Japanese", warned ? u"" : u"never");
    const QString alone = everyAnswer();
    for (int i = 0; i < threadCount; ++i) {
        if (answers[i] != alone)
            return QStringLiteral("thread %1 got other answers than one thread alone").arg(i);
    }
    if (!EraList().isEmpty() && !alone.contains(QStringLiteral("令和1年5月1日")))
        return QStringLiteral("the Japanese eras give no 令和1年5月1日");
    return {};
}

} // namespace

// Each round runs the test again in a process of its own (a fork would share this one's
// sanitizer state), which the variable tells to race once.
TEST(ThreadSafety, CalendarFunctionsAgreeAcrossThreadsAtTheFirstReadOfTheEras)
{
    if (qEnvironmentVariableIsSet("KZ_THREAD_ROUND")) {
        const QString failure = raceOnce();
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return;
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string round = "KZ_THREAD_ROUND=1 '" + self
                              + "' --gtest_filter=ThreadSafety.CalendarFunctionsAgreeAcrossThreadsAtTheFirstReadOfTheEras"
                                " > /dev/null";
    for (int i = 0; i < rounds; ++i)
        ASSERT_EQ(std::system(round.c_str()), 0) << "round " << i << " failed; run it alone to see why";
}

namespace {

// Two lists of 2030 that differ on a pair of days, and the rules, which have neither.
const QByteArray firstList = QByteArrayLiteral("国民の祝日・休日月日,国民の祝日・休日名称\n2030/6/10,甲の日\n");
const QByteArray secondList = QByteArrayLiteral("国民の祝日・休日月日,国民の祝日・休日名称\n2030/6/11,乙の日\n");

// What a reader saw of 2030 that is none of the three whole, or nothing.
QString tornAnswer()
{
    const int june10 = static_cast<int>(EncodeDate(2030, 6, 10));
    QString name;
    const bool on10 = IsHoliday(june10, name);
    if (on10 != (name == u"甲の日") || (!on10 && !name.isEmpty()))
        return QStringLiteral("2030-06-10 gave %1 \"%2\"").arg(on10).arg(name);
    const bool on11 = IsHoliday(june10 + 1, name);
    if (on11 != (name == u"乙の日") || (!on11 && !name.isEmpty()))
        return QStringLiteral("2030-06-11 gave %1 \"%2\"").arg(on11).arg(name);
    if (!IsHoliday(EncodeDate(2029, 7, 16), name) || name != u"海の日")
        return QStringLiteral("2029-07-16, a day of the rules, gave \"%1\"").arg(name);

    const HolidaysOfYear year = holidaysOfYear(2030);
    const bool rules = year.size() > 1 && std::none_of(year.begin(), year.end(), [&](const HolidayOfYear &h) {
                           return h.day == june10 || h.day == june10 + 1;
                       });
    const bool first = year.size() == 1 && year[0].day == june10 && year[0].name == u"甲の日";
    const bool second = year.size() == 1 && year[0].day == june10 + 1 && year[0].name == u"乙の日";
    if (!rules && !first && !second)
        return QStringLiteral("the holidays of 2030 are a mix of %1 days").arg(year.size());
    return {};
}

} // namespace

// Loads and resets on one thread while the others ask IsHoliday and the holidays of a year:
// every answer comes from one list whole.
TEST(ThreadSafety, ReadersSeeOneHolidayListWholeWhileAnotherIsLoaded)
{
    constexpr int loads = 300;
    std::atomic<bool> loading = true;
    std::vector<QString> failures(threadCount);
    std::vector<std::thread> readers;
    for (int i = 0; i < threadCount - 1; ++i) {
        readers.emplace_back([&, i] {
            while (loading && failures[i].isEmpty())
                failures[i] = tornAnswer();
        });
    }
    for (int i = 0; i < loads; ++i) {
        if (i % 3 == 2)
            ResetNationalHolidays();
        else
            ASSERT_TRUE(LoadNationalHolidays(i % 3 == 0 ? firstList : secondList).isValid());
    }
    loading = false;
    for (std::thread &reader : readers)
        reader.join();
    ResetNationalHolidays();
    for (const QString &failure : failures)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

namespace {

// What a reader saw of the era list while 新元 and 次元 were added that is not one of the
// three lists whole, or nothing.
QString tornEras()
{
    const QList<TEra> &eras = EraList();
    const QStringList names{u"明治"_qs, u"大正"_qs, u"昭和"_qs, u"平成"_qs, u"令和"_qs, u"新元"_qs, u"次元"_qs};
    if (eras.size() < 5 || eras.size() > 7)
        return QStringLiteral("%1 eras").arg(eras.size());
    for (qsizetype i = 0; i < eras.size(); ++i) {
        if (eras[i].Name != names[i])
            return QStringLiteral("era %1 is %2").arg(i).arg(eras[i].Name);
    }
    const QString year = FormatDateTime(QStringLiteral("ggg"), EncodeDate(2050, 6, 1));
    if (!QStringList{u"令和"_qs, u"新元"_qs, u"次元"_qs}.contains(year))
        return QStringLiteral("2050 is in %1").arg(year);
    const auto pasted = ParsePastedDateTime(u"新元2年5月1日", eras);
    if (eras.size() > 5 && (!pasted || pasted->Date != QDate(2036, 5, 1)))
        return QStringLiteral("新元2年5月1日 is not read with %1 eras").arg(eras.size());
    return {};
}

} // namespace

// Adds eras on one thread while seven read them, in a process of its own, since the eras it
// adds stay in the list.
TEST(ThreadSafety, ReadersSeeOneEraListWholeWhileErasAreAdded)
{
    if (!qEnvironmentVariableIsSet("KZ_ERA_ROUND")) {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe");
        const std::string round = "KZ_ERA_ROUND=1 '" + self
                                  + "' --gtest_filter=ThreadSafety.ReadersSeeOneEraListWholeWhileErasAreAdded > /dev/null";
        ASSERT_EQ(std::system(round.c_str()), 0) << "run it alone to see why";
        return;
    }
    UseJapaneseEras();
    ASSERT_EQ(EraList().size(), 5);
    std::atomic<bool> adding = true;
    std::vector<QString> failures(threadCount - 1);
    std::latch started(threadCount);
    std::vector<std::thread> readers;
    for (int i = 0; i < threadCount - 1; ++i) {
        readers.emplace_back([&, i] {
            started.arrive_and_wait();
            while (adding && failures[i].isEmpty())
                failures[i] = tornEras();
        });
    }
    started.arrive_and_wait();
    EXPECT_TRUE(AddEra(u"新元"_qs, QDate(2035, 1, 1)).isValid());
    EXPECT_TRUE(AddEra(u"次元"_qs, QDate(2045, 1, 1)).isValid());
    adding = false;
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(EraList().size(), 7);
    for (const QString &failure : failures)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

namespace {

// What a calendar gives for every day of a fiscal year: its state, name and count so far, and
// the calendar written as its file.
QString calendarAnswers(const BusinessCalendar &calendar)
{
    QString answers = QString::fromUtf8(BusinessCalendarToJson(calendar));
    for (QDate date(2025, 4, 1); date <= QDate(2026, 3, 31); date = date.addDays(1)) {
        answers += QStringLiteral("%1 %2 %3\n")
                       .arg(calendar.isBusinessDay(date))
                       .arg(calendar.closedDayName(date))
                       .arg(calendar.businessDaysBetween(QDate(2025, 4, 1), date));
    }
    return answers;
}

} // namespace

// One business calendar read by eight threads at once, and copies of it edited on each: every
// reader gets the answers of one thread alone, and no edit of a copy reaches another.
TEST(ThreadSafety, OneBusinessCalendarReadAndCopiedAcrossThreads)
{
    BusinessCalendar shared;
    shared.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    shared.addClosedSpan(QDate(2025, 8, 13), QDate(2025, 8, 15), QStringLiteral("夏季休業"));
    shared.addClosedDay(QDate(2025, 6, 3), QStringLiteral("創立記念日"));
    shared.addWorkingDay(QDate(2025, 11, 3));
    const QString expected = calendarAnswers(shared);
    std::vector<QString> failures(threadCount);
    std::latch start(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            for (int round = 0; round < 5 && failures[i].isEmpty(); ++round) {
                BusinessCalendar copy = shared;
                copy.addClosedSpan(QDate(2025, 5, 7), QDate(2025, 5, 9), QString::number(i));
                if (calendarAnswers(shared) != expected)
                    failures[i] = QStringLiteral("the shared calendar answered otherwise");
                else if (copy.closedDayName(QDate(2025, 5, 8)) != QString::number(i))
                    failures[i] = QStringLiteral("a copy lost its own span");
                else if (BusinessCalendarFromJson(BusinessCalendarToJson(copy)).calendar != copy)
                    failures[i] = QStringLiteral("a copy's file read back otherwise");
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const QString &failure : failures)
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}
