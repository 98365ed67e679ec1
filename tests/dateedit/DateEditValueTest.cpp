#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzFormatDateTime.h>

#include <QDate>

#include <clocale>
#include <cmath>
#include <ctime>
#include <limits>

using namespace kz;

using DateEditValueTest = DateEditTest;

namespace {

const QString someEmpty = QStringLiteral("空白の入力欄があります．　　");
const QString invalidValue = QStringLiteral("正しくない日付時刻型の値がセットされました．　　");

} // namespace

// A value at midnight has no time part: the time fields keep what they show.
TEST_F(DateEditValueTest, MidnightKeepsTheTimeTheFieldsShow)
{
    edit->SetEditStyle(desYearMonthDayHMS);
    edit->SetDateTime(at(2024, 3, 10, 10, 20, 30));
    edit->SetDateTime(EncodeDate(2024, 3, 15));
    EXPECT_EQ(edit->DayEdit()->text(), u"15");
    EXPECT_EQ(edit->HourEdit()->text(), u"10");
    EXPECT_EQ(edit->MinuteEdit()->text(), u"20");
    EXPECT_EQ(edit->SecondEdit()->text(), u"30");
    EXPECT_DOUBLE_EQ(edit->DateTime(), at(2024, 3, 15, 10, 20, 30));

    setFields({nullptr, nullptr, nullptr, u"0", u"0", u"0"});
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(edit->Hour(), 10);
    EXPECT_EQ(edit->Minute(), 20);
    EXPECT_EQ(edit->Second(), 30);
    EXPECT_EQ(edit->HourEdit()->text(), u"0");

    edit->SetEditEmpty();
    edit->SetDateTime(EncodeDate(2024, 3, 15));
    EXPECT_EQ(edit->HourEdit()->text(), u"");
    expectInputError([&] { edit->DateTime(); }, derHourEmpty | derMinuteEmpty | derSecondEmpty, someEmpty,
                     edit->HourEdit());
}

// Midnight keeps the typed time only where the layout has a date; a time-only layout shows
// it as 0:00:00 and reads it back.
TEST_F(DateEditValueTest, MidnightInATimeOnlyLayout)
{
    for (const TkzDateEditStyle style : {desHourMinuteSecond, desHourMinute, desHour}) {
        for (const bool ampm : {false, true}) {
            SCOPED_TRACE(std::to_string(style) + (ampm ? " with AM/PM" : ""));
            edit->SetEditStyle(style);
            edit->SetEditAmpm(ampm);
            edit->SetDateTime(at(2024, 3, 10, 10, 20, 30));
            edit->SetDateTime(EncodeDate(2024, 3, 15));
            EXPECT_EQ(edit->HourEdit()->text(), u"0");
            EXPECT_EQ(edit->MinuteEdit()->text(), u"0");
            EXPECT_EQ(edit->SecondEdit()->text(), u"0");
            if (ampm) {
                EXPECT_EQ(edit->AmpmCombo()->currentText(), u"午前");
            }
            EXPECT_EQ(edit->DateTime(), 0);
            EXPECT_EQ(edit->Hour(), 0);
        }
    }
    // The empty control has no time to show.
    edit->SetEditEmpty();
    edit->SetEditAmpm(false);
    EXPECT_TRUE(edit->IsEmpty());
}

TEST_F(DateEditValueTest, WritingStoresThePartTheLayoutShows)
{
    const TDateTime evening = at(2024, 3, 15, 18, 0, 0);
    edit->SetDateTime(evening);
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 3, 15));

    edit->SetEditStyle(desHourMinuteSecond);
    edit->SetDateTime(evening);
    EXPECT_DOUBLE_EQ(edit->DateTime(), 0.75);
    EXPECT_EQ(edit->HourEdit()->text(), u"18");
}

TEST_F(DateEditValueTest, WritingTheHeldValueOnlyClearsTheErrorKinds)
{
    edit->SetDateTime(EncodeDate(2024, 3, 15));
    edit->DayEdit()->setText(QStringLiteral("31"));
    edit->MonthEdit()->setText(QStringLiteral("4"));
    EXPECT_THROW(edit->DateTime(), EAbort);
    EXPECT_EQ(edit->ErrorKinds(), derDateError);

    edit->SetDateTime(EncodeDate(2024, 3, 15));
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
    EXPECT_EQ(edit->DayEdit()->text(), u"31"); // no display: the value did not change
}

TEST_F(DateEditValueTest, AValueBeforeBaseDateIsStoredButNotShown)
{
    edit->SetDateTime(EncodeDate(2024, 3, 15));
    edit->SetDateTime(EncodeDate(1872, 12, 31));
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
    EXPECT_EQ(edit->DayEdit()->text(), u"15");
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 3, 15));
}

TEST_F(DateEditValueTest, ValuesThatNameNoDayCannotBeWritten)
{
    edit->SetEditStyle(desYearMonthDayHMS);
    edit->SetDateTime(at(2024, 3, 15, 1, 2, 3));
    for (const TDateTime value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), 1e300, 2958466.0, -693594.5}) {
        for (const TkzDateEditStyle style : {desYearMonthDayHMS, desYearMonthDay, desHourMinuteSecond}) {
            edit->SetEditStyle(style);
            edit->SetDateTime(at(2024, 3, 15, 1, 2, 3));
            const TDateTime held = edit->DateTime();
            expectInputError([&] { edit->SetDateTime(value); }, derSetDateTimeError, invalidValue,
                             style == desHourMinuteSecond ? static_cast<QWidget *>(edit->HourEdit())
                                                          : edit->GengoCombo());
            EXPECT_EQ(edit->DateTime(), held) << value;
        }
    }
}

TEST_F(DateEditValueTest, GuardsOfFormReadingAndDesign)
{
    edit->SetDateTime(EncodeDate(2024, 3, 15));
    edit->DayEdit()->setText(QStringLiteral("40"));

    edit->SetComponentState(csDesigning);
    EXPECT_EQ(edit->DateTime(), 0); // no check, no abort
    edit->SetGengo(false);
    EXPECT_FALSE(edit->Gengo());
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"令和"); // no check ran

    edit->SetComponentState(csReading);
    EXPECT_EQ(edit->DateTime(), 0);
    edit->SetDateTime(EncodeDate(2020, 1, 1));
    EXPECT_EQ(edit->DayEdit()->text(), u"40");
    edit->SetGengo(true);
    EXPECT_TRUE(edit->Gengo());

    edit->SetComponentState({});
    EXPECT_THROW(edit->DateTime(), EAbort);
    EXPECT_EQ(edit->ErrorKinds(), derDateError);
    edit->SetComponentState(csReading);
    edit->SetDateTime(EncodeDate(2020, 1, 1));
    EXPECT_EQ(edit->ErrorKinds(), derDateError); // a write while reading changes nothing at all
}

TEST_F(DateEditValueTest, WritingGengoCommitsWhatWasTypedAndShowsItAgain)
{
    edit->SetDateTime(EncodeDate(2024, 3, 15));
    edit->DayEdit()->setText(QStringLiteral("20"));
    edit->SetGengo(false);
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"西暦");
    EXPECT_EQ(edit->YearEdit()->text(), u"2024");
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 3, 20));

    // An input error aborts the write; the new mode stays.
    edit->YearEdit()->setText(QStringLiteral("2100"));
    expectInputError([&] { edit->SetGengo(true); }, derChangeGengo,
                     QStringLiteral("2088年(平成100年)以降は元号に変換できません．　　"), edit->YearEdit());
    EXPECT_TRUE(edit->Gengo());

    // Without the era box Gengo stays off, and the check runs all the same.
    edit->SetEditGengo(false);
    edit->SetGengo(false);
    edit->DayEdit()->setText(QStringLiteral("32"));
    expectInputError([&] { edit->SetGengo(true); }, derDateError, QStringLiteral("日付に変換できない値です.　　　"),
                     edit->YearEdit());
    EXPECT_FALSE(edit->Gengo());
}

TEST_F(DateEditValueTest, EraBoxOffShowsGregorianYears)
{
    edit->SetDateTime(EncodeDate(2019, 4, 30));
    EXPECT_EQ(edit->YearEdit()->text(), u"31");
    edit->SetEditGengo(false);
    EXPECT_FALSE(edit->Gengo());
    EXPECT_TRUE(edit->GengoCombo()->isHidden());
    EXPECT_EQ(edit->YearEdit()->text(), u"2019");
    EXPECT_EQ(edit->DateTime(), EncodeDate(2019, 4, 30));
}

TEST_F(DateEditValueTest, YeardigitShowsTheLastTwoDigits)
{
    edit->SetGengo(false);
    edit->SetDateTime(EncodeDate(2005, 6, 7));
    EXPECT_EQ(edit->YearEdit()->text(), u"2005");
    edit->SetYeardigit(yddigit2);
    EXPECT_EQ(edit->YearEdit()->text(), u"05");
    EXPECT_EQ(edit->YearStr(), u"2005");
    EXPECT_EQ(edit->Year(), 2005);
    EXPECT_EQ(edit->DateTime(), EncodeDate(2005, 6, 7));
}

// With two-digit years, a value written or committed keeps its century while the year
// field shows the digits the display wrote; digits typed there are in the current century.
TEST_F(DateEditValueTest, TwoDigitYearsKeepTheCenturyOfTheValueShown)
{
    edit->SetYeardigit(yddigit2);
    edit->SetGengo(false);
    for (const TDateTime value : {EncodeDate(1998, 5, 1), EncodeDate(2100, 1, 1), EncodeDate(1873, 1, 1),
                                  EncodeDate(9999, 12, 31)}) {
        SCOPED_TRACE(FormatDateTime(QStringLiteral("yyyy/m/d"), value).toStdString());
        edit->SetDateTime(value);
        EXPECT_EQ(edit->DateTime(), value);
        EXPECT_EQ(edit->DateTime(), value); // read again after the check showed it
        edit->DayEdit()->setText(QStringLiteral("2"));
        quint16 y, m, d;
        DecodeDate(value, y, m, d);
        EXPECT_EQ(edit->DateTime(), EncodeDate(y, m, 2)); // another field edited: the year stays
    }

    const int century = QDate::currentDate().year() / 100 * 100;
    edit->SetDateTime(EncodeDate(1998, 5, 1));
    edit->YearEdit()->setText(QStringLiteral("97"));
    EXPECT_EQ(edit->DateTime(), EncodeDate(century + 97, 5, 1));
    EXPECT_EQ(edit->YearStr(), QString::number(century + 97));
}

// Before 30 December 1899 a time of day is composed so that the value still names the
// entered day, and the time is shown and read back.
TEST_F(DateEditValueTest, TimesOfDayBefore1900)
{
    edit->SetEditStyle(desYearMonthDayHMS);
    chooseEra(QStringLiteral("西暦"));
    setFields({u"1873", u"1", u"1", u"06", u"00", u"00"});
    const TDateTime value = edit->DateTime();
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy/m/d hh:nn:ss"), value), u"1873/1/1 06:00:00");
    EXPECT_EQ(edit->HourEdit()->text(), u"6");
    EXPECT_EQ(edit->DayEdit()->text(), u"1");
    EXPECT_EQ(edit->DateTime(), value);

    const TDateTime evening = EncodeDate(1899, 12, 29) - EncodeTime(18, 30, 0, 0);
    edit->SetDateTime(evening);
    EXPECT_EQ(edit->DayEdit()->text(), u"29");
    EXPECT_EQ(edit->HourEdit()->text(), u"18");
    EXPECT_EQ(edit->MinuteEdit()->text(), u"30");
    EXPECT_EQ(edit->DateTime(), evening);
}

namespace {

// glibc's own era formatting of a date in ja_JP.UTF-8: the era name and the era year
// (without glibc's leading zero).
std::pair<QString, QString> glibcEra(quint16 year, quint16 month, quint16 day)
{
    static const locale_t japanese = newlocale(LC_ALL_MASK, "ja_JP.UTF-8", locale_t(nullptr));
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    char name[64], eraYear[16];
    strftime_l(name, sizeof name, "%EC", &tm, japanese);
    strftime_l(eraYear, sizeof eraYear, "%Ey", &tm, japanese);
    return {QString::fromUtf8(name), QString::number(QByteArray(eraYear).toInt())};
}

} // namespace

// Every day from BaseDate to 2200 and a sample of the later ones: written and read back,
// shown with glibc's era name and era year while Gengo is on.
TEST_F(DateEditValueTest, EveryDayRoundTrips)
{
    const TDateTime eraEnd = EncodeDate(2088, 1, 1);
    for (TDateTime day = BaseDate; day <= EncodeDate(9999, 12, 31); day += day < EncodeDate(2201, 1, 1) ? 1 : 97) {
        if (day == eraEnd)
            edit->SetGengo(false);
        edit->SetDateTime(day);
        ASSERT_EQ(edit->DateTime(), day) << FormatDateTime(QStringLiteral("yyyy/m/d"), day).toStdString();
        quint16 y, m, d;
        DecodeDate(day, y, m, d);
        if (day < eraEnd) {
            const auto [era, eraYear] = glibcEra(y, m, d);
            ASSERT_EQ(edit->GengoCombo()->currentText(), era) << y << '-' << m << '-' << d;
            ASSERT_EQ(edit->YearEdit()->text(), eraYear) << y << '-' << m << '-' << d;
        } else {
            ASSERT_EQ(edit->YearEdit()->text(), QString::number(y));
        }
        ASSERT_EQ(edit->MonthEdit()->text(), QString::number(m));
        ASSERT_EQ(edit->DayEdit()->text(), QString::number(d));
    }
}

TEST_F(DateEditValueTest, IsEmptyReadsRawTextsOfAllInputs)
{
    EXPECT_TRUE(edit->IsEmpty());
    edit->SecondEdit()->setText(QStringLiteral(" ")); // hidden, and only a space
    EXPECT_FALSE(edit->IsEmpty());
    edit->SecondEdit()->clear();
    edit->AmpmCombo()->setCurrentIndex(1);
    EXPECT_FALSE(edit->IsEmpty());
}

TEST_F(DateEditValueTest, GetAgeForwardsToTheCalendar)
{
    int years = -1, months = -1;
    EXPECT_TRUE(edit->GetAge(EncodeDate(2000, 3, 31), EncodeDate(2024, 4, 30), 1, years, months));
    EXPECT_EQ(years, 24);
    EXPECT_EQ(months, 1);
}
