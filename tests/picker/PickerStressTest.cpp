/*
 * Drives a date picker with hostile input in two ways, one exhaustive and one random. The first
 * test pastes each hostile text into each of six fields in turn; the second mixes keys, clicks,
 * pastes and direct writes for 3000 steps. In both, reading the value must end either in a date or
 * in EAbort with the error kinds set. Nothing is reset between inputs, so each one meets whatever
 * state the earlier ones left.
 */
#include "PickerFixture.h"

#include "kzEscapedExceptions.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <limits>
#include <random>

using namespace kz;

using PickerStressTest = PickerTest;

namespace {

// Texts people and other programs paste.
const QString hostileTexts[] = {
    QStringLiteral("２０２４"), QString(10000, u'1'), QStringLiteral("\x01\x02\t\r\n7"), QStringLiteral("令和6年5月"),
    QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("１２abc３"), QStringLiteral("😀12"),
    QStringLiteral("  2024/05/03  "), QString(),
};

} // namespace

// Pasted text is held to the field's length and checked like typed text.
TEST_F(PickerStressTest, PastedTextIsHeldToTheFieldLengthAndChecked)
{
    picker->SetEditStyle(desYearMonthDayHMS);
    picker->SetDisplayError(false);
    QLineEdit *fields[] = {picker->YearEdit(), picker->MonthEdit(),  picker->DayEdit(),
                           picker->HourEdit(), picker->MinuteEdit(), picker->SecondEdit()};
    for (const QString &text : hostileTexts) {
        for (QLineEdit *field : fields) {
            field->setFocus();
            // Selecting everything lets the paste replace the old content; a field already full
            // would otherwise have no room for it.
            field->selectAll();
            QApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            EXPECT_LE(field->text().size(), field->maxLength()) << text.left(20).toStdString();
            try {
                const TDateTime value = picker->DateTime();
                quint16 y, m, d;
                DecodeDate(value, y, m, d);
                // An emptied edit reads as the day before BaseDate(), so it is accepted apart from
                // the year limits below.
                const bool emptied = value == picker->BaseDate() - 1 && picker->IsEmpty();
                EXPECT_TRUE(emptied || (y >= 1873 && y <= 2087)) << text.left(20).toStdString();
            } catch (const EAbort &) {
                EXPECT_NE(picker->ErrorKinds(), TkzDateEditErrors());
            }
        }
    }
    // Gives the length check above its meaning: with Qt's default limit of 32767, even the text of
    // 10000 ones would pass it.
    EXPECT_EQ(fields[0]->maxLength(), 4);
}

// Thousands of random keys, clicks, pastes and writes on a picker, with the pop-up opening
// and closing and the value read in between.
TEST_F(PickerStressTest, RandomUseNeverBreaksThePicker)
{
    // The fixed seed makes a failing walk repeatable. Every choice draws from this one generator,
    // so adding or removing a draw changes all the steps after it.
    std::mt19937 random(20261221);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    picker->SetEditStyle(desYearMonthDayHMS);
    picker->SetEditAmpm(true);
    // The count is compared with its value at the end, so exceptions counted before this test do
    // not matter.
    const int escapedBefore = EscapedExceptions();
    const Qt::Key keys[] = {Qt::Key_0,      Qt::Key_1,     Qt::Key_5,    Qt::Key_9,      Qt::Key_A,
                            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down,
                            Qt::Key_Up,     Qt::Key_Left,  Qt::Key_Right, Qt::Key_Escape, Qt::Key_Space};
    const TDateTime values[] = {EncodeDate(2024, 2, 29) + 0.5, EncodeDate(1873, 1, 1), EncodeDate(9999, 12, 31),
                                std::numeric_limits<double>::quiet_NaN(), 1e300, -1.25, 0.75};
    QWidget *inputs[] = {picker->GengoCombo(), picker->YearEdit(), picker->MonthEdit(), picker->DayEdit(),
                         picker->AmpmCombo(),  picker->HourEdit(), picker->MinuteEdit(), picker->SecondEdit()};

    int stepsOpen = 0;
    for (int step = 0; step < 3000; ++step) {
        QWidget *input = inputs[below(8)];
        const bool open = popup() && popup()->isVisible();
        stepsOpen += open;
        // While the pop-up is closed only 0 to 6 are drawn, so the default branch never touches a
        // grid that is not shown. While it is open, 7 and 8 also come up, giving about 2 steps in
        // 9 to the pop-up itself.
        switch (below(open ? 9 : 7)) {
        case 0:
        case 1:
            input->setFocus();
            QTest::keyClick(input, keys[below(std::size(keys))], below(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 2:
            QTest::mouseClick(input, Qt::LeftButton);
            break;
        case 3:
            if (auto *field = qobject_cast<QLineEdit *>(input)) {
                QApplication::clipboard()->setText(hostileTexts[below(std::size(hostileTexts))]);
                field->setFocus();
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                // Gives -1, 0 or 1; -1 leaves the combo box with no selection.
                static_cast<QComboBox *>(input)->setCurrentIndex(below(3) - 1);
            }
            break;
        case 4:
            // Cuts the text to 0 to 5 UTF-16 units, which can split a surrogate pair: the emoji
            // text cut to 1 keeps half a character. A combo box drawn here makes the step do
            // nothing.
            if (auto *field = qobject_cast<QLineEdit *>(input))
                field->setText(hostileTexts[below(std::size(hostileTexts))].left(below(6)));
            break;
        case 5:
            press(below(2) == 0 ? Qt::LeftButton : Qt::RightButton);
            break;
        case 6:
            try {
                if (below(2) == 0)
                    picker->SetDateTime(values[below(std::size(values))]);
                else
                    picker->DateTime();
            } catch (const EAbort &) {
                EXPECT_NE(picker->ErrorKinds(), TkzDateEditErrors());
            }
            break;
        default: // the pop-up is open: its grid and buttons
            if (below(2) == 0) {
                QTest::keyClick(grid(), keys[below(std::size(keys))]);
            } else {
                const char *buttons[] = {"prevYearButton", "prevMonthButton", "todayButton", "nextMonthButton",
                                         "nextYearButton"};
                QTest::mouseClick(navButton(buttons[below(5)]), Qt::LeftButton);
            }
            break;
        }
        // Lets posted events run before the next step reads whether the pop-up is open.
        QApplication::processEvents();
    }
    EXPECT_EQ(EscapedExceptions(), escapedBefore);
    EXPECT_GT(stepsOpen, 100); // the walk used the pop-up too

    // Whatever the walk left: a value that reads back as the fields show it.
    if (popup())
        popup()->hide();
    picker->SetDateTime(EncodeDate(2024, 5, 3) + EncodeTime(14, 25, 36, 0));
    picker->SetDisplayError(false);
    try {
        const TDateTime value = picker->DateTime();
        EXPECT_EQ(picker->DateTime(), value);
        quint16 y, m, d;
        DecodeDate(value, y, m, d);
        // The fields show no leading zero: May is 5, not 05.
        EXPECT_EQ(picker->MonthEdit()->text(), QString::number(m));
        EXPECT_EQ(picker->DayEdit()->text(), QString::number(d));
    } catch (const EAbort &) {
        // The fields hold what the walk typed last; the value written must still be held.
        const QString day = picker->DayEdit()->text();
        picker->SetDateTime(EncodeDate(2024, 5, 3) + EncodeTime(14, 25, 36, 0));
        // Writing the same value a second time must leave the day text as it was.
        EXPECT_EQ(picker->DayEdit()->text(), day);
    }
}
