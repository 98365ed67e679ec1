// The pop-up of a picker with a date range: the days and buttons it leaves out, how they look,
// and a range changed while it is open.
#include "PickerFixture.h"

#include "kzContrast.h"

#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QLineEdit>
#include <QSignalSpy>


using namespace kz;

namespace {

// May 2024 begins on a Wednesday: with weeks from Sunday, day d stands in column (d + 2) % 7
// of row (d + 2) / 7 + 1.
QRect cellOfMay2024(const QWidget *grid, int day)
{
    const int w = (grid->width() - 6) / 7, h = (grid->height() - 6) / 7;
    return QRect((day + 2) % 7 * (w + 1), ((day + 2) / 7 + 1) * (h + 1), w, h);
}

// Each channel within a few steps: the full-coverage pixels of a glyph.
bool closeTo(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

} // namespace

class PickerRangeTest : public PickerTest
{
protected:
    struct Buttons
    {
        bool prevYear, prevMonth, today, nextMonth, nextYear;
    };

    Buttons enabledButtons() const
    {
        return {navButton("prevYearButton")->isEnabled(), navButton("prevMonthButton")->isEnabled(),
                navButton("todayButton")->isEnabled(), navButton("nextMonthButton")->isEnabled(),
                navButton("nextYearButton")->isEnabled()};
    }

    void clickDay(int day) { QTest::mouseClick(grid(), Qt::LeftButton, {}, cellOfMay2024(grid(), day).center()); }
};

TEST_F(PickerRangeTest, ADayOutsideTheRangeIsNotChosen)
{
    picker->setDateRange(QDate(2024, 5, 10), QDate(2024, 5, 20));
    openOn(EncodeDate(2024, 5, 12));
    QSignalSpy chosen(picker, &TkzDateEditPicker::dayChosen);
    QSignalSpy changes(picker, &TkzDateEdit::dateTimeChanged);

    clickDay(9);
    clickDay(21);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(grid()->Day(), 12);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_TRUE(closeUps.empty());

    clickDay(10); // the limit itself
    EXPECT_FALSE(popup()->isVisible());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(picker->date(), QDate(2024, 5, 10));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PickerRangeTest, TheArrowKeysStopAtTheLimitAndEnterChoosesIt)
{
    picker->setDateRange(QDate(2024, 5, 10), QDate(2024, 5, 20));
    openOn(EncodeDate(2024, 5, 12));
    QTest::keyClick(grid(), Qt::Key_Up); // the 5th is outside
    EXPECT_EQ(grid()->Day(), 10);
    QTest::keyClick(grid(), Qt::Key_Left);
    EXPECT_EQ(grid()->Day(), 10);
    EXPECT_EQ(picker->date(), QDate(2024, 5, 10));
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Down); // the 24th is outside
    EXPECT_EQ(grid()->Day(), 20);
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(picker->date(), QDate(2024, 5, 20));
    EXPECT_TRUE(messages.empty());
}

// A step is offered while the month it leads to has a day in the range, and lands on the
// nearest day inside.
TEST_F(PickerRangeTest, TheStepsThatWouldLeaveTheRangeAreDisabled)
{
    picker->setDateRange(QDate(2022, 6, 15), QDate(2024, 2, 10));
    const struct
    {
        const char *name;
        QDate shown;
        bool prevYear, prevMonth, nextMonth, nextYear;
    } rows[] = {
        {"a year after the first month", QDate(2023, 6, 10), true, true, true, false},
        {"the first month", QDate(2022, 6, 20), false, false, true, true},
        {"the last month", QDate(2024, 2, 5), true, true, false, false},
        {"a year before the last month", QDate(2023, 2, 20), false, true, true, true},
        {"a year and a month after the first month", QDate(2023, 5, 1), false, true, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        openOn(FromQDateTime(QDateTime(row.shown, QTime(0, 0))));
        const Buttons enabled = enabledButtons();
        EXPECT_EQ(enabled.prevYear, row.prevYear);
        EXPECT_EQ(enabled.prevMonth, row.prevMonth);
        EXPECT_EQ(enabled.nextMonth, row.nextMonth);
        EXPECT_EQ(enabled.nextYear, row.nextYear);
        press();
    }

    openOn(EncodeDate(2023, 6, 10));
    QTest::mouseClick(navButton("prevYearButton"), Qt::LeftButton);
    EXPECT_EQ(picker->date(), QDate(2022, 6, 15));
    press();
    openOn(EncodeDate(2023, 2, 20));
    QTest::mouseClick(navButton("nextYearButton"), Qt::LeftButton);
    EXPECT_EQ(picker->date(), QDate(2024, 2, 10));
    EXPECT_TRUE(messages.empty());
}

// Today's date is whatever the clock says: the ranges are set around it.
TEST_F(PickerRangeTest, TodayIsOfferedWhileItIsInTheRange)
{
    const QDate today = QDate::currentDate();
    picker->setDateRange(today.addDays(1), today.addYears(1));
    openOn(FromQDateTime(QDateTime(today.addDays(2), QTime(0, 0))));
    EXPECT_FALSE(navButton("todayButton")->isEnabled());
    press();

    picker->setMinimumDate(today);
    openOn(FromQDateTime(QDateTime(today.addDays(2), QTime(0, 0))));
    EXPECT_TRUE(navButton("todayButton")->isEnabled());
    QTest::mouseClick(navButton("todayButton"), Qt::LeftButton);
    EXPECT_EQ(picker->date(), today);
}

TEST_F(PickerRangeTest, ARangeChangedWhileThePopupIsOpenShowsAtOnce)
{
    openOn(EncodeDate(2024, 5, 15));
    const QRect ninth = cellOfMay2024(grid(), 9).adjusted(2, 2, -2, -2);
    const QColor disabled = grid()->palette().color(QPalette::Disabled, QPalette::Text);
    EXPECT_FALSE(closeTo(inkIn(grid()->grab().toImage(), ninth), disabled));
    EXPECT_TRUE(enabledButtons().prevMonth);

    picker->setMinimumDate(QDate(2024, 5, 10));
    EXPECT_TRUE(closeTo(inkIn(grid()->grab().toImage(), ninth), disabled));
    const Buttons enabled = enabledButtons();
    EXPECT_FALSE(enabled.prevYear);
    EXPECT_FALSE(enabled.prevMonth);
    EXPECT_TRUE(enabled.nextMonth);

    // Narrowed past the day shown: it stays, drawn as outside, and Enter does not choose it;
    // a key goes to the nearest day inside.
    picker->setMinimumDate(QDate(2024, 5, 20));
    QSignalSpy chosen(picker, &TkzDateEditPicker::dayChosen);
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(picker->DayEdit()->text(), u"15");
    EXPECT_EQ(picker->validate(), derOutOfRange);
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_EQ(picker->date(), QDate(2024, 5, 20));
    EXPECT_TRUE(messages.empty());
}
