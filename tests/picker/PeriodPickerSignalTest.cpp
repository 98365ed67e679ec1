#include "PeriodPickerFixture.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>

using namespace kz;

namespace {

class PeriodSignalTest : public PeriodPickerTest
{
protected:
    template <auto signal>
    void deleteOn()
    {
        QObject::connect(period, signal, period, [this] { delete period; });
    }
};

QList<QVariant> told(const QDate &start, const QDate &end)
{
    return {start, end};
}

} // namespace

// periodChanged tells each change of the committed period once, whichever write made it;
// a write that changes nothing, or is refused, tells nothing, and no write is an edit.
TEST_F(PeriodSignalTest, PeriodChangedTellsEachChangeOnce)
{
    QSignalSpy changed(period, &TkzDatePeriodPicker::periodChanged);
    QSignalSpy edited(period, &TkzDatePeriodPicker::edited);

    period->setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.takeFirst(), told(QDate(2025, 4, 1), QDate(2025, 4, 30)));
    period->setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
    period->setPeriod(QDate(2025, 4, 30), QDate(2025, 4, 1)); // refused
    EXPECT_EQ(changed.size(), 0);

    period->setEndDate(QDate(2025, 5, 6));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.takeFirst(), told(QDate(2025, 4, 1), QDate(2025, 5, 6)));

    period->setPeriod(QVariantList{QDate(2025, 6, 1), QDate(2025, 6, 2)});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.takeFirst(), told(QDate(2025, 6, 1), QDate(2025, 6, 2)));

    period->setEditStyle(desYearMonth); // the ends empty themselves: one change
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.takeFirst(), told(QDate(), QDate()));
    period->setPeriod(QDate(2025, 6, 1), QDate(2025, 6, 30));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.takeFirst(), told(QDate(2025, 6, 1), QDate(2025, 6, 30)));

    period->clear();
    period->clear();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.takeFirst(), told(QDate(), QDate()));
    EXPECT_EQ(edited.size(), 0);
}

// Typing in either end is an edit; what was typed is committed, and told, as the focus leaves
// that end. editingFinished comes only when the focus leaves the control as a whole.
TEST_F(PeriodSignalTest, TypingEditsAndLeavingTheControlFinishes)
{
    period->setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
    QSignalSpy changed(period, &TkzDatePeriodPicker::periodChanged);
    QSignalSpy edited(period, &TkzDatePeriodPicker::edited);
    QSignalSpy finished(period, &TkzDatePeriodPicker::editingFinished);

    type(start()->DayEdit(), QStringLiteral("5"));
    EXPECT_EQ(edited.size(), 1);
    EXPECT_EQ(changed.size(), 0);
    type(end()->DayEdit(), QStringLiteral("20")); // from the start to the end
    EXPECT_EQ(edited.size(), 3);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.takeFirst(), told(QDate(2025, 4, 5), QDate(2025, 4, 30)));
    EXPECT_EQ(finished.size(), 0);

    // The calendar button takes no focus: a press on it does not leave the control.
    QTest::mouseClick(period->calendarButton(), Qt::LeftButton);
    EXPECT_TRUE(end()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(finished.size(), 0);

    outside->setFocus();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.takeFirst(), told(QDate(2025, 4, 5), QDate(2025, 4, 20)));
    EXPECT_EQ(finished.size(), 1);

    // Back through the end to the start and out again: one more.
    end()->DayEdit()->setFocus();
    start()->YearEdit()->setFocus();
    EXPECT_EQ(finished.size(), 1);
    outside->setFocus();
    EXPECT_EQ(finished.size(), 2);
    EXPECT_TRUE(messages.empty());
}

// With ExitCheck the period is checked once as the focus leaves it, not as it moves from one
// end to the other; a check that takes the focus back finishes nothing.
TEST_F(PeriodSignalTest, ExitCheckRunsAsTheFocusLeavesTheWholeControl)
{
    period->setExitCheck(true);
    period->setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
    QSignalSpy finished(period, &TkzDatePeriodPicker::editingFinished);

    type(start()->MonthEdit(), QStringLiteral("5")); // after the end, for now
    type(end()->MonthEdit(), QStringLiteral("3"));
    EXPECT_TRUE(messages.empty());
    outside->setFocus();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], u"終了日は開始日以降の日付を入力してください．　　");
    EXPECT_TRUE(end()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(finished.size(), 0);

    type(end()->MonthEdit(), QStringLiteral("6"));
    outside->setFocus();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), outside);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(period->startDate(), QDate(2025, 5, 1));
    EXPECT_EQ(period->endDate(), QDate(2025, 6, 30));
}

// Without ExitCheck leaving a reversed period says nothing: the program checks when it wants.
TEST_F(PeriodSignalTest, WithoutExitCheckLeavingSaysNothing)
{
    period->setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
    QSignalSpy finished(period, &TkzDatePeriodPicker::editingFinished);
    type(start()->MonthEdit(), QStringLiteral("5"));
    outside->setFocus();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(period->validate(), TkzDateEditErrors(derPeriodOrder));
}

// Each end is a date edit the program may listen to and change itself: its own signals
// are its own, and a program's change of its layout places the control's parts again.
TEST_F(PeriodSignalTest, TheEndsAreDateEditsOfTheirOwn)
{
    QSignalSpy startChanged(start(), &TkzDateEdit::dateChanged);
    period->setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
    EXPECT_EQ(startChanged.size(), 1);
    const int wide = period->sizeHint().width();
    start()->setEditGengo(false);
    QApplication::processEvents(); // the layout request
    EXPECT_LT(period->sizeHint().width(), wide);
    EXPECT_GT(end()->x(), start()->geometry().right());
    EXPECT_LT(end()->geometry().right(), period->calendarButton()->x());
}

// Tab goes through the start's inputs to the end's and out of the control; Shift+Tab back.
TEST_F(PeriodSignalTest, TabWalksFromTheStartToTheEndAndOut)
{
    QSignalSpy finished(period, &TkzDatePeriodPicker::editingFinished);
    QWidget::setTabOrder(period, outside);
    start()->DayEdit()->setFocus();
    QTest::keyClick(start()->DayEdit(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), end()->GengoCombo());
    QTest::keyClick(end()->GengoCombo(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), start()->DayEdit());
    EXPECT_EQ(finished.size(), 0);
    end()->DayEdit()->setFocus();
    QTest::keyClick(end()->DayEdit(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), outside);
    EXPECT_EQ(finished.size(), 1);
}

// Leaving a date edit whose check fails for the period puts up one message box, not two:
// while the date edit takes the focus back, the period's exit check does not run.
TEST_F(PeriodSignalTest, ALeavingDateEditsMessageIsNotFollowedByThePeriods)
{
    auto *other = new TkzDateEdit(window.get());
    other->move(20, 240);
    other->show();
    other->setExitCheck(true);
    other->setCanEmpty(false);
    other->SetEditEmpty();
    other->YearEdit()->setFocus();
    period->setExitCheck(true); // its ends are empty and may not be
    start()->YearEdit()->setFocus();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], u"入力欄が全て空白です．　　");
    EXPECT_TRUE(other->isAncestorOf(QApplication::focusWidget()));
}

// A slot may delete the control on any of its signals, as the user types or leaves it: the
// ends then tell nothing more.
TEST_F(PeriodSignalTest, ASlotMayDeleteTheControlOnEachSignal)
{
    const std::vector<std::pair<const char *, void (PeriodSignalTest::*)()>> connections{
        {"edited", &PeriodSignalTest::deleteOn<&TkzDatePeriodPicker::edited>},
        {"periodChanged", &PeriodSignalTest::deleteOn<&TkzDatePeriodPicker::periodChanged>},
        {"editingFinished", &PeriodSignalTest::deleteOn<&TkzDatePeriodPicker::editingFinished>},
    };
    for (const auto &[signal, connect] : connections) {
        SCOPED_TRACE(signal);
        period = new TkzDatePeriodPicker(window.get());
        period->setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
        period->show();
        const QPointer<TkzDatePeriodPicker> alive(period);
        (this->*connect)();
        type(period->startEdit()->DayEdit(), QStringLiteral("5"));
        if (alive)
            outside->setFocus();
        EXPECT_TRUE(alive.isNull());
    }
}
