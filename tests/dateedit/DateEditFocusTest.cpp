// Focus into, through and out of the control: the tab order, the focus colour, the enter and
// exit events and the exit check.
#include "DateEditFixture.h"

#include <kzDateEdit/dateedit/kzDateEditLabel.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace kz;

namespace {

QColor background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Base);
}

} // namespace

// A window of: a button, the date edit, another button.
class DateEditFocusTest : public DateEditTest
{
protected:
    void SetUp() override
    {
        DateEditTest::SetUp();
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(button);
        layout->addWidget(edit);
        after = new QPushButton(QStringLiteral("next"), window.get());
        layout->addWidget(after);
        QWidget::setTabOrder(button, edit->GengoCombo());
        QWidget::setTabOrder(edit->SecondLabel(), after);
        settle();
    }

    QPushButton *after = nullptr;
};

TEST_F(DateEditFocusTest, TabLeavesTheControlAtItsEnds)
{
    button->setFocus();
    const QWidget *forward[] = {edit->GengoCombo(), edit->YearEdit(), edit->MonthEdit(), edit->DayEdit(), after};
    for (const QWidget *next : forward) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), next) << (focused() ? focused()->objectName().toStdString() : "none");
    }
    const QWidget *backward[] = {edit->DayEdit(), edit->MonthEdit(), edit->YearEdit(), edit->GengoCombo(), button};
    for (const QWidget *previous : backward) {
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), previous) << (focused() ? focused()->objectName().toStdString() : "none");
    }
}

TEST_F(DateEditFocusTest, FocusColourAndAutoSelect)
{
    edit->YearEdit()->setText(QStringLiteral("2024"));
    edit->YearEdit()->setFocus();
    EXPECT_EQ(background(edit->YearEdit()), ToQColor(clAqua));
    EXPECT_EQ(edit->YearEdit()->selectedText(), u"2024");
    EXPECT_TRUE(edit->Focused());
    edit->MonthEdit()->setFocus();
    EXPECT_EQ(background(edit->YearEdit()), ToQColor(clWhite));
    EXPECT_EQ(background(edit->MonthEdit()), ToQColor(clAqua));

    edit->SetAutoSelect(false);
    edit->YearEdit()->setFocus();
    EXPECT_EQ(edit->YearEdit()->selectedText(), u"");
    EXPECT_EQ(edit->YearEdit()->cursorPosition(), 0);
}

// Qt gives the focus to the list of an open combo box; the box is still the one being edited.
TEST_F(DateEditFocusTest, AComboBoxKeepsTheFocusColourWhileItsListIsOpen)
{
    edit->SetEditStyle(desYearMonthDayHMS);
    edit->SetEditAmpm(true);
    for (QComboBox *combo : {edit->GengoCombo(), edit->AmpmCombo()}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_TRUE(combo->view()->isVisible());
        EXPECT_EQ(background(combo), ToQColor(clAqua));
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        EXPECT_FALSE(combo->view()->isVisible());
        EXPECT_EQ(background(combo), ToQColor(clAqua));
        after->setFocus();
        EXPECT_EQ(background(combo), ToQColor(clWhite));
    }
}

TEST_F(DateEditFocusTest, WithoutTabStopTheFieldsJoinTheTabOrderOnlyWhileFocused)
{
    edit->SetTabStop(false);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_EQ(focused(), after);

    QTest::mouseClick(edit->MonthEdit(), Qt::LeftButton);
    EXPECT_EQ(focused(), edit->MonthEdit());
    QTest::keyClick(edit->MonthEdit(), Qt::Key_Tab);
    EXPECT_EQ(focused(), edit->DayEdit());
    QTest::keyClick(edit->DayEdit(), Qt::Key_Tab);
    EXPECT_EQ(focused(), after);
    EXPECT_EQ(edit->YearEdit()->focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(edit->Focused());
}

// The first input is the control's focus proxy, and Qt hands a policy set on a widget to its
// proxy: the input keeps its own, so that a click focuses it and TabStop holds for it too.
TEST_F(DateEditFocusTest, TheFirstInputKeepsItsOwnFocusPolicy)
{
    for (const bool tabStop : {true, false}) {
        SCOPED_TRACE(tabStop);
        edit->SetTabStop(tabStop);
        edit->SetEditGengo(false); // the year field becomes the first input
        ASSERT_EQ(edit->focusProxy(), edit->YearEdit());
        EXPECT_EQ(edit->YearEdit()->focusPolicy(), tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        button->setFocus();
        QTest::mouseClick(edit->YearEdit(), Qt::LeftButton);
        EXPECT_EQ(focused(), edit->YearEdit());
        button->setFocus();
        edit->SetEditGengo(true);
    }
}

TEST_F(DateEditFocusTest, FocusOnTheControlGoesToItsFirstUsableField)
{
    edit->setFocus();
    EXPECT_EQ(focused(), edit->GengoCombo());
    edit->SetEditGengo(false);
    button->setFocus();
    edit->setFocus();
    EXPECT_EQ(focused(), edit->YearEdit());
}

TEST_F(DateEditFocusTest, EnterAndExitOfTheWholeControl)
{
    int enters = 0, exits = 0;
    edit->OnEnter = [&](QObject *sender) { enters += sender == edit; };
    edit->OnExit = [&](QObject *sender) { exits += sender == edit; };
    button->setFocus();
    edit->YearEdit()->setFocus();
    edit->MonthEdit()->setFocus();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    after->setFocus();
    EXPECT_EQ(exits, 1);
}

TEST_F(DateEditFocusTest, ExitCheckReportsTheErrorAndTakesTheFocusBack)
{
    edit->SetExitCheck(true);
    edit->YearEdit()->setFocus();
    setFields({u"2024", u"4", u"31"});
    chooseEra(QStringLiteral("西暦"));
    messages.clear();
    after->setFocus();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"日付に変換できない値です.　　　");
    EXPECT_EQ(focused(), edit->YearEdit());
    EXPECT_EQ(edit->ErrorKinds(), derDateError);
}

// Disabling takes the focus from the field: the user has left the control, once, and no exit
// check runs for it then or later.
TEST_F(DateEditFocusTest, DisablingTheFocusedControlLeavesItWithoutAnExitCheck)
{
    int exits = 0;
    edit->OnExit = [&](QObject *) { ++exits; };
    edit->SetExitCheck(true);
    edit->SetTabStop(false);
    edit->DayEdit()->setFocus();
    setFields({u"2024", u"2", u"30"});
    chooseEra(QStringLiteral("西暦"));
    messages.clear();
    edit->setEnabled(false);
    EXPECT_FALSE(edit->Focused());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(edit->YearEdit()->focusPolicy(), Qt::ClickFocus);
    button->setFocus();
    after->setFocus();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
}

TEST_F(DateEditFocusTest, LeavingOneInvalidControlForAnotherShowsOneMessage)
{
    auto *other = new TkzDateEdit(window.get());
    other->SetParent(window.get());
    window->layout()->addWidget(other);
    for (TkzDateEdit *each : {edit, other}) {
        each->SetExitCheck(true);
        each->YearEdit()->setText(QStringLiteral("2024"));
        each->MonthEdit()->setText(QStringLiteral("2"));
        each->DayEdit()->setText(QStringLiteral("30"));
        each->GengoCombo()->setCurrentIndex(0);
    }
    settle();
    other->YearEdit()->setFocus();
    messages.clear();
    edit->DayEdit()->setFocus(); // enters edit, leaves other, whose error takes the focus back
    settle();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(focused(), other->YearEdit());
    EXPECT_FALSE(edit->Focused());
}

// Without an exit check, leaving the control tells what its fields form, silently and with the
// fields as typed; fields that form no date tell nothing and show nothing.
TEST_F(DateEditFocusTest, LeavingTellsTheTypedValueWithoutAnExitCheck)
{
    edit->SetEditStyle(desYearMonthDayHMS);
    QSignalSpy dateTimes(edit, &TkzDateEdit::dateTimeChanged), dates(edit, &TkzDateEdit::dateChanged),
        times(edit, &TkzDateEdit::timeChanged);
    const auto leave = [&] {
        after->setFocus();
        settle();
    };
    edit->YearEdit()->setFocus();
    chooseEra(QStringLiteral("西暦"));
    setFields({u"2024", u"5", u"3", u"10", u"20", u"30"});
    EXPECT_EQ(dateTimes.count(), 0); // typing tells nothing
    messages.clear();
    leave();
    ASSERT_EQ(dateTimes.count(), 1);
    EXPECT_EQ(dateTimes.takeFirst()[0].toDateTime(), QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30)));
    ASSERT_EQ(dates.count(), 1);
    EXPECT_EQ(dates.takeFirst()[0].toDate(), QDate(2024, 5, 3));
    ASSERT_EQ(times.count(), 1);
    EXPECT_EQ(times.takeFirst()[0].toTime(), QTime(10, 20, 30));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"西暦"); // not rewritten: the display would show 令和
    EXPECT_EQ(edit->YearEdit()->text(), u"2024");

    // Entering and leaving again tells nothing new; a changed time tells the time alone.
    edit->HourEdit()->setFocus();
    leave();
    EXPECT_EQ(dateTimes.count(), 0);
    edit->HourEdit()->setFocus();
    edit->HourEdit()->setText(QStringLiteral("11"));
    leave();
    EXPECT_EQ(dateTimes.count(), 1);
    EXPECT_EQ(dates.count(), 0);
    EXPECT_EQ(times.count(), 1);
    dateTimes.clear();
    times.clear();

    // Fields that form no date: nothing told, nothing shown, the fields as typed.
    edit->DayEdit()->setFocus();
    edit->DayEdit()->setText(QStringLiteral("32"));
    leave();
    EXPECT_EQ(dateTimes.count() + dates.count() + times.count(), 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
    EXPECT_EQ(edit->DayEdit()->text(), u"32");

    // Fields emptied, where an empty value is allowed, tell the empty value.
    edit->YearEdit()->setFocus();
    edit->GengoCombo()->setCurrentIndex(-1);
    setFields({u"", u"", u"", u"", u"", u""});
    leave();
    ASSERT_EQ(dateTimes.count(), 1);
    EXPECT_FALSE(dateTimes.takeFirst()[0].toDateTime().isValid());
    EXPECT_EQ(dates.count(), 1);
}

// With an exit check the check commits, shows and tells the value, once.
TEST_F(DateEditFocusTest, WithAnExitCheckLeavingTellsTheValueOnce)
{
    edit->SetEditStyle(desYearMonthDayHMS);
    edit->SetExitCheck(true);
    QSignalSpy dateTimes(edit, &TkzDateEdit::dateTimeChanged);
    edit->YearEdit()->setFocus();
    chooseEra(QStringLiteral("西暦"));
    setFields({u"2024", u"5", u"3", u"10", u"20", u"30"});
    after->setFocus();
    settle();
    ASSERT_EQ(dateTimes.count(), 1);
    EXPECT_EQ(dateTimes[0][0].toDateTime(), QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30)));
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"令和");
}
