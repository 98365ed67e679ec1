// ↑, ↓, Page Up, Page Down and the wheel in the numeric fields, as UpDownKeys asks: steps
// within each field's limits, moves through the inputs and out of the control.
#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzEraList.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QWheelEvent>

#include <span>

using namespace kz;

namespace {

// The values index both the texts of a StepRow and the array that fields() returns, so the order
// has to stay year to second in all three places.
enum Field { year, month, day, hour, minute, second };

// A field's text before and after a key; the other fields hold base texts unless the row
// gives them.
struct StepRow
{
    // Printed when the row's check fails, since all rows of a table share one EXPECT.
    const char *name;
    Field field;
    Qt::Key key;
    // In the order of Field. Entries that a row leaves out at the end are nullptr and keep the
    // base text, whereas u"" really empties the field: {nullptr, u""} keeps the base year and
    // clears the month.
    std::array<const char16_t *, 6> texts;
    // A QString and not a literal, because some rows expect a part of today's date, known only at
    // run time.
    QString expected;
};

// Without a leading zero, as the fields show their numbers after a step: May is "5". Two-digit
// years need padding and build their text themselves.
QString todays(int part) { return QString::number(part); }

} // namespace

// The date edit with every field, between the fixture's button and another one after it in
// the tab order.
class DateEditUpDownKeysTest : public DateEditTest
{
protected:
    // Sets up the state the tests start from: all six fields shown, stepping switched on, and a
    // known neighbour on each side of the control in the tab order. Tests that need another mode
    // or style change it themselves.
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base fixture's has to be called
        // here, before its members are used.
        DateEditTest::SetUp();
        edit->SetEditStyle(desYearMonthDayHMS);
        edit->SetUpDownKeys(udkStep);
        // The window is the parent and deletes the button; the member is only a way to reach it.
        after = new QPushButton(QStringLiteral("next"), window.get());
        after->move(0, edit->height());
        // A child added to a window that is already visible stays hidden until it is shown, and
        // Tab passes over hidden widgets.
        after->show();
        // These two links fix where focus goes on leaving the control: back from its first input
        // to the fixture's button, on from the seconds to the new one. The udkMove test relies on
        // both ends.
        QWidget::setTabOrder(button, edit->GengoCombo());
        QWidget::setTabOrder(edit->SecondEdit(), after);
        settle();
    }

    // Each row from the base texts: the key in the row's field gives the expected text.
    void expectSteps(std::span<const StepRow> rows, std::array<const char16_t *, 6> base)
    {
        // Year texts are read in the era chosen at the time, so a caller picks the era and the
        // options first and gives a base year that fits them.
        for (const StepRow &row : rows) {
            // The base goes in before each row's own texts, so nothing that an earlier row wrote
            // or stepped carries over.
            setFields(base);
            setFields(row.texts);
            QLineEdit *field = fields()[row.field];
            field->setFocus();
            QTest::keyClick(field, row.key);
            EXPECT_EQ(field->text(), row.expected) << row.name;
        }
    }

    // Turns the wheel over a field, whether or not it has the focus. 120 is one notch of an
    // ordinary mouse wheel; a positive turn steps up and a negative one down.
    void turnWheel(QWidget *field, int eighthsOfADegree)
    {
        const QPointF centre = QRectF(field->rect()).center();
        // The pixel delta is left null, so the angle delta alone carries the turn.
        QWheelEvent wheel(centre, field->mapToGlobal(centre), QPoint(), QPoint(0, eighthsOfADegree), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers before it returns, so callers can check the text on the next line.
        QApplication::sendEvent(field, &wheel);
    }

    // Last stop after the seconds field in the tab order; owned by the window.
    QPushButton *after = nullptr;
};

// A result past a limit is cut to that limit: Page Up on 9995 would give 10005 and stops at 9999,
// Page Down on 1880 would give 1870 and stops at 1873. A text that starts outside the range goes
// to the nearest limit, so month 15 stepped up becomes 12 and year 12 becomes 1873. Page Up and
// Page Down step by ten in the year only.
TEST_F(DateEditUpDownKeysTest, StepsStopAtEachFieldsLimitsWithoutWrapping)
{
    // With Gengo on, the Western years would end at 2087 and the rows near 9999 could not hold.
    edit->setGengo(false);
    chooseEra(QStringLiteral("西暦"));
    const StepRow rows[] = {
        {"year up", year, Qt::Key_Up, {u"2024"}, QStringLiteral("2025")},
        {"year down", year, Qt::Key_Down, {u"2024"}, QStringLiteral("2023")},
        {"year Page Up", year, Qt::Key_PageUp, {u"2024"}, QStringLiteral("2034")},
        {"year Page Down", year, Qt::Key_PageDown, {u"2024"}, QStringLiteral("2014")},
        {"year up at 9999", year, Qt::Key_Up, {u"9999"}, QStringLiteral("9999")},
        {"year Page Up near 9999", year, Qt::Key_PageUp, {u"9995"}, QStringLiteral("9999")},
        {"year down at 1873", year, Qt::Key_Down, {u"1873"}, QStringLiteral("1873")},
        {"year Page Down near 1873", year, Qt::Key_PageDown, {u"1880"}, QStringLiteral("1873")},
        {"year before 1873 up", year, Qt::Key_Up, {u"12"}, QStringLiteral("1873")},
        {"month up", month, Qt::Key_Up, {nullptr, u"5"}, QStringLiteral("6")},
        {"month up at 12", month, Qt::Key_Up, {nullptr, u"12"}, QStringLiteral("12")},
        {"month down at 1", month, Qt::Key_Down, {nullptr, u"1"}, QStringLiteral("1")},
        {"month beyond 12 up", month, Qt::Key_Up, {nullptr, u"15"}, QStringLiteral("12")},
        {"month 0 down", month, Qt::Key_Down, {nullptr, u"0"}, QStringLiteral("1")},
        {"month Page Up is no step", month, Qt::Key_PageUp, {nullptr, u"5"}, QStringLiteral("5")},
        {"day down at 1", day, Qt::Key_Down, {nullptr, nullptr, u"1"}, QStringLiteral("1")},
        {"hour up at 23", hour, Qt::Key_Up, {nullptr, nullptr, nullptr, u"23"}, QStringLiteral("23")},
        {"hour down at 0", hour, Qt::Key_Down, {nullptr, nullptr, nullptr, u"0"}, QStringLiteral("0")},
        {"hour up", hour, Qt::Key_Up, {nullptr, nullptr, nullptr, u"9"}, QStringLiteral("10")},
        {"minute up at 59", minute, Qt::Key_Up, {nullptr, nullptr, nullptr, nullptr, u"59"}, QStringLiteral("59")},
        {"minute down", minute, Qt::Key_Down, {nullptr, nullptr, nullptr, nullptr, u"10"}, QStringLiteral("9")},
        {"second up at 59", second, Qt::Key_Up, {nullptr, nullptr, nullptr, nullptr, nullptr, u"59"}, QStringLiteral("59")},
        {"second down at 0", second, Qt::Key_Down, {nullptr, nullptr, nullptr, nullptr, nullptr, u"0"}, QStringLiteral("0")},
        {"second Page Down is no step", second, Qt::Key_PageDown, {nullptr, nullptr, nullptr, nullptr, nullptr, u"30"},
         QStringLiteral("30")},
    };
    // Every base text lies inside its field's range, so each row's result comes from the text it
    // gives itself.
    expectSteps(rows, {u"2024", u"5", u"10", u"9", u"30", u"30"});
}

// An empty field takes today's date part, and 0 in a time field, whichever way it is stepped.
TEST_F(DateEditUpDownKeysTest, AnEmptyFieldTakesTodaysDatePartOrZero)
{
    // The first press only fills the field in and does not step as well: Page Down in an empty
    // year gives this year, not the one ten years back, and Up in an empty minute gives 0, not 1.
    edit->setGengo(false);
    chooseEra(QStringLiteral("西暦"));
    // Read once, so that the rows and the check for April compare with the same day.
    const QDate today = QDate::currentDate();
    const StepRow rows[] = {
        {"year", year, Qt::Key_Up, {u""}, todays(today.year())},
        {"year Page Down", year, Qt::Key_PageDown, {u""}, todays(today.year())},
        {"month", month, Qt::Key_Down, {nullptr, u""}, todays(today.month())},
        {"day in January", day, Qt::Key_Up, {nullptr, nullptr, u""}, todays(today.day())},
        {"hour", hour, Qt::Key_Down, {nullptr, nullptr, nullptr, u""}, QStringLiteral("0")},
        {"minute", minute, Qt::Key_Up, {nullptr, nullptr, nullptr, nullptr, u""}, QStringLiteral("0")},
        {"second", second, Qt::Key_Up, {nullptr, nullptr, nullptr, nullptr, nullptr, u""}, QStringLiteral("0")},
    };
    // The base month is January because its 31 days leave room for whatever day today is.
    expectSteps(rows, {u"2024", u"1", u"10", u"9", u"30", u"30"});

    // In a 30-day month, today's day stops at 30.
    setFields({u"2024", u"4", u""});
    edit->DayEdit()->setFocus();
    QTest::keyClick(edit->DayEdit(), Qt::Key_Up);
    // On the 31st this expects 30; on the 12th it expects 12.
    EXPECT_EQ(edit->DayEdit()->text(), todays(std::min(today.day(), 30)));
}

// The upper limit of the day is worked out from the year and month texts at the time of the step.
// Without a year February allows 29, and without a usable month the limit is 31, so that an
// incomplete date does not hold the day back too early. Down from 31 in February 2023 lands on 28,
// not 30, because the limit applies to the result.
TEST_F(DateEditUpDownKeysTest, TheDayStaysWithinTheMonthTheOtherFieldsGive)
{
    edit->setGengo(false);
    chooseEra(QStringLiteral("西暦"));
    const StepRow rows[] = {
        {"2024-02-28 up", day, Qt::Key_Up, {u"2024", u"2", u"28"}, QStringLiteral("29")},
        {"2024-02-29 up", day, Qt::Key_Up, {u"2024", u"2", u"29"}, QStringLiteral("29")},
        {"2023-02-28 up", day, Qt::Key_Up, {u"2023", u"2", u"28"}, QStringLiteral("28")},
        {"2023-02-31 down", day, Qt::Key_Down, {u"2023", u"2", u"31"}, QStringLiteral("28")},
        {"2023-04-30 up", day, Qt::Key_Up, {u"2023", u"4", u"30"}, QStringLiteral("30")},
        {"2023-12-30 up", day, Qt::Key_Up, {u"2023", u"12", u"30"}, QStringLiteral("31")},
        {"1900-02-28 up (no leap year)", day, Qt::Key_Up, {u"1900", u"2", u"28"}, QStringLiteral("28")},
        {"empty year, February", day, Qt::Key_Up, {u"", u"2", u"28"}, QStringLiteral("29")},
        {"empty month", day, Qt::Key_Up, {u"2023", u"", u"30"}, QStringLiteral("31")},
        {"month 13", day, Qt::Key_Up, {u"2023", u"13", u"30"}, QStringLiteral("31")},
    };
    expectSteps(rows, {u"2024", u"5", u"10", u"9", u"30", u"30"});

    // An era year gives its Gregorian year: 令和6 is 2024, 令和5 is 2023.
    chooseEra(QStringLiteral("令和"));
    const StepRow eraRows[] = {
        {"令和6-02-28 up", day, Qt::Key_Up, {u"6", u"2", u"28"}, QStringLiteral("29")},
        {"令和5-02-28 up", day, Qt::Key_Up, {u"5", u"2", u"28"}, QStringLiteral("28")},
    };
    // The base year is now 6, since the year field is read as a 令和 year.
    expectSteps(eraRows, {u"6", u"5", u"10", u"9", u"30", u"30"});
}

// 1873 is 明治6, 1989 both 昭和64 and 平成1, 2019 both 平成31 and 令和1, and 2087 令和69.
TEST_F(DateEditUpDownKeysTest, EraYearsStayWithinTheirEra)
{
    // Steps are cut to the era's own first and last year. 昭和60 Page Up would be 70 and gives 64;
    // 昭和5 Page Down would be -5 and gives 1. 明治1 up gives 6 and not 2, because 1873 is the
    // earliest year a step may reach.
    const struct
    {
        const char *name;
        const char16_t *era;
        // With gengo the last 令和 year is 69; without it the step goes on to 70. gannen decides
        // whether a step to year 1 writes 元 or 1; a 元 already in the field counts as 1 either way.
        bool gengo, gannen;
        Qt::Key key;
        const char16_t *start;
        QString expected;
    } rows[] = {
        {"昭和63 up", u"昭和", true, false, Qt::Key_Up, u"63", QStringLiteral("64")},
        {"昭和64 up", u"昭和", true, false, Qt::Key_Up, u"64", QStringLiteral("64")},
        {"昭和60 Page Up", u"昭和", true, false, Qt::Key_PageUp, u"60", QStringLiteral("64")},
        {"昭和5 Page Down", u"昭和", true, false, Qt::Key_PageDown, u"5", QStringLiteral("1")},
        {"平成1 down", u"平成", true, false, Qt::Key_Down, u"1", QStringLiteral("1")},
        {"平成30 up", u"平成", true, false, Qt::Key_Up, u"30", QStringLiteral("31")},
        {"平成31 up", u"平成", true, false, Qt::Key_Up, u"31", QStringLiteral("31")},
        {"明治6 down", u"明治", true, false, Qt::Key_Down, u"6", QStringLiteral("6")},
        {"明治1 up", u"明治", true, false, Qt::Key_Up, u"1", QStringLiteral("6")},
        {"明治45 up", u"明治", true, false, Qt::Key_Up, u"45", QStringLiteral("45")},
        {"令和69 up with Gengo", u"令和", true, false, Qt::Key_Up, u"69", QStringLiteral("69")},
        {"令和69 up without Gengo", u"令和", false, false, Qt::Key_Up, u"69", QStringLiteral("70")},
        {"平成2 down with Gannen", u"平成", true, true, Qt::Key_Down, u"2", QStringLiteral("元")},
        {"平成元 up", u"平成", true, true, Qt::Key_Up, u"元", QStringLiteral("2")},
        {"平成元 up without Gannen", u"平成", true, false, Qt::Key_Up, u"元", QStringLiteral("2")},
        {"平成2 down without Gannen", u"平成", true, false, Qt::Key_Down, u"2", QStringLiteral("1")},
    };
    // The options and the era differ from row to row, so this table has its own loop in place of
    // expectSteps.
    for (const auto &row : rows) {
        edit->setGengo(row.gengo);
        edit->SetGannen(row.gannen);
        chooseEra(QString::fromUtf16(row.era));
        // Set after the options and the era, so the field holds the row's text at the key press
        // whatever those setters did to it.
        edit->YearEdit()->setText(QString::fromUtf16(row.start));
        edit->YearEdit()->setFocus();
        QTest::keyClick(edit->YearEdit(), row.key);
        EXPECT_EQ(edit->YearEdit()->text(), row.expected) << row.name;
    }
}

// Two digits in the century they read in; with Gengo, 2087 is the last year (the row expects
// today's century to be 2000).
TEST_F(DateEditUpDownKeysTest, TwoDigitYearsStepInTheirTwoDigits)
{
    // The step stays within 00 to 99 and does not run into the next or previous century: 95 Page
    // Up would be 105 and stops at 99, and 00 down stays 00. Results are padded to two digits, so
    // 5 steps to 06.
    edit->SetYeardigit(yddigit2);
    chooseEra(QStringLiteral("西暦"));
    edit->setGengo(false);
    const StepRow rows[] = {
        {"05 up", year, Qt::Key_Up, {u"05"}, QStringLiteral("06")},
        {"10 down", year, Qt::Key_Down, {u"10"}, QStringLiteral("09")},
        {"5 up", year, Qt::Key_Up, {u"5"}, QStringLiteral("06")},
        {"00 down", year, Qt::Key_Down, {u"00"}, QStringLiteral("00")},
        {"99 up", year, Qt::Key_Up, {u"99"}, QStringLiteral("99")},
        {"95 Page Up", year, Qt::Key_PageUp, {u"95"}, QStringLiteral("99")},
        {"empty", year, Qt::Key_Up, {u""}, QStringLiteral("%1").arg(QDate::currentDate().year() % 100, 2, 10, QLatin1Char('0'))},
    };
    expectSteps(rows, {u"24", u"5", u"10", u"9", u"30", u"30"});

    // The era is chosen again after the switch, so the row does not depend on what the switch
    // leaves in the box.
    edit->setGengo(true);
    chooseEra(QStringLiteral("西暦"));
    // 87 stands for 2087 here, so it stays where it is, although without Gengo the steps go on to
    // 99.
    const StepRow gengoRows[] = {{"87 up with Gengo", year, Qt::Key_Up, {u"87"}, QStringLiteral("87")}};
    expectSteps(gengoRows, {u"24", u"5", u"10", u"9", u"30", u"30"});
}

// With a date range the year stops at the range's years, the month at the limits' months in
// their years, the day at the limits' days in their months.
TEST_F(DateEditUpDownKeysTest, StepsStopAtTheDateRange)
{
    edit->setDateRange(QDate(2020, 4, 2), QDate(2026, 4, 1)); // 令和2年4月2日 ... 令和8年4月1日
    chooseEra(QStringLiteral("令和"));
    const StepRow rows[] = {
        {"令和7 up", year, Qt::Key_Up, {u"7"}, QStringLiteral("8")},
        {"令和8 up", year, Qt::Key_Up, {u"8"}, QStringLiteral("8")},
        {"令和7 Page Up", year, Qt::Key_PageUp, {u"7"}, QStringLiteral("8")},
        {"令和9 up, past the range", year, Qt::Key_Up, {u"9"}, QStringLiteral("8")},
        {"令和8 Page Down", year, Qt::Key_PageDown, {u"8"}, QStringLiteral("2")},
        {"令和2 down", year, Qt::Key_Down, {u"2"}, QStringLiteral("2")},
        {"令和8, month 3 up", month, Qt::Key_Up, {u"8", u"3"}, QStringLiteral("4")},
        {"令和8, month 4 up", month, Qt::Key_Up, {u"8", u"4"}, QStringLiteral("4")},
        {"令和7, month 12 up", month, Qt::Key_Up, {u"7", u"11"}, QStringLiteral("12")},
        {"令和2, month 4 down", month, Qt::Key_Down, {u"2", u"4"}, QStringLiteral("4")},
        {"令和8, 4/1 up", day, Qt::Key_Up, {u"8", u"4", u"1"}, QStringLiteral("1")},
        {"令和8, 3/31 up", day, Qt::Key_Up, {u"8", u"3", u"30"}, QStringLiteral("31")},
        {"令和2, 4/3 down", day, Qt::Key_Down, {u"2", u"4", u"3"}, QStringLiteral("2")},
        {"令和2, 4/2 down", day, Qt::Key_Down, {u"2", u"4", u"2"}, QStringLiteral("2")},
        {"令和2, empty day", day, Qt::Key_Up, {u"2", u"4", u""},
         QString::number(std::max(QDate::currentDate().day(), 2))},
    };
    expectSteps(rows, {u"5", u"5", u"10", u"9", u"30", u"30"});

    // An empty year starts at this year, within the range.
    const int thisYear = std::clamp(QDate::currentDate().year(), 2020, 2026) - 2018;
    const StepRow emptyYear[] = {{"empty year", year, Qt::Key_Up, {u""}, QString::number(thisYear)}};
    expectSteps(emptyYear, {u"5", u"5", u"10", u"9", u"30", u"30"});

    // Gregorian years stop at the limits' years; an era with no year in the range takes no step.
    edit->setGengo(false);
    chooseEra(QStringLiteral("西暦"));
    const StepRow gregorian[] = {
        {"2026 up", year, Qt::Key_Up, {u"2026"}, QStringLiteral("2026")},
        {"2024 Page Down", year, Qt::Key_PageDown, {u"2024"}, QStringLiteral("2020")},
    };
    expectSteps(gregorian, {u"2024", u"5", u"10", u"9", u"30", u"30"});
    chooseEra(QStringLiteral("昭和"));
    const StepRow showa[] = {{"昭和50 up", year, Qt::Key_Up, {u"50"}, QStringLiteral("50")}};
    expectSteps(showa, {u"50", u"5", u"10", u"9", u"30", u"30"});
}

// A step that takes the whole date past a limit moves it to the limit, as QDateEdit's do.
TEST_F(DateEditUpDownKeysTest, AStepPastALimitMovesTheDateToIt)
{
    edit->setDateRange(QDate(2020, 4, 2), QDate(2026, 4, 1)); // 令和2年4月2日 ... 令和8年4月1日
    chooseEra(QStringLiteral("令和"));
    const struct
    {
        const char *name;
        QLineEdit *(TkzDateEdit::*field)() const;
        Qt::Key key;
        const char16_t *year, *month, *day;
        const char16_t *wantYear, *wantMonth, *wantDay;
    } rows[] = {
        {"令和7年12月31日, year up", &TkzDateEdit::YearEdit, Qt::Key_Up, u"7", u"12", u"31", u"8", u"4", u"1"},
        {"令和8年3月31日, month up", &TkzDateEdit::MonthEdit, Qt::Key_Up, u"8", u"3", u"31", u"8", u"4", u"1"},
        {"令和3年4月1日, year down", &TkzDateEdit::YearEdit, Qt::Key_Down, u"3", u"4", u"1", u"2", u"4", u"2"},
        {"令和2年5月1日, month down", &TkzDateEdit::MonthEdit, Qt::Key_Down, u"2", u"5", u"1", u"2", u"4", u"2"},
        {"令和7年6月30日, year up, in the range", &TkzDateEdit::YearEdit, Qt::Key_Up, u"6", u"6", u"30", u"7", u"6", u"30"},
    };
    for (const auto &row : rows) {
        edit->YearEdit()->setText(QString::fromUtf16(row.year));
        edit->MonthEdit()->setText(QString::fromUtf16(row.month));
        edit->DayEdit()->setText(QString::fromUtf16(row.day));
        QLineEdit *field = (edit->*row.field)();
        field->setFocus();
        QTest::keyClick(field, row.key);
        EXPECT_EQ(edit->YearEdit()->text(), QString::fromUtf16(row.wantYear)) << row.name;
        EXPECT_EQ(edit->MonthEdit()->text(), QString::fromUtf16(row.wantMonth)) << row.name;
        EXPECT_EQ(edit->DayEdit()->text(), QString::fromUtf16(row.wantDay)) << row.name;
    }
}

// The limit goes into the fields as a value shows: in its own era with Gengo, in 西暦 without,
// the year in Yeardigit's digits, so that the check reads the limit back. A limit whose two
// digits would read in another century is not moved to.
TEST_F(DateEditUpDownKeysTest, TheLimitAStepMovesToIsWrittenAsAValueShows)
{
    const struct
    {
        const char *name;
        bool gengo;
        TkzYeardigitSet yeardigit;
        QDate minimum, maximum;
        QDate shown;                    // the value shown first, if any
        const char16_t *era;            // then chosen, if any
        std::array<const char16_t *, 3> texts; // then typed: year, month, day
        QLineEdit *(TkzDateEdit::*field)() const;
        Qt::Key key;
        const char16_t *wantEra;
        std::array<const char16_t *, 3> want;
        QDate read; // what the check then reads, invalid for no value
    } rows[] = {
        {"two digits, a minimum in the shown year's century", false, yddigit2, {1995, 4, 2}, {2030, 12, 31},
         {1995, 5, 1}, nullptr, {}, &TkzDateEdit::MonthEdit, Qt::Key_Down, u"西暦", {u"95", u"4", u"2"},
         {1995, 4, 2}},
        {"two digits, a maximum in another century", false, yddigit2, {1990, 1, 1}, {1998, 12, 31}, {}, u"西暦",
         {u"05", u"1", u"1"}, &TkzDateEdit::MonthEdit, Qt::Key_Up, u"西暦", {u"05", u"2", u"1"}, {}},
        {"an era chosen without Gengo", false, yddigit4, {2020, 4, 2}, {2026, 4, 1}, {}, u"令和", {u"2", u"5", u"1"},
         &TkzDateEdit::MonthEdit, Qt::Key_Down, u"西暦", {u"2020", u"4", u"2"}, {2020, 4, 2}},
        {"a maximum before the chosen era", true, yddigit4, {1990, 1, 1}, {2000, 12, 31}, {}, u"令和",
         {u"1", u"5", u"1"}, &TkzDateEdit::MonthEdit, Qt::Key_Up, u"平成", {u"12", u"12", u"31"}, {2000, 12, 31}},
        {"a minimum after the end of the chosen era", true, yddigit4, {2019, 6, 15}, {2030, 12, 31}, {}, u"平成",
         {u"31", u"7", u"1"}, &TkzDateEdit::MonthEdit, Qt::Key_Down, u"令和", {u"1", u"6", u"15"}, {2019, 6, 15}},
    };
    for (const auto &row : rows) {
        edit->SetEditEmpty();
        setFields({nullptr, nullptr, nullptr, u"9", u"30", u"30"}); // the time the value needs
        edit->setGengo(row.gengo);
        edit->SetYeardigit(row.yeardigit);
        edit->setDateRange(row.minimum, row.maximum);
        if (row.shown.isValid())
            edit->setDate(row.shown);
        if (row.era)
            chooseEra(QString::fromUtf16(row.era));
        setFields({row.texts[0], row.texts[1], row.texts[2]});
        QLineEdit *field = (edit->*row.field)();
        field->setFocus();
        QTest::keyClick(field, row.key);
        EXPECT_EQ(edit->GengoCombo()->currentText(), QString::fromUtf16(row.wantEra)) << row.name;
        EXPECT_EQ(edit->YearEdit()->text(), QString::fromUtf16(row.want[0])) << row.name;
        EXPECT_EQ(edit->MonthEdit()->text(), QString::fromUtf16(row.want[1])) << row.name;
        EXPECT_EQ(edit->DayEdit()->text(), QString::fromUtf16(row.want[2])) << row.name;
        EXPECT_EQ(edit->date(), row.read) << row.name;
    }
}

// The steps read the fields as the check does: a short year in a blank era box in today's era,
// numbers in hexadecimal too and cut to 16 bits. So the day stops at the last day the check
// takes: the check takes it, and not the day after.
TEST_F(DateEditUpDownKeysTest, TheDayStopsAtTheLastDayTheCheckTakes)
{
    const TEra *today = EraOfDate(Trunc(Now()));
    ASSERT_NE(today, nullptr);
    const int shortYear = GregorianYearOf(*today, 6); // 令和6 is 2024, a leap year
    const struct
    {
        const char *name;
        bool gengo;
        const char16_t *era; // null: the box left blank
        const char16_t *year, *month;
        QDate lastDay; // invalid: the check takes no day, and the day stops as without a year
    } rows[] = {
        {"a short year in a blank era box", true, nullptr, u"6", u"2", {shortYear, 2, DaysInAMonth(shortYear, 2)}},
        {"a hexadecimal year", false, u"西暦", u"$7E7", u"2", {2023, 2, 28}},
        {"a hexadecimal month", false, u"西暦", u"2023", u"x2", {2023, 2, 28}},
        {"an era year cut to 16 bits", true, u"令和", u"-5", u"2", {}},
    };
    for (const auto &row : rows) {
        edit->SetEditEmpty();
        setFields({nullptr, nullptr, nullptr, u"9", u"30", u"30"}); // the time the value needs
        edit->setGengo(row.gengo);
        if (row.era)
            chooseEra(QString::fromUtf16(row.era));
        setFields({row.year, row.month, u"28"});
        if (!row.era)
            edit->GengoCombo()->setCurrentIndex(-1); // Delete in the box after the year is typed
        ASSERT_EQ(edit->GengoCombo()->currentIndex() < 0, !row.era) << row.name;
        edit->DayEdit()->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(edit->DayEdit(), Qt::Key_Up);
        const int stop = row.lastDay.isValid() ? row.lastDay.day() : 29;
        EXPECT_EQ(edit->DayEdit()->text(), QString::number(stop)) << row.name;
        EXPECT_EQ(edit->date(), row.lastDay) << row.name;
        edit->DayEdit()->setText(QString::number(stop + 1));
        EXPECT_EQ(edit->date(), QDate()) << row.name;
    }
}

// With the era box blank, a short year steps in today's era, as the check reads it, and its
// first year stays a digit: 元 is read only beside an era the box shows.
TEST_F(DateEditUpDownKeysTest, AShortYearInABlankEraBoxStepsInTodaysEra)
{
    const TEra *today = EraOfDate(Trunc(Now()));
    ASSERT_NE(today, nullptr);
    const struct
    {
        const char *name;
        bool gannen;
        const char16_t *start;
        Qt::Key key;
        const char16_t *expected;
        int year;
    } rows[] = {
        {"up", false, u"6", Qt::Key_Up, u"7", GregorianYearOf(*today, 7)},
        {"Page Down to the era's first year", false, u"6", Qt::Key_PageDown, u"1", GregorianYearOf(*today, 1)},
        {"down to the first year with Gannen", true, u"2", Qt::Key_Down, u"1", GregorianYearOf(*today, 1)},
        {"a longer year stays Gregorian", false, u"2024", Qt::Key_Up, u"2025", 2025},
    };
    for (const auto &row : rows) {
        edit->SetEditEmpty();
        setFields({nullptr, nullptr, nullptr, u"9", u"30", u"30"}); // the time the value needs
        edit->SetGannen(row.gannen);
        setFields({row.start, u"4", u"1"});
        edit->GengoCombo()->setCurrentIndex(-1);
        edit->YearEdit()->setFocus();
        QTest::keyClick(edit->YearEdit(), row.key);
        EXPECT_EQ(edit->YearEdit()->text(), QString::fromUtf16(row.expected)) << row.name;
        EXPECT_EQ(edit->date(), QDate(row.year, 4, 1)) << row.name;
    }
}

// With the box shown the hour counts within its half of the day. An hour typed beyond that is
// brought back: 15 down would be 14 and gives 11.
TEST_F(DateEditUpDownKeysTest, WithTheAmPmBoxTheHourStopsAt11)
{
    edit->SetEditAmpm(true);
    edit->AmpmCombo()->setCurrentIndex(1);
    const StepRow rows[] = {
        {"11 up", hour, Qt::Key_Up, {nullptr, nullptr, nullptr, u"11"}, QStringLiteral("11")},
        {"10 up", hour, Qt::Key_Up, {nullptr, nullptr, nullptr, u"10"}, QStringLiteral("11")},
        {"15 down", hour, Qt::Key_Down, {nullptr, nullptr, nullptr, u"15"}, QStringLiteral("11")},
    };
    expectSteps(rows, {u"6", u"5", u"10", u"9", u"30", u"30"});
    // Stepping up at 11 does not carry over into the other half of the day.
    EXPECT_EQ(edit->AmpmCombo()->currentIndex(), 1);
}

// A step is typing: the field's text changes and OnChange and edited tell it, but the value
// is not committed. At a limit nothing changes and nothing is told.
TEST_F(DateEditUpDownKeysTest, AStepChangesTheTextAsTypingDoes)
{
    edit->SetDateTime(at(2024, 5, 10, 9, 30, 30));
    std::vector<QObject *> changes;
    // The sender is the inner field that changed, not the date edit, as the check on MonthEdit
    // below shows.
    edit->OnChange = [&](QObject *sender) { changes.push_back(sender); };
    // The spies start after SetDateTime, so they count only what the steps cause.
    QSignalSpy edited(edit, &TkzDateEdit::edited);
    QSignalSpy committed(edit, &TkzDateEdit::dateTimeChanged);

    edit->MonthEdit()->setFocus();
    QTest::keyClick(edit->MonthEdit(), Qt::Key_Up);
    EXPECT_EQ(edit->MonthEdit()->text(), u"6");
    EXPECT_EQ(changes, std::vector<QObject *>{edit->MonthEdit()});
    EXPECT_EQ(edited.count(), 1);
    EXPECT_EQ(committed.count(), 0);
    EXPECT_EQ(edit->MonthEdit()->selectedText(), u"6"); // AutoSelect selects the new text
    // dateTime() already gives the stepped month, yet reading it commits nothing: the committed
    // count is still 0 further down.
    EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2024, 6, 10), QTime(9, 30, 30)));

    edit->MinuteEdit()->setText(QStringLiteral("59"));
    edit->MinuteEdit()->setFocus();
    // Setting the text to 59 may have been told as a change too, so both records are emptied just
    // before the key press that is to be checked.
    changes.clear();
    edited.clear();
    QTest::keyClick(edit->MinuteEdit(), Qt::Key_Up);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(edited.count(), 0);

    // Without AutoSelect the caret is after the new text.
    edit->SetAutoSelect(false);
    edit->DayEdit()->setFocus();
    QTest::keyClick(edit->DayEdit(), Qt::Key_Down);
    EXPECT_EQ(edit->DayEdit()->text(), u"9");
    EXPECT_FALSE(edit->DayEdit()->hasSelectedText());
    // Position 1 is the end of the one-character text "9".
    EXPECT_EQ(edit->DayEdit()->cursorPosition(), 1);
    EXPECT_EQ(committed.count(), 0);
    // The date holds everything done above: June from the first step, the 9th from the last one,
    // and 59 minutes from the text set directly.
    EXPECT_EQ(edit->DateTime(), at(2024, 6, 9, 9, 59, 30)); // a read commits what the steps made
}

// OnKeyDown gets the key by reference and may set it to 0 to stop it. Down is swallowed that way,
// so the day stays 10; Up passes through and makes it 11.
TEST_F(DateEditUpDownKeysTest, OnKeyDownSeesTheKeysFirst)
{
    edit->DayEdit()->setText(QStringLiteral("10"));
    std::vector<quint16> keys;
    edit->OnKeyDown = [&](QObject *, quint16 &key, TShiftState) {
        keys.push_back(key);
        if (key == VK_DOWN)
            key = 0;
    };
    edit->DayEdit()->setFocus();
    QTest::keyClick(edit->DayEdit(), Qt::Key_Down);
    EXPECT_EQ(edit->DayEdit()->text(), u"10");
    QTest::keyClick(edit->DayEdit(), Qt::Key_Up);
    EXPECT_EQ(edit->DayEdit()->text(), u"11");
    // Compared before the presses with modifiers, so the list holds just the two plain arrows, the
    // swallowed one included.
    EXPECT_EQ(keys, (std::vector<quint16>{VK_DOWN, VK_UP}));

    // With a modifier the arrows are no steps.
    QTest::keyClick(edit->DayEdit(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(edit->DayEdit(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(edit->DayEdit()->text(), u"11");
}

// One notch of 120 is one step: 10 goes to 11, then -240 is two steps down to 9. A turn of 60
// changes nothing by itself, but is kept until a second one completes the notch and gives 10.
TEST_F(DateEditUpDownKeysTest, TheWheelStepsTheFocusedFieldOnly)
{
    edit->SetDateTime(at(2024, 5, 10, 9, 30, 30));
    edit->DayEdit()->setFocus();
    turnWheel(edit->DayEdit(), 120);
    EXPECT_EQ(edit->DayEdit()->text(), u"11");
    turnWheel(edit->DayEdit(), -240);
    EXPECT_EQ(edit->DayEdit()->text(), u"9");
    // A touchpad's small turns add up to a notch.
    turnWheel(edit->DayEdit(), 60);
    EXPECT_EQ(edit->DayEdit()->text(), u"9");
    turnWheel(edit->DayEdit(), 60);
    EXPECT_EQ(edit->DayEdit()->text(), u"10");

    turnWheel(edit->MonthEdit(), 120); // not the focused field
    EXPECT_EQ(edit->MonthEdit()->text(), u"5");

    // In this mode the wheel does nothing in the field: it neither steps the number nor moves the
    // focus as the arrows do.
    edit->SetUpDownKeys(udkMove);
    turnWheel(edit->DayEdit(), 120);
    EXPECT_EQ(edit->DayEdit()->text(), u"10");
    EXPECT_EQ(focused(), edit->DayEdit());
}

// With udkNone the control adds neither steps nor moves, and a one-line field has no use of its
// own for these keys, so both text and focus stay.
TEST_F(DateEditUpDownKeysTest, WithUdkNoneTheArrowsAreTheFieldsOwn)
{
    edit->SetUpDownKeys(udkNone);
    edit->SetDateTime(at(2024, 5, 10, 9, 30, 30));
    edit->DayEdit()->setFocus();
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
        QTest::keyClick(edit->DayEdit(), key);
    turnWheel(edit->DayEdit(), 120);
    settle();
    EXPECT_EQ(edit->DayEdit()->text(), u"10");
    EXPECT_EQ(focused(), edit->DayEdit());
}

// In the boxes ↑ and ↓ select items whatever UpDownKeys says, and ↓ opens the list with
// DropDownKey.
TEST_F(DateEditUpDownKeysTest, TheBoxesKeepTheirArrowKeys)
{
    // Shows the AM/PM box, which has to be visible to take the focus.
    edit->SetEditAmpm(true);
    for (const TkzUpDownKeys mode : {udkStep, udkMove}) {
        SCOPED_TRACE(static_cast<int>(mode));
        edit->SetUpDownKeys(mode);
        // With DropDownKey on, Down would open the list and not select the next item.
        edit->SetDropDownKey(false);
        for (QComboBox *box : {edit->GengoCombo(), edit->AmpmCombo()}) {
            // Starting on the second item leaves room for Up to reach 0 and for Down to come back
            // to 1.
            box->setCurrentIndex(1);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Up);
            EXPECT_EQ(box->currentIndex(), 0);
            QTest::keyClick(box, Qt::Key_Down);
            settle();
            EXPECT_EQ(box->currentIndex(), 1);
            // Matters for udkMove, where the same key in a numeric field would have moved on to
            // the next input.
            EXPECT_EQ(focused(), box);
        }
    }
    for (const TkzUpDownKeys mode : {udkStep, udkMove}) {
        edit->SetUpDownKeys(mode);
        edit->SetDropDownKey(true);
        edit->GengoCombo()->setFocus();
        QTest::keyClick(edit->GengoCombo(), Qt::Key_Down);
        EXPECT_TRUE(edit->GengoCombo()->view()->isVisible()) << static_cast<int>(mode);
        // Closed before the next mode is tried, so that each pass starts with the list shut and
        // its check shows that the key opened it.
        edit->GengoCombo()->hidePopup();
    }
}

// ↓ goes on as Tab does and ↑ back as Shift+Tab does, through every input; the boxes keep
// their arrows, so the way through them is Tab.
TEST_F(DateEditUpDownKeysTest, UdkMoveGoesThroughTheInputsAndOutAtBothEnds)
{
    edit->SetUpDownKeys(udkMove);
    edit->SetEditAmpm(true);
    edit->YearEdit()->setText(QStringLiteral("6"));
    const auto press = [](Qt::Key key) {
        QTest::keyClick(focused(), key);
        settle();
        return focused();
    };
    edit->YearEdit()->setFocus();
    EXPECT_EQ(press(Qt::Key_Down), edit->MonthEdit());
    EXPECT_EQ(press(Qt::Key_Down), edit->DayEdit());
    EXPECT_EQ(press(Qt::Key_Down), edit->AmpmCombo());
    edit->HourEdit()->setFocus();
    EXPECT_EQ(press(Qt::Key_Down), edit->MinuteEdit());
    EXPECT_EQ(press(Qt::Key_Down), edit->SecondEdit());
    EXPECT_EQ(press(Qt::Key_Down), after);

    edit->SecondEdit()->setFocus();
    EXPECT_EQ(press(Qt::Key_Up), edit->MinuteEdit());
    EXPECT_EQ(press(Qt::Key_Up), edit->HourEdit());
    EXPECT_EQ(press(Qt::Key_Up), edit->AmpmCombo());
    edit->DayEdit()->setFocus();
    EXPECT_EQ(press(Qt::Key_Up), edit->MonthEdit());
    EXPECT_EQ(press(Qt::Key_Up), edit->YearEdit());
    EXPECT_EQ(press(Qt::Key_Up), edit->GengoCombo());
    EXPECT_EQ(edit->YearEdit()->text(), u"6"); // moving changes no text

    // Without the era box the year field is the first input, and ↑ leaves the control.
    edit->SetEditGengo(false);
    edit->YearEdit()->setFocus();
    EXPECT_EQ(press(Qt::Key_Up), button);
    // Page Up and Page Down move nothing.
    edit->MonthEdit()->setFocus();
    EXPECT_EQ(press(Qt::Key_PageDown), edit->MonthEdit());
}
