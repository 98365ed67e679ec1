// Ctrl+; writes today's date and Ctrl+: the time now into the inputs the layout shows, as
// one edit, from any input; read-only and disabled controls refuse them.
#include "DateEditFixture.h"

#include <QSignalSpy>

using namespace kz;

namespace {

// What a key press should change. None means that date and time both stay and that no edited
// signal comes.
enum class Part { Date, Time, None };

// The input is named by its object name, and the key goes to that input, so a row can press a date
// key while a time field has the focus.
struct ClockKeyRow
{
    const char *name;
    TkzDateEditStyle style;
    bool gengo, ampm;
    const char *input;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Part written;
};

constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
// With Shift held, both key codes stand for the time, as the rows for a US keyboard expect; the
// semicolon means the date only when Ctrl is held alone.
constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

} // namespace

class DateEditClockKeysTest : public DateEditTest
{
protected:
    // Fields that hold another date and time, so that what the key writes shows.
    void prepare(const ClockKeyRow &row)
    {
        // The style comes first because setting it empties the control. 西暦 is chosen so that 2001
        // is read as a Gregorian year, and with the AM/PM box on, 午前 keeps the hour 4 at four in
        // the morning.
        edit->SetEditStyle(row.style);
        edit->setEditAmpm(row.ampm);
        edit->setGengo(row.gengo);
        chooseEra(QStringLiteral("西暦"));
        setFields({u"2001", u"2", u"3", u"4", u"5", u"6"});
        if (row.ampm)
            edit->AmpmCombo()->setCurrentIndex(0);
    }

    void press(const ClockKeyRow &row)
    {
        QWidget *input = edit->findChild<QWidget *>(QLatin1String(row.input));
        input->setFocus();
        QTest::keyClick(input, row.key, row.modifiers);
    }
};

TEST_F(DateEditClockKeysTest, TheKeysWriteTodayOrTheTimeAsOneEdit)
{
    const ClockKeyRow rows[] = {
        {"Ctrl+; in the year", desYearMonthDay, false, false, "yearEdit", Qt::Key_Semicolon, ctrl, Part::Date},
        {"Ctrl+; in the era of today with Gengo", desYearMonthDay, true, false, "gengoCombo", Qt::Key_Semicolon, ctrl,
         Part::Date},
        {"Ctrl+; from a time field writes the date part", desYearMonthDayHMS, false, false, "minuteEdit",
         Qt::Key_Semicolon, ctrl, Part::Date},
        {"Ctrl+; in a year and month layout", desYearMonth, false, false, "monthEdit", Qt::Key_Semicolon, ctrl,
         Part::Date},
        {"Ctrl+; in a time layout writes nothing", desHourMinute, false, false, "hourEdit", Qt::Key_Semicolon, ctrl,
         Part::None},
        {"Ctrl+: on a Japanese keyboard", desHourMinuteSecond, false, false, "secondEdit", Qt::Key_Colon, ctrl,
         Part::Time},
        {"Ctrl+Shift+: on a US keyboard", desHourMinute, false, false, "hourEdit", Qt::Key_Colon, ctrlShift,
         Part::Time},
        {"Ctrl+Shift+; as a US keyboard may give it", desYearMonthDayHMS, false, false, "dayEdit", Qt::Key_Semicolon,
         ctrlShift, Part::Time},
        {"Ctrl+: with the AM/PM box", desYearMonthDayHM, false, true, "ampmCombo", Qt::Key_Colon, ctrl, Part::Time},
        {"Ctrl+: in a date layout writes nothing", desYearMonthDay, false, false, "dayEdit", Qt::Key_Colon, ctrl,
         Part::None},
        {"Alt+; is no clock key", desYearMonthDay, false, false, "dayEdit", Qt::Key_Semicolon, Qt::AltModifier,
         Part::None},
    };
    for (const ClockKeyRow &row : rows) {
        prepare(row);
        // Taken from the control and not written as constants, since the layout and the hidden
        // fields decide what these return.
        const QDate dateBefore = edit->date();
        const QTime timeBefore = edit->time();
        // Created after prepare, so that signals from filling the fields are not counted.
        QSignalSpy edited(edit, &TkzDateEdit::edited);
        // The fields hold whole seconds. Pressed at 10:20:30.700 the key writes 10:20:30, which
        // would lie before a start time that kept its milliseconds.
        const QTime clockBefore = QTime::currentTime().addMSecs(-QTime::currentTime().msec());
        press(row);
        const QTime clockAfter = QTime::currentTime();
        // One signal is due although the key fills several fields.
        EXPECT_EQ(edited.count(), row.written == Part::None ? 0 : 1) << row.name;
        if (row.written == Part::Date) {
            // In the year and month layout the day stays at the 3 that prepare put into the hidden
            // field, so in May 2024 the expected date is 3 May.
            const QDate today = QDate::currentDate();
            // A year and month layout keeps the day its hidden field holds.
            EXPECT_EQ(edit->date(), row.style == desYearMonth ? QDate(today.year(), today.month(), dateBefore.day()) : today)
                << row.name;
            EXPECT_EQ(edit->time(), timeBefore) << row.name;
        } else if (row.written == Part::Time) {
            // A layout without seconds keeps the hidden second field's text.
            const bool minutes = row.style == desHourMinute || row.style == desYearMonthDayHM;
            // The hidden second field still holds 6. A key pressed at 10:20:30 would read back as
            // 10:20:06, before the start, and one pressed at 10:20:02 as after the end, so the
            // seconds are cut from the written time and from the lower bound.
            const QTime written = minutes ? QTime(edit->time().hour(), edit->time().minute()) : edit->time();
            EXPECT_GE(written, minutes ? QTime(clockBefore.hour(), clockBefore.minute()) : clockBefore) << row.name;
            EXPECT_LE(written, clockAfter) << row.name;
            EXPECT_EQ(edit->date(), dateBefore) << row.name;
        } else {
            EXPECT_EQ(edit->date(), dateBefore) << row.name;
            EXPECT_EQ(edit->time(), timeBefore) << row.name;
        }
    }
}

TEST_F(DateEditClockKeysTest, ReadOnlyAndDisabledControlsRefuseThem)
{
    // prepare takes the layout and the two flags from this row; the keys come from the inner loop.
    const ClockKeyRow row{"", desYearMonthDayHMS, false, false, "yearEdit", Qt::Key_Semicolon, ctrl, Part::None};
    for (const bool readOnly : {true, false}) {
        prepare(row);
        QSignalSpy edited(edit, &TkzDateEdit::edited);
        QWidget *input = edit->YearEdit();
        input->setFocus();
        if (readOnly)
            edit->SetReadOnly(true);
        else
            edit->setEnabled(false);
        for (const auto &[key, modifiers] : {std::pair(Qt::Key_Semicolon, ctrl), std::pair(Qt::Key_Colon, ctrl)}) {
            // sendEvent hands the key straight to the input, whichever widget has the focus after
            // the control is disabled.
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QApplication::sendEvent(input, &press);
        }
        EXPECT_EQ(edited.count(), 0) << readOnly;
        // The year would show that Ctrl+; got through, the hour that Ctrl+: did.
        EXPECT_EQ(edit->YearEdit()->text(), u"2001") << readOnly;
        EXPECT_EQ(edit->HourEdit()->text(), u"4") << readOnly;
        // Both states are reset, whichever was set, because the next pass fills the same control
        // again.
        edit->SetReadOnly(false);
        edit->setEnabled(true);
    }
}
