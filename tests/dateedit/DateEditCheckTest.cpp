/*
 * Fills the inputs of a date edit and calls DateTime(), which checks them and either returns the
 * value and rewrites the display, or records error kinds, gives a message, moves the focus and
 * throws EAbort. Most tests run a table of rows through the same fixture control, so what one row
 * commits or disables is still there for the next. The order of the setup calls therefore matters:
 * SetEditStyle empties the control and has to come before the fields are filled, and the era box
 * has to be set again after a commit has changed it.
 */
#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzEraList.h>

#include <QDate>

using namespace kz;

using DateEditCheckTest = DateEditTest;

namespace {

// The wide spaces at the end of these texts are part of what is expected.
const QString allEmpty = QStringLiteral("入力欄が全て空白です．　　");
const QString someEmpty = QStringLiteral("空白の入力欄があります．　　");
const QString limit11 = QStringLiteral("時刻の入力可能な値は11時59分59秒までです．　　");
const QString limit23 = QStringLiteral("時刻の入力可能な値は23時59分59秒までです．　　");
// This text ends in a half-width period and three wide spaces, the others in a wide stop and two;
// evening them out would change the expected message.
const QString invalidDate = QStringLiteral("日付に変換できない値です.　　　");
const QString beforeBase = QStringLiteral("1873年1月1日(明治6年1月1日)より前の日付は処理できません．　　");
const QString eraLimit = QStringLiteral("2088年(平成100年)以降は元号に変換できません．　　");

// Integer division drops the last two digits: 2024 / 100 * 100 is 2000.
int currentCentury()
{
    return QDate::currentDate().year() / 100 * 100;
}

} // namespace

// Every way a check can fail, with its error kinds, message and focus target.
TEST_F(DateEditCheckTest, InputErrors)
{
    // The era rows count from the era's first year. 令和 1 is 2019, so 令和 70 is 2019 + 69 = 2088,
    // the first year refused with Gengo. 平成 1 is 1989, so 平成 9000 would be 10988, past the four
    // digits of a year, and 平成 -1 would be 1987, a real year that must still be refused.
    const struct
    {
        const char *name;
        TkzDateEditStyle style;
        const char16_t *era; // selected era item; nullptr selects none
        int ampm;            // AM/PM item with the AM/PM box on; -2 leaves the box off
        // Year, month, day, hour, minute, second. Entries left out of a row are nullptr and leave
        // their field as it is, whereas u"" puts an empty text in it.
        std::array<const char16_t *, 6> fields;
        // A blank era box is reported as a missing year once another field is missing: 2024, no
        // month, 15 gives derYearEmpty | derMonthEmpty. With all three fields filled it is no
        // error by itself, and 2024 is read as Gregorian. Blank date fields are not reported in a
        // time layout.
        TkzDateEditErrors kinds;
        QString message;
        // The object name of the input that should get the focus, looked up with findChild.
        const char *focus;
        // The defaults let a row stop after the focus name. Rows are initialised in order, so one
        // that sets yeardigit has to spell out canEmpty as well.
        bool canEmpty = true;
        TkzYeardigitSet yeardigit = yddigit4;
    } rows[] = {
        {"all empty with CanEmpty off", desYearMonthDay, nullptr, -2, {}, derAllEmpty, allEmpty, "gengoCombo", false},
        {"a field of spaces is missing", desYearMonthDay, u"令和", -2, {u"6", u"  ", u"1"}, derMonthEmpty, someEmpty,
         "monthEdit"},
        {"no era and no month: the era box takes the focus", desYearMonthDay, nullptr, -2, {u"2024", u"", u"15"},
         derYearEmpty | derMonthEmpty, someEmpty, "gengoCombo"},
        {"day and minute missing", desYearMonthDayHMS, u"令和", -2, {u"6", u"3", u"", u"10", u"", u"30"},
         derDayEmpty | derMinuteEmpty, someEmpty, "dayEdit"},
        {"AM/PM missing", desYearMonthDayHMS, u"令和", -1, {u"6", u"3", u"1", u"10", u"0", u"0"}, derAMPMEmpty,
         someEmpty, "ampmCombo"},
        {"time fields missing in a time layout", desHourMinuteSecond, nullptr, -2, {u"", u"", u"", u"", u"1", u""},
         derHourEmpty | derSecondEmpty, someEmpty, "hourEdit"},
        {"12-hour mode, 午前 12", desYearMonthDayHMS, u"令和", 0, {u"6", u"3", u"1", u"12", u"0", u"0"}, derTimeError,
         limit11, "hourEdit"},
        {"12-hour mode, 午後 12", desHourMinute, nullptr, 1, {nullptr, nullptr, nullptr, u"12", u"0"}, derTimeError,
         limit11, "hourEdit"},
        {"24-hour mode, hour 24", desYearMonthDayHMS, u"令和", -2, {u"6", u"3", u"1", u"24", u"0", u"0"}, derTimeError,
         limit23, "hourEdit"},
        {"hour -1 reads as 65535", desHour, nullptr, -2, {nullptr, nullptr, nullptr, u"-1"}, derTimeError, limit23,
         "hourEdit"},
        {"minute 60", desYearMonthDayHMS, u"令和", -2, {u"6", u"3", u"1", u"23", u"60", u"0"}, derTimeError, limit23,
         "minuteEdit"},
        {"12-hour mode, second 75", desHourMinuteSecond, nullptr, 1, {nullptr, nullptr, nullptr, u"1", u"0", u"75"},
         derTimeError, limit11, "minuteEdit"},
        {"the time error comes before the date error", desYearMonthDayHMS, nullptr, -2,
         {u"2024", u"2", u"30", u"24", u"0", u"0"}, derTimeError, limit23, "hourEdit"},
        {"30 February", desYearMonthDay, nullptr, -2, {u"2024", u"2", u"30"}, derDateError, invalidDate, "yearEdit"},
        {"month -1", desYearMonthDay, nullptr, -2, {u"2024", u"-1", u"1"}, derDateError, invalidDate, "yearEdit"},
        {"year text no number, four digits: year 0", desYearMonthDay, nullptr, -2, {u"x", u"1", u"1"}, derDateError,
         invalidDate, "yearEdit"},
        {"元 with digits is no era year", desYearMonthDay, u"令和", -2, {u"元25", u"1", u"1"}, derDateError,
         invalidDate, "yearEdit"},
        {"an era year text no number", desYearMonthDay, u"平成", -2, {u"2元", u"1", u"1"}, derDateError, invalidDate,
         "yearEdit"},
        {"year 1872", desYearMonthDay, nullptr, -2, {u"1872", u"12", u"31"}, derBeforeBaseDate, beforeBase,
         "yearEdit"},
        {"明治 5", desYearMonthDay, u"明治", -2, {u"5", u"12", u"31"}, derBeforeBaseDate, beforeBase, "yearEdit"},
        {"year 2088 with Gengo", desYearMonthDay, nullptr, -2, {u"2088", u"1", u"1"}, derChangeGengo, eraLimit,
         "yearEdit"},
        {"令和 70 is 2088", desYear, u"令和", -2, {u"70"}, derChangeGengo, eraLimit, "yearEdit"},
        {"平成 -1 does not wrap into a valid year", desYearMonthDay, u"平成", -2, {u"-1", u"1", u"1"}, derDateError,
         invalidDate, "yearEdit"},
        {"平成 9000 is past 9999", desYearMonthDay, u"平成", -2, {u"9000", u"1", u"1"}, derDateError, invalidDate,
         "yearEdit"},
        {"two digits, -1 does not wrap into a valid year", desYearMonthDay, u"西暦", -2, {u"-1", u"1", u"1"},
         derDateError, invalidDate, "yearEdit", true, yddigit2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // -1 also turns the box on, but no item is chosen below, which is how the "AM/PM missing"
        // row gets its blank box.
        edit->SetEditAmpm(row.ampm != -2);
        edit->SetEditStyle(row.style); // empties the control
        edit->SetCanEmpty(row.canEmpty);
        edit->SetYeardigit(row.yeardigit);
        // Clears what the row before typed. In a short layout the hidden month and day stay
        // filled, so the desYear row with 令和 70 gets as far as the era limit and does not stop at
        // a missing field.
        edit->SetEditEmpty();
        if (row.era)
            chooseEra(QString::fromUtf16(row.era));
        // Item 0 is 午前 and item 1 is 午後.
        if (row.ampm >= 0)
            edit->AmpmCombo()->setCurrentIndex(row.ampm);
        setFields(row.fields);
        expectInputError([&] { edit->DateTime(); }, row.kinds, row.message,
                         edit->findChild<QWidget *>(QLatin1String(row.focus)));
        // The fields keep what was typed.
        if (row.fields[0]) {
            // QLineEdit cuts a text to its maxLength when it is set, so the expected text is cut
            // the same way.
            EXPECT_EQ(edit->YearEdit()->text(), QString::fromUtf16(row.fields[0]).left(edit->YearEdit()->maxLength()));
        }
    }
}

// Only the message goes away: the kinds and the focus target are those of the "30 February" row
// above, and a caller still learns of the failure.
TEST_F(DateEditCheckTest, WithoutDisplayErrorTheErrorIsSilentButTheSame)
{
    edit->SetDisplayError(false);
    setFields({u"2024", u"2", u"30"});
    expectInputError([&] { edit->DateTime(); }, derDateError, QString(), edit->YearEdit());
}

// The failing call comes first so that there are error kinds to clear. As the fields keep their
// text after a failure, replacing the day is enough: 2024 is a leap year and has a 29 February.
TEST_F(DateEditCheckTest, ASuccessfulCheckClearsTheErrorKinds)
{
    setFields({u"2024", u"2", u"30"});
    EXPECT_THROW(edit->DateTime(), EAbort);
    edit->DayEdit()->setText(QStringLiteral("29"));
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
}

TEST_F(DateEditCheckTest, AllEmptyWithCanEmptyGivesTheEmptyValue)
{
    // A blank control is a valid input here, so the returned number is the only one of the three
    // results that tells a caller nothing was entered.
    EXPECT_EQ(edit->DateTime(), -9860);
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
    EXPECT_TRUE(messages.empty());
}

// The check writes the committed date back into the inputs, so the box and the year are read after
// DateTime(). 令和 began in 2019, which makes 2024 year 2024 - 2019 + 1 = 6. Year() stays Gregorian
// while GengoYear() gives the era's count.
TEST_F(DateEditCheckTest, GregorianDateWithoutAnEraIsShownInItsEra)
{
    setFields({u"2024", u"3", u"15"});
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"令和");
    EXPECT_EQ(edit->YearEdit()->text(), u"6");
    EXPECT_EQ(edit->GengoStr(), u"令和");
    EXPECT_EQ(edit->GengoYear(), 6);
    EXPECT_EQ(edit->Year(), 2024);

    // Changing Gengo shows the committed date anew, with no further check needed.
    edit->SetGengo(false);
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"西暦");
    EXPECT_EQ(edit->YearEdit()->text(), u"2024");
}

// The Gregorian year is the era's first year plus the era year less one: 平成 31 is 1989 + 30 =
// 2019. Year 0 is accepted and gives the year before the era, 1988.
TEST_F(DateEditCheckTest, EraYearsCountFromTheEraFirstYear)
{
    const struct
    {
        const char16_t *era, *year, *month, *day;
        TDateTime expected;
        // The era shown follows from the resulting date, not from the era entered: 平成 0 comes back
        // as 昭和 63, since 1926 + 62 is 1988.
        const char16_t *shownEra, *shownYear;
    } rows[] = {
        {u"平成", u"31", u"4", u"30", EncodeDate(2019, 4, 30), u"平成", u"31"},
        {u"令和", u"1", u"5", u"1", EncodeDate(2019, 5, 1), u"令和", u"1"},
        {u"明治", u"6", u"1", u"1", EncodeDate(1873, 1, 1), u"明治", u"6"},
        // Era year 1 is the first year, whatever the day: 平成 1-01-01 is still 昭和 64.
        {u"平成", u"1", u"1", u"1", EncodeDate(1989, 1, 1), u"昭和", u"64"},
        {u"平成", u"0", u"6", u"1", EncodeDate(1988, 6, 1), u"昭和", u"63"},
        {u"西暦", u"1873", u"1", u"1", EncodeDate(1873, 1, 1), u"明治", u"6"},
    };
    for (const auto &row : rows) {
        // The commit of the row before may have left another era in the box, so each row chooses
        // its own.
        chooseEra(QString::fromUtf16(row.era));
        setFields({row.year, row.month, row.day});
        EXPECT_EQ(edit->DateTime(), row.expected) << QString::fromUtf16(row.era).toStdString() << QString::fromUtf16(row.year).toStdString();
        EXPECT_EQ(edit->GengoCombo()->currentText(), QString::fromUtf16(row.shownEra));
        EXPECT_EQ(edit->YearEdit()->text(), QString::fromUtf16(row.shownYear));
    }
}

TEST_F(DateEditCheckTest, TwoDigitYearsAreInTheCurrentCentury)
{
    edit->SetYeardigit(yddigit2);
    // With Gengo on, the year would be shown as an era year and not as the last two digits of the
    // Gregorian one.
    edit->SetGengo(false);
    const struct
    {
        const char16_t *year;
        int expected;
    } rows[] = {{u"5", currentCentury() + 5}, {u"99", currentCentury() + 99}, {u"x", currentCentury()}};
    for (const auto &row : rows) {
        chooseEra(QStringLiteral("西暦"));
        setFields({row.year, u"1", u"1"});
        EXPECT_EQ(edit->DateTime(), EncodeDate(row.expected, 1, 1)) << row.expected;
        // The display keeps a leading zero: 5 is taken as 2005 and shown as 05, while YearStr()
        // and Year() give all four digits.
        EXPECT_EQ(edit->YearEdit()->text(), QString::number(row.expected).right(2));
        EXPECT_EQ(edit->YearStr(), QString::number(row.expected));
        EXPECT_EQ(edit->Year(), row.expected);
    }
    edit->SetEditGengo(true);
    edit->SetGengo(true);
    chooseEra(QStringLiteral("西暦"));
    setFields({u"99", u"1", u"1"});
    // In the 2000s, 99 means 2099, which is past the last year that has an era. With a clock set
    // in the 1900s it would mean 1999, which has one, and no error is due.
    if (currentCentury() + 99 >= 2088)
        expectInputError([&] { edit->DateTime(); }, derChangeGengo, eraLimit, edit->YearEdit());
}

// 午後 adds 12 to an hour of 0 to 11, so 11 becomes 23 and 0 becomes noon. An hour of 12 is refused
// in this mode, as the InputErrors rows show.
TEST_F(DateEditCheckTest, TwelveAndTwentyFourHourModes)
{
    edit->SetEditStyle(desYearMonthDayHMS);
    const struct
    {
        bool ampm;
        // Read only when the AM/PM box is on.
        int choice;
        const char16_t *hour, *minute, *second;
        TDateTime time;
    } rows[] = {
        {true, 1, u"11", u"59", u"59", EncodeTime(23, 59, 59, 0)},
        {true, 0, u"0", u"0", u"1", EncodeTime(0, 0, 1, 0)},
        {true, 1, u"0", u"0", u"0", EncodeTime(12, 0, 0, 0)},
        {false, -1, u"23", u"5", u"9", EncodeTime(23, 5, 9, 0)},
    };
    for (const auto &row : rows) {
        edit->SetEditAmpm(row.ampm);
        if (row.ampm)
            edit->AmpmCombo()->setCurrentIndex(row.choice);
        setFields({u"2024", u"3", u"15", row.hour, row.minute, row.second});
        // The commit of the row before left 令和 in the box, and 2024 would then count as 令和 2024,
        // the year 4042.
        chooseEra(QStringLiteral("西暦"));
        // The time is the fraction of a day, noon being 0.5, so the sum is compared with a
        // tolerance for rounding.
        EXPECT_DOUBLE_EQ(edit->DateTime(), EncodeDate(2024, 3, 15) + row.time) << row.time;
    }
}

// The reverse of the test above: noon is shown as 午後 0 and not as 12, so that a displayed value
// passes the check when it is read again.
TEST_F(DateEditCheckTest, TheDisplayShowsTheHourOnTheChosenClock)
{
    edit->SetEditStyle(desYearMonthDayHMS);
    edit->SetEditAmpm(true);
    const struct
    {
        TDateTime value;
        const char16_t *ampm, *hour;
        int hourValue;
    } rows[] = {
        {at(2024, 3, 15, 12, 5, 9), u"午後", u"0", 0},
        {at(2024, 3, 15, 0, 5, 9), u"午前", u"0", 0},
        {at(2024, 3, 15, 23, 5, 9), u"午後", u"11", 11},
    };
    for (const auto &row : rows) {
        edit->SetDateTime(row.value);
        EXPECT_EQ(edit->AmpmCombo()->currentText(), QString::fromUtf16(row.ampm));
        EXPECT_EQ(edit->HourEdit()->text(), QString::fromUtf16(row.hour));
        // Hour() gives the hour as the field shows it, so 23:05 yields 11; a caller needs
        // AmpmStr() as well to know the time of day.
        EXPECT_EQ(edit->Hour(), row.hourValue);
        EXPECT_EQ(edit->AmpmStr(), QString::fromUtf16(row.ampm));
        EXPECT_EQ(edit->MinuteEdit()->text(), u"5");
        EXPECT_EQ(edit->SecondStr(), u"9");
    }
}

TEST_F(DateEditCheckTest, LayoutsWithoutDateOrTimeCommitTheirPartOnly)
{
    edit->SetEditStyle(desHourMinute);
    // The date fields are skipped, and the missing date counts as day 0, leaving only the fraction
    // for 6:30.
    setFields({nullptr, nullptr, nullptr, u"6", u"30"});
    EXPECT_DOUBLE_EQ(edit->DateTime(), EncodeTime(6, 30, 0, 0)); // on 30 December 1899

    edit->SetEditStyle(desYearMonthDay);
    setFields({u"2024", u"3", u"15"});
    chooseEra(QStringLiteral("西暦"));
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 3, 15));
}

// Hidden fields keep their text, and the check reads it.
TEST_F(DateEditCheckTest, HiddenFieldsOfShortDateLayouts)
{
    // A layout that hides the day puts 1 into it, so that a year and a month alone make a valid
    // date; desYear does the same for the month.
    edit->SetEditStyle(desYearMonth);
    EXPECT_EQ(edit->DayEdit()->text(), u"1");
    edit->SetEditStyle(desYear);
    EXPECT_EQ(edit->MonthEdit()->text(), u"1");
    EXPECT_EQ(edit->DayEdit()->text(), u"1");
    chooseEra(QStringLiteral("西暦"));
    setFields({u"2024"});
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 1, 1));

    // Setting a value fills the hidden fields too, here with month 2 and day 29. Typing 2023 over
    // the year then makes 29 February 2023, which does not exist, and the error goes to the year,
    // the field the user can see.
    edit->SetDateTime(EncodeDate(2024, 2, 29));
    edit->SetGengo(false);
    setFields({u"2023"});
    expectInputError([&] { edit->DateTime(); }, derDateError, invalidDate, edit->YearEdit());

    // Clearing the visible fields leaves the hidden ones filled: not all empty.
    for (const TkzDateEditStyle style : {desYearMonth, desYear}) {
        edit->SetEditStyle(style);
        expectInputError([&] { edit->DateTime(); }, style == desYearMonth ? derYearEmpty | derMonthEmpty : TkzDateEditErrors(derYearEmpty),
                         someEmpty, edit->GengoCombo());
    }
}

// The target is the first input that can take the focus: without the era box it is the year, in a
// time layout the AM/PM box, and once that is disabled the hour.
TEST_F(DateEditCheckTest, FocusFieldSkipsHiddenAndDisabledInputs)
{
    edit->SetEditGengo(false);
    edit->SetCanEmpty(false);
    expectInputError([&] { edit->DateTime(); }, derAllEmpty, allEmpty, edit->YearEdit());

    edit->SetEditStyle(desHourMinute);
    edit->SetEditAmpm(true);
    expectInputError([&] { edit->DateTime(); }, derAllEmpty, allEmpty, edit->AmpmCombo());
    edit->AmpmCombo()->setEnabled(false);
    expectInputError([&] { edit->DateTime(); }, derAllEmpty, allEmpty, edit->HourEdit());

    // A disabled date edit focuses nothing.
    edit->setEnabled(false);
    expectInputError([&] { edit->DateTime(); }, derAllEmpty, allEmpty, button);
}

// Focused says whether a field has the focus, also after an error whose field cannot take it.
TEST_F(DateEditCheckTest, FocusedAfterAnInputError)
{
    const struct
    {
        const char *name;
        TkzDateEditStyle style;
        std::array<const char16_t *, 6> fields;
        // Given by object name, since the table is built before the widget is looked up.
        const char *disabled; // a field the host disabled
        TkzDateEditErrors kinds;
        QString message;
        bool focused;
    } rows[] = {
        {"the year field takes the focus", desYearMonthDay, {u"2024", u"2", u"30"}, nullptr, derDateError, invalidDate,
         true},
        {"a disabled year field", desYearMonthDay, {u"2024", u"2", u"30"}, "yearEdit", derDateError, invalidDate,
         false},
        {"the hidden minute field of an hour layout", desHour, {nullptr, nullptr, nullptr, u"1", u"60"}, nullptr,
         derTimeError, limit23, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        edit->SetEditStyle(row.style);
        setFields(row.fields);
        QWidget *disabled = row.disabled ? edit->findChild<QWidget *>(QLatin1String(row.disabled)) : nullptr;
        if (disabled)
            disabled->setEnabled(false);
        // Where the failing field cannot take the focus, it is expected on the button outside the
        // control, and Focused() has to say false. In the hour layout the minute 60 is still
        // checked although its field is hidden.
        QWidget *target = row.focused ? static_cast<QWidget *>(edit->YearEdit()) : button;
        expectInputError([&] { edit->DateTime(); }, row.kinds, row.message, target);
        EXPECT_EQ(edit->Focused(), row.focused);
        // The rows share one control, so the field must be usable again for the next.
        if (disabled)
            disabled->setEnabled(true);
    }
}

// While the era box is blank, a year of one or two digits is read in today's era, which the
// box shows as soon as the year is typed; a longer year stays Gregorian, and the box blank.
TEST_F(DateEditCheckTest, AShortYearInABlankEraBoxIsInTodaysEra)
{
    // Trunc drops the time of day and leaves the whole day number. The pointer is asserted because
    // it is dereferenced below.
    const TEra *today = EraOfDate(Trunc(Now()));
    ASSERT_NE(today, nullptr);
    edit->SetEditEmpty();
    edit->YearEdit()->setFocus();
    QTest::keyClick(edit->YearEdit(), Qt::Key_8);
    EXPECT_EQ(edit->GengoCombo()->currentText(), today->Name);
    // The nullptr keeps the typed 8. If today's era is 令和, the expected year is 2019 + 7 = 2026.
    setFields({nullptr, u"4", u"1"});
    EXPECT_EQ(edit->DateTime(), EncodeDate(GregorianYearOf(*today, 8), 4, 1));
    EXPECT_EQ(edit->GengoCombo()->currentText(), today->Name);

    // Typed on, the year becomes Gregorian again.
    edit->SetEditEmpty();
    edit->YearEdit()->setFocus();
    QTest::keyClicks(edit->YearEdit(), QStringLiteral("20"));
    EXPECT_EQ(edit->GengoCombo()->currentText(), today->Name);
    QTest::keyClicks(edit->YearEdit(), QStringLiteral("24"));
    EXPECT_EQ(edit->GengoCombo()->currentIndex(), -1);
    setFields({nullptr, u"3", u"15"});
    EXPECT_EQ(edit->DateTime(), at(2024, 3, 15));

    // An era the user chose stays, whatever the year's digits.
    edit->SetEditEmpty();
    chooseEra(QStringLiteral("平成"));
    edit->YearEdit()->setFocus();
    // Three digits would blank a box the control had filled by itself; the chosen 平成 has to
    // survive them.
    QTest::keyClicks(edit->YearEdit(), QStringLiteral("123"));
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"平成");

    // The silent read takes the year the same way while the box is blank.
    edit->SetEditEmpty();
    setFields({u"8", u"4", u"1"});
    // Blanked after the fields are set, so that the box is certainly blank when the value is read.
    edit->GengoCombo()->setCurrentIndex(-1);
    ASSERT_EQ(edit->GengoCombo()->currentIndex(), -1);
    EXPECT_EQ(edit->dateTime().date(), QDate(GregorianYearOf(*today, 8), 4, 1));
}

// Without Gengo the display shows 西暦, and so a blank era box reads as 西暦.
TEST_F(DateEditCheckTest, WithoutGengoAShortYearStaysGregorian)
{
    edit->SetGengo(false);
    edit->SetEditEmpty();
    edit->YearEdit()->setFocus();
    QTest::keyClick(edit->YearEdit(), Qt::Key_8);
    EXPECT_EQ(edit->GengoCombo()->currentIndex(), -1);
    setFields({nullptr, u"4", u"1"});
    expectInputError([&] { edit->DateTime(); }, derBeforeBaseDate, beforeBase, edit->YearEdit());
}
