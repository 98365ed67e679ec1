// The grid's date range: which days can become the current cell, by mouse, keys and steps,
// and what a screen reader hears of the others.
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/platform/kzCalendar.h>

#include <QAccessible>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace kz;

namespace {

// A grid that counts its clicks.
class CountingCalendar : public TCalendar
{
public:
    int clicks = 0;

protected:
    void Click() override
    {
        ++clicks;
        TCalendar::Click();
    }
};

// A shown grid on May 2024 (the 1st is a Wednesday, weeks from Sunday) that takes the days
// 10 ... 20 May only. The 15th stands in column 3, row 3.
class CalendarRangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.resize(213, 143);
        grid.SetCalendarDate(EncodeDate(2024, 5, 15));
        grid.SetDateRange(EncodeDate(2024, 5, 10), EncodeDate(2024, 5, 20));
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    static QPoint centreOf(int col, int row) { return QPoint(col * 30 + 14, row * 20 + 9); }

    CountingCalendar grid;
};

} // namespace

TEST_F(CalendarRangeTest, ThePressOnADayOutsideTheRangeDoesNothing)
{
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centreOf(4, 2)); // the 9th
    EXPECT_EQ(grid.Day(), 15);
    EXPECT_EQ(grid.clicks, 0);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, centreOf(5, 2)); // the 10th
    EXPECT_EQ(grid.Day(), 10);
    EXPECT_EQ(grid.clicks, 1);
}

TEST_F(CalendarRangeTest, KeysStopAtTheLimit)
{
    const struct
    {
        int from;
        Qt::Key key;
        int to, clicks;
    } rows[] = {
        {15, Qt::Key_Up, 10, 1},     // the 8th is outside
        {15, Qt::Key_Down, 20, 1},   // the 22nd
        {15, Qt::Key_PageUp, 10, 1}, // the 1st
        {11, Qt::Key_Home, 10, 1},   // the 5th
        {15, Qt::Key_End, 18, 1},    // inside
        {10, Qt::Key_Left, 10, 0},   // at the limit already
        {20, Qt::Key_Right, 20, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "from " << row.from << " key "
                                        << QKeySequence(row.key).toString().toStdString());
        grid.SetCalendarDate(EncodeDate(2024, 5, row.from));
        grid.clicks = 0;
        QTest::keyClick(&grid, row.key);
        EXPECT_EQ(grid.Day(), row.to);
        EXPECT_EQ(grid.clicks, row.clicks);
    }
}

// Shown outside the range, the grid stays where it is: no day of its month can take over.
TEST_F(CalendarRangeTest, AGridOutsideTheRangeStaysForTheKeys)
{
    grid.SetCalendarDate(EncodeDate(2024, 4, 15));
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.CalendarDate(), EncodeDate(2024, 4, 15));
}

TEST_F(CalendarRangeTest, StepsLandOnTheNearestDayInside)
{
    grid.SetDateRange(EncodeDate(2024, 5, 10), EncodeDate(2025, 3, 15));
    grid.SetCalendarDate(EncodeDate(2024, 6, 5));
    grid.PrevMonth();
    EXPECT_EQ(grid.CalendarDate(), EncodeDate(2024, 5, 10));
    grid.SetCalendarDate(EncodeDate(2024, 6, 20));
    grid.NextYear();
    EXPECT_EQ(grid.CalendarDate(), EncodeDate(2025, 3, 15));
    grid.SetCalendarDate(EncodeDate(2025, 2, 20));
    grid.NextMonth();
    EXPECT_EQ(grid.CalendarDate(), EncodeDate(2025, 3, 15));
    grid.SetYear(2024);
    EXPECT_EQ(grid.CalendarDate(), EncodeDate(2024, 5, 10));
}

TEST_F(CalendarRangeTest, AMonthIsInTheRangeWhenOneOfItsDaysIs)
{
    grid.SetDateRange(EncodeDate(2024, 5, 31), EncodeDate(2024, 7, 1));
    EXPECT_FALSE(grid.MonthInRange(2024, 4));
    EXPECT_TRUE(grid.MonthInRange(2024, 5));
    EXPECT_TRUE(grid.MonthInRange(2024, 7));
    EXPECT_FALSE(grid.MonthInRange(2024, 8));
    EXPECT_FALSE(grid.MonthInRange(0, 5));
    EXPECT_FALSE(grid.MonthInRange(10000, 5));
}

TEST_F(CalendarRangeTest, ARangeThatNamesNoDaysIsIgnored)
{
    const struct
    {
        const char *name;
        TDateTime min, max;
    } rows[] = {
        {"the minimum above the maximum", EncodeDate(2024, 6, 1), EncodeDate(2024, 5, 1)},
        {"NaN", std::nan(""), EncodeDate(2024, 5, 1)},
        {"infinity", EncodeDate(2024, 5, 1), HUGE_VAL},
        {"after 9999", EncodeDate(2024, 5, 1), EncodeDate(9999, 12, 31) + 1},
        {"before 1873", EncodeDate(1872, 12, 31), EncodeDate(2024, 5, 1)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        grid.SetDateRange(row.min, row.max);
        EXPECT_EQ(grid.MinDate(), EncodeDate(2024, 5, 10));
        EXPECT_EQ(grid.MaxDate(), EncodeDate(2024, 5, 20));
    }
    // The time of day of a limit does not count.
    grid.SetDateRange(EncodeDate(2024, 5, 1) + 0.5, EncodeDate(2024, 5, 31) + 0.5);
    EXPECT_EQ(grid.MinDate(), EncodeDate(2024, 5, 1));
    EXPECT_EQ(grid.MaxDate(), EncodeDate(2024, 5, 31));
}

// A grid given no range takes the date window: 1873 to 9999, and no day before it.
TEST(CalendarDefaultRange, IsTheDateWindow)
{
    TCalendar grid;
    EXPECT_EQ(grid.MinDate(), EncodeDate(1873, 1, 1));
    EXPECT_EQ(grid.MaxDate(), EncodeDate(9999, 12, 31));
    EXPECT_TRUE(grid.MonthInRange(1873, 1));
    EXPECT_FALSE(grid.MonthInRange(1872, 12));
    EXPECT_TRUE(grid.MonthInRange(9999, 12));
}

TEST_F(CalendarRangeTest, ADayOutsideTheRangeIsDisabledForAScreenReader)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    const auto stateOf = [table](int col, int row) { return table->child(row * 7 + col)->state(); };
    const QAccessible::State outside = stateOf(4, 2); // the 9th
    EXPECT_TRUE(outside.disabled);
    EXPECT_FALSE(outside.selectable);
    EXPECT_FALSE(outside.focusable);
    const QAccessible::State inside = stateOf(5, 2); // the 10th
    EXPECT_FALSE(inside.disabled);
    EXPECT_TRUE(inside.selectable);
    EXPECT_FALSE(stateOf(0, 1).disabled); // an empty cell is none of the days
    EXPECT_FALSE(stateOf(0, 0).disabled); // nor is a header

    grid.SetDateRange(EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 31));
    EXPECT_FALSE(stateOf(4, 2).disabled);
}
