// The period picker with its pop-up: what opens it, what it is fed, and how a choice
// reaches the ends.
#include "DayCells.h"
#include "PeriodPickerFixture.h"

#include <kzDateEdit/picker/kzDateEditCalendar.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QToolButton>

using namespace kz;

namespace {

class PeriodPickerPopupTest : public PeriodPickerTest
{
protected:
    void SetUp() override
    {
        PeriodPickerTest::SetUp();
        period->setGengo(false);
        period->setDateRange(QDate(2024, 1, 1), QDate(2025, 12, 31));
    }

    QWidget *popup() const { return period->findChild<QWidget *>(QStringLiteral("periodForm")); }
    bool popupShown() const { return popup() && popup()->isVisible(); }
    TkzDateEditCalendar *pane(int index) const
    {
        return popup()->findChild<TkzDateEditCalendar *>(index == 0 ? QStringLiteral("firstPane")
                                                                     : QStringLiteral("secondPane"));
    }
    TkzDateEditCalendar *paneOf(QDate date) const
    {
        for (int i = 0; i < 2; ++i) {
            if (pane(i)->Year() == date.year() && pane(i)->Month() == date.month())
                return pane(i);
        }
        return nullptr;
    }
    void clickDay(QDate date)
    {
        TkzDateEditCalendar *grid = paneOf(date);
        ASSERT_NE(grid, nullptr) << date.toString(Qt::ISODate).toStdString();
        QTest::mouseClick(grid, Qt::LeftButton, {}, cellOf(grid, date).center());
    }
    bool enabled(QDate date) const
    {
        TkzDateEditCalendar *grid = paneOf(date);
        return grid && !accessibleCellOf(grid, date)->state().disabled;
    }
    void pressButton()
    {
        QTest::mouseClick(period->calendarButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
};

} // namespace

// The button opens the pop-up on the period; two clicks write both ends as one change, told
// once and edited once, and the pop-up closes.
TEST_F(PeriodPickerPopupTest, TwoClicksWriteThePeriodAsOneChange)
{
    period->setPeriod(QDate(2025, 5, 10), QDate(2025, 5, 20));
    QSignalSpy changed(period, &TkzDatePeriodPicker::periodChanged);
    QSignalSpy edited(period, &TkzDatePeriodPicker::edited);
    QSignalSpy finished(period, &TkzDatePeriodPicker::editingFinished);
    start()->DayEdit()->setFocus();

    pressButton();
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(pane(0)->Month(), 5);
    EXPECT_EQ(pane(1)->Month(), 6);
    clickDay(QDate(2025, 5, 12));
    clickDay(QDate(2025, 6, 3));

    EXPECT_FALSE(popupShown());
    EXPECT_EQ(period->startDate(), QDate(2025, 5, 12));
    EXPECT_EQ(period->endDate(), QDate(2025, 6, 3));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0), (QList<QVariant>{QDate(2025, 5, 12), QDate(2025, 6, 3)}));
    EXPECT_EQ(edited.size(), 1);
    EXPECT_EQ(finished.size(), 0) << "the pop-up is part of the control";
    // The window takes the activation back, and the field its focus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == start()->DayEdit(); }, 1000));

    // The same period chosen again changes nothing, though it is an edit.
    pressButton();
    clickDay(QDate(2025, 5, 12));
    clickDay(QDate(2025, 6, 3));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(edited.size(), 2);
}

// Esc closes the pop-up without a change, and the focus goes back to the end it was in; a
// pop-up that lost the activation to another window leaves it there.
TEST_F(PeriodPickerPopupTest, EscClosesWithoutAChangeAndTheFocusReturns)
{
    period->setPeriod(QDate(2025, 5, 10), QDate(2025, 5, 20));
    QSignalSpy changed(period, &TkzDatePeriodPicker::periodChanged);
    end()->MonthEdit()->setFocus();
    QTest::keyClick(end()->MonthEdit(), Qt::Key_F4);
    ASSERT_TRUE(popupShown());
    clickDay(QDate(2025, 5, 12));
    QTest::keyClick(pane(0), Qt::Key_Escape);
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == end()->MonthEdit(); }, 1000));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(period->startDate(), QDate(2025, 5, 10));

    QTest::keyClick(end()->MonthEdit(), Qt::Key_F4);
    ASSERT_TRUE(popupShown());
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popupShown(); }, 1000));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &other);
}

// A press on the button of an open pop-up closes it, without a change.
TEST_F(PeriodPickerPopupTest, TheButtonClosesAnOpenPopup)
{
    pressButton();
    ASSERT_TRUE(popupShown());
    pressButton();
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(period->startDate().isValid());
}

// F4 and Alt+Down in a numeric field of either end drop the pop-up down; the era box keeps
// them for its own list.
TEST_F(PeriodPickerPopupTest, DropDownKeysInAFieldOpenThePopup)
{
    const struct
    {
        QWidget *(*input)(TkzDatePeriodPicker *);
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } rows[] = {
        {[](TkzDatePeriodPicker *p) -> QWidget * { return p->startEdit()->DayEdit(); }, Qt::Key_F4, Qt::NoModifier, true},
        {[](TkzDatePeriodPicker *p) -> QWidget * { return p->endEdit()->YearEdit(); }, Qt::Key_Down, Qt::AltModifier, true},
        {[](TkzDatePeriodPicker *p) -> QWidget * { return p->endEdit()->MonthEdit(); }, Qt::Key_Down, Qt::NoModifier, false},
        {[](TkzDatePeriodPicker *p) -> QWidget * { return p->startEdit()->GengoCombo(); }, Qt::Key_F4, Qt::NoModifier, false},
    };
    for (const auto &row : rows) {
        if (popup())
            popup()->hide();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QWidget *input = row.input(period);
        input->setFocus();
        QTest::keyClick(input, row.key, row.modifiers);
        EXPECT_EQ(popupShown(), row.opens) << input->objectName().toStdString() << " " << row.key;
        if (auto *combo = qobject_cast<QComboBox *>(input))
            combo->hidePopup();
    }
}

// The pop-up is fed with the control's settings: the range and the longest period disable
// days, and the first column is the week's start.
TEST_F(PeriodPickerPopupTest, ThePopupTakesTheSettings)
{
    period->setMaximumSpan(10);
    period->setDateRange(QDate(2025, 5, 5), QDate(2025, 12, 31));
    period->setPeriod(QDate(2025, 5, 10), QDate(2025, 5, 12));
    pressButton();
    ASSERT_TRUE(popupShown());
    EXPECT_FALSE(enabled(QDate(2025, 5, 4)));
    EXPECT_TRUE(enabled(QDate(2025, 5, 5)));
    clickDay(QDate(2025, 5, 10));
    EXPECT_TRUE(enabled(QDate(2025, 5, 19)));
    EXPECT_FALSE(enabled(QDate(2025, 5, 20))) << "an eleventh day";

    // A change while it is open shows at once.
    period->setMaximumSpan(0);
    EXPECT_TRUE(enabled(QDate(2025, 6, 20)));
}

// The pop-up takes only the settings that changed since it was last open: those changed
// while it was closed show at the next opening, the presets' periods too. (The days are
// found in weeks from Sunday, so the week's start changes last.)
TEST_F(PeriodPickerPopupTest, SettingsChangedWhileClosedShowAtTheNextOpening)
{
    const auto reopen = [this] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_FALSE(popupShown());
        pressButton();
        ASSERT_TRUE(popupShown());
    };
    period->setPeriod(QDate(2025, 5, 10), QDate(2025, 5, 12));
    pressButton();
    ASSERT_TRUE(popupShown());

    period->setDateRange(QDate(2025, 5, 5), QDate(2025, 12, 31));
    period->setMaximumSpan(10);
    period->setFiscalYearStartMonth(1);
    reopen();
    EXPECT_FALSE(enabled(QDate(2025, 5, 4)));
    EXPECT_TRUE(enabled(QDate(2025, 5, 5)));
    QToolButton *fiscalYear = nullptr;
    for (QToolButton *button : popup()->findChildren<QToolButton *>()) {
        if (button->text() == QStringLiteral("今年度"))
            fiscalYear = button;
    }
    ASSERT_NE(fiscalYear, nullptr);
    const int year = QDate::currentDate().year();
    EXPECT_EQ(fiscalYear->toolTip(), QStringLiteral("%1/01/01〜%1/12/31").arg(year));
    clickDay(QDate(2025, 5, 10));
    EXPECT_TRUE(enabled(QDate(2025, 5, 19)));
    EXPECT_FALSE(enabled(QDate(2025, 5, 20))) << "an eleventh day";

    period->setMaximumSpan(0);
    period->setStartOfWeek(1);
    reopen();
    EXPECT_EQ(pane(0)->StartOfWeek(), 1);
    EXPECT_EQ(pane(1)->StartOfWeek(), 1);
}

// In a layout of months the pop-up shows months, and a choice is whole months.
TEST_F(PeriodPickerPopupTest, MonthLayoutChoosesWholeMonths)
{
    period->setEditStyle(desYearMonth);
    period->setPeriod(QDate(2025, 2, 1), QDate(2025, 3, 1));
    pressButton();
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(pane(0), nullptr) << "no day panes";
    QWidget *months = popup()->findChild<QWidget *>(QStringLiteral("firstPane"));
    ASSERT_NE(months, nullptr);
    // Enter on the month the keyboard is on, February, twice: that one whole month.
    QTest::keyClick(months, Qt::Key_Return);
    QTest::keyClick(months, Qt::Key_Return);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(period->startDate(), QDate(2025, 2, 1));
    EXPECT_EQ(period->endDate(), QDate(2025, 2, 28));
    EXPECT_EQ(end()->Month(), 2);
    EXPECT_EQ(period->days(), 28);
}

// Hidden or disabled, the control takes its pop-up along.
TEST_F(PeriodPickerPopupTest, HiddenOrDisabledClosesThePopup)
{
    pressButton();
    ASSERT_TRUE(popupShown());
    period->setEnabled(false);
    EXPECT_FALSE(popupShown());
    period->setEnabled(true);
    pressButton();
    ASSERT_TRUE(popupShown());
    period->hide();
    EXPECT_FALSE(popupShown());
}
