/*
 * Pastes text into one input of a date edit and checks whether it is spread over the inputs as a
 * date or time, or treated as plain text of which only that field takes digits. A test puts the
 * control in a layout, sends the paste to one field, then compares the texts of all eight inputs
 * and the value that DateTime() reads from them. Within a test the same control serves every step,
 * so what one step leaves behind must be emptied or overwritten before the next.
 */
#include "DateEditFixture.h"
#include "FieldInputEvents.h"

#include <QApplication>
#include <QClipboard>

#include <optional>

using namespace kz;

using DateEditPasteTest = DateEditTest;

namespace {

// The texts of the eight inputs in screen order; "-" for one the layout hides.
QStringList inputTexts(TkzDateEdit *edit)
{
    // The order here fixes the order of the expected strings below. The accessors create inputs
    // that do not exist yet, so a test that asks whether one was created must do so before calling
    // this.
    QWidget *inputs[] = {edit->GengoCombo(), edit->YearEdit(), edit->MonthEdit(),  edit->DayEdit(),
                         edit->AmpmCombo(),  edit->HourEdit(), edit->MinuteEdit(), edit->SecondEdit()};
    QStringList texts;
    for (QWidget *input : inputs) {
        // isHidden() tells whether the input itself is hidden, whatever the state of its window.
        // The dash keeps a hidden input apart from one that is shown but empty.
        if (input->isHidden())
            texts << QStringLiteral("-");
        else if (auto *combo = qobject_cast<QComboBox *>(input))
            texts << combo->currentText();
        else
            texts << static_cast<QLineEdit *>(input)->text();
    }
    return texts;
}

void pasteWithCtrlV(QLineEdit *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus();
    // With everything selected the paste replaces the old text instead of adding to it.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// What every input holds after a paste, and what DateTime() then reads; with a text that
// names no date of the layout the field takes its digits as from any other paste.
TEST_F(DateEditPasteTest, APastedDateFillsTheFieldsOfTheLayout)
{
    // An enum rather than a widget, so that the input is asked for only after the row's layout has
    // been set.
    enum Target { intoYear, intoDay, intoHour };
    // Text that names no date of the layout leaves its digits in the target field, as many as fit.
    // 令和6年2月30日 has the digits 6230, and the day field keeps 62; 2024/13/01 leaves 2024 in the
    // year. Text that is understood fills the same inputs whichever field receives it, and parts
    // without an input are dropped, such as the 36 seconds of 14:25:36 in an hour and minute
    // layout.
    const struct
    {
        const char *name;
        TkzDateEditStyle style;
        // When off, a pasted era year is converted: 令和6年 fills the era box with 西暦 and the year
        // with 2024.
        bool gengo;
        Target into;
        const char16_t *text;
        // Hours are on the 12-hour clock: 14:25 gives 午後, 2 and 25, and noon gives 午後 and 0.
        const char16_t *inputs; // the eight texts, separated by "|"
        // A time layout reads its time on 30 December 1899, day zero of a TDateTime. Fields can be
        // filled and still be refused, as with 1872/12/31.
        std::optional<TDateTime> read; // nullopt: the read fails
    } rows[] = {
        {"Gregorian into the year", desYearMonthDay, true, intoYear, u"2024/05/03", u"令和|6|5|3|-|-|-|-", at(2024, 5, 3)},
        {"era name into the day", desYearMonthDay, true, intoDay, u"令和6年5月3日", u"令和|6|5|3|-|-|-|-", at(2024, 5, 3)},
        {"元年", desYearMonthDay, true, intoYear, u"令和元年5月1日", u"令和|1|5|1|-|-|-|-", at(2019, 5, 1)},
        {"letter", desYearMonthDay, true, intoYear, u"R06.05.03", u"令和|6|5|3|-|-|-|-", at(2024, 5, 3)},
        {"last day of 平成", desYearMonthDay, true, intoYear, u"H31/4/30", u"平成|31|4|30|-|-|-|-", at(2019, 4, 30)},
        {"last day of 昭和", desYearMonthDay, true, intoYear, u"S64.1.7", u"昭和|64|1|7|-|-|-|-", at(1989, 1, 7)},
        {"ligature, full width", desYearMonthDay, true, intoYear, u"㍻３１．４．３０", u"平成|31|4|30|-|-|-|-", at(2019, 4, 30)},
        {"a time the layout does not show", desYearMonthDay, true, intoYear, u"2024/05/03 10:20", u"令和|6|5|3|-|-|-|-", at(2024, 5, 3)},
        {"before 1873: spread, refused at the read", desYearMonthDay, true, intoYear, u"1872/12/31", u"西暦|1872|12|31|-|-|-|-", std::nullopt},
        {"Gengo off: 西暦", desYearMonthDay, false, intoYear, u"令和6年5月3日", u"西暦|2024|5|3|-|-|-|-", at(2024, 5, 3)},
        {"Gengo off, Gregorian", desYearMonthDay, false, intoDay, u"2024-05-03", u"西暦|2024|5|3|-|-|-|-", at(2024, 5, 3)},
        {"no year: its digits, a short year of today's era", desYearMonthDay, true, intoYear, u"5/3",
         u"令和|53|||-|-|-|-", std::nullopt},
        {"month 13", desYearMonthDay, true, intoYear, u"2024/13/01", u"|2024|||-|-|-|-", std::nullopt},
        {"30 February", desYearMonthDay, true, intoDay, u"令和6年2月30日", u"|||62|-|-|-|-", std::nullopt},
        {"two dates", desYearMonthDay, true, intoYear, u"2024/05/03 2024/05/04", u"|2024|||-|-|-|-", std::nullopt},
        {"a time alone", desYearMonthDay, true, intoYear, u"10:20", u"|1020|||-|-|-|-", std::nullopt},

        {"date and time, 午後", desYearMonthDayHM, true, intoYear, u"2024/5/3 午後2:25", u"令和|6|5|3|午後|2|25|-",
         at(2024, 5, 3, 14, 25)},
        {"seconds the layout does not show", desYearMonthDayHM, true, intoHour, u"R6.5.3 14:25:36",
         u"令和|6|5|3|午後|2|25|-", at(2024, 5, 3, 14, 25)},
        {"AM into the hour", desYearMonthDayHM, true, intoHour, u"２０２４／５／３　ＡＭ９：０５", u"令和|6|5|3|午前|9|5|-",
         at(2024, 5, 3, 9, 5)},
        {"a date alone keeps the empty time", desYearMonthDayHM, true, intoYear, u"2024/5/3", u"令和|6|5|3||||-",
         std::nullopt},
        {"Gengo off, with a time", desYearMonthDayHM, false, intoDay, u"令和6年5月3日 23時59分", u"西暦|2024|5|3|午後|11|59|-",
         at(2024, 5, 3, 23, 59)},
        {"a time alone is no date", desYearMonthDayHM, true, intoHour, u"14:25", u"|||||14||-", std::nullopt},

        {"time", desHourMinuteSecond, true, intoHour, u"14:25:36", u"-|-|-|-|午後|2|25|36", at(1899, 12, 30, 14, 25, 36)},
        {"時分 with 午前", desHourMinuteSecond, true, intoHour, u"午前10時5分", u"-|-|-|-|午前|10|5|0",
         at(1899, 12, 30, 10, 5)},
        {"12 PM", desHourMinuteSecond, false, intoHour, u"12:00 PM", u"-|-|-|-|午後|0|0|0", at(1899, 12, 30, 12)},
        {"a date is no time", desHourMinuteSecond, true, intoHour, u"2024/05/03 14:25", u"-|-|-|-||20||", std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        edit->SetEditStyle(row.style); // empties the control
        // The other layouts in the table have an hour, and their rows expect 午前 or 午後 in the box.
        edit->SetEditAmpm(row.style != desYearMonthDay);
        edit->SetEditEmpty();
        edit->SetGengo(row.gengo);
        QLineEdit *target = row.into == intoYear ? edit->YearEdit() : row.into == intoDay ? edit->DayEdit() : edit->HourEdit();
        pasteWithCtrlV(target, QString::fromUtf16(row.text));
        // Compared before the read, so that the row judges the paste alone.
        EXPECT_EQ(inputTexts(edit).join(u'|'), QString::fromUtf16(row.inputs));
        if (row.read) {
            // An exception from the read is reported as a failure of this row, and the remaining
            // rows still run.
            EXPECT_NO_THROW(EXPECT_EQ(edit->DateTime(), *row.read));
        } else {
            EXPECT_THROW(edit->DateTime(), EAbort);
        }
    }
}

TEST_F(DateEditPasteTest, EveryPasteWaySpreadsADate)
{
    const QString text = QStringLiteral("令和6年5月3日");
    const struct
    {
        const char *name;
        std::function<void(QLineEdit *)> paste;
    } ways[] = {
        {"Ctrl+V", [&](QLineEdit *f) { pasteWithCtrlV(f, text); }},
        {"Shift+Insert", [&](QLineEdit *f) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the context menu's Paste", [&](QLineEdit *f) {
             QApplication::clipboard()->setText(text);
             pasteFromContextMenu(f);
         }},
        {"a drop", [&](QLineEdit *f) {
             // The drop hands over its text directly, without going through the clipboard.
             const DropOutcome dropped = dropText(f, text);
             EXPECT_TRUE(dropped.accepted);
             EXPECT_EQ(dropped.action, Qt::CopyAction); // the source keeps its text
         }},
    };
    int editedSignals = 0;
    QObject::connect(edit, &TkzDateEdit::edited, edit, [&] { ++editedSignals; });
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        edit->SetEditEmpty();
        // Reset after the emptying, so that only signals of the paste are counted.
        editedSignals = 0;
        edit->MonthEdit()->setFocus();
        way.paste(edit->MonthEdit());
        EXPECT_EQ(inputTexts(edit).join(u'|'), u"令和|6|5|3|-|-|-|-");
        // Four inputs change, yet the paste is one edit and is told once.
        EXPECT_EQ(editedSignals, 1);
        EXPECT_EQ(edit->DateTime(), at(2024, 5, 3));
    }
}

// Only what the layout shows is filled: the hidden day keeps its 1, and hidden inputs that
// were never shown are not created for it.
TEST_F(DateEditPasteTest, APasteFillsOnlyWhatTheLayoutShows)
{
    edit->SetEditStyle(desYearMonth);
    pasteWithCtrlV(edit->YearEdit(), QStringLiteral("2024/05/03 10:20:30"));
    // Looked up with findChild because HourEdit() would itself create the field.
    EXPECT_EQ(edit->findChild<QLineEdit *>(QStringLiteral("hourEdit")), nullptr);
    EXPECT_EQ(edit->findChild<QComboBox *>(QStringLiteral("ampmCombo")), nullptr);
    // The 3 of the pasted date is dropped, so the month reads back as its first day, 1 May 2024.
    EXPECT_EQ(edit->DayEdit()->text(), u"1");
    EXPECT_EQ(edit->DateTime(), at(2024, 5, 1));

    // Now the era box is hidden, not merely set to 西暦. With nowhere to show 令和, the year has to be
    // written as 2024.
    edit->SetEditGengo(false);
    edit->SetEditStyle(desYearMonthDay);
    pasteWithCtrlV(edit->DayEdit(), QStringLiteral("令和6年5月3日"));
    EXPECT_EQ(inputTexts(edit).join(u'|'), u"-|2024|5|3|-|-|-|-");
}

// Two-digit years read back in the current century, or in that of the year last shown; a
// pasted year of another century is not spread, since the field cannot hold it.
TEST_F(DateEditPasteTest, APasteKeepsToTheTwoDigitYearsCentury)
{
    edit->SetGengo(false);
    edit->SetYeardigit(yddigit2);
    // The integer division cuts off the last two digits: 2024 gives 2000.
    const int century = QDate::currentDate().year() / 100 * 100;
    pasteWithCtrlV(edit->YearEdit(), QStringLiteral("%1/05/03").arg(century + 24));
    EXPECT_EQ(inputTexts(edit).join(u'|'), u"西暦|24|5|3|-|-|-|-");
    EXPECT_EQ(edit->DateTime(), at(century + 24, 5, 3));

    edit->SetEditEmpty();
    pasteWithCtrlV(edit->YearEdit(), QStringLiteral("%1/05/03").arg(century - 2));
    // With 2000 as the century the pasted year is 1998. Its digits go in as plain text, and the
    // two-digit field keeps the first two, 19.
    EXPECT_EQ(inputTexts(edit).join(u'|'), QStringLiteral("|%1|||-|-|-|-").arg(QString::number(century - 2).left(2)));

    edit->SetDateTime(at(century - 2, 1, 1)); // shown as two digits of the last century
    // The same date is accepted now: the control shows 1998 as 98, so a 98 in the year field
    // stands for 1998.
    pasteWithCtrlV(edit->DayEdit(), QStringLiteral("%1/05/03").arg(century - 2));
    EXPECT_EQ(edit->DateTime(), at(century - 2, 5, 3));
}

// A pasted date of an era's first year writes 元 into the year field when Gannen is on.
TEST_F(DateEditPasteTest, APastedFirstYearFollowsGannen)
{
    for (const bool gannen : {false, true}) {
        SCOPED_TRACE(gannen ? "Gannen on" : "Gannen off");
        edit->SetEditEmpty();
        edit->SetGannen(gannen);
        // The text is Gregorian and goes into the day field, so both the era and the spelling of
        // its year come from the control.
        pasteWithCtrlV(edit->DayEdit(), QStringLiteral("2019/05/01"));
        EXPECT_EQ(edit->GengoCombo()->currentText(), u"令和");
        EXPECT_EQ(edit->YearEdit()->text(), gannen ? u"元" : u"1");
        // 元 has to read back as year 1 just as the digit does.
        EXPECT_EQ(edit->DateTime(), at(2019, 5, 1));
    }
}
