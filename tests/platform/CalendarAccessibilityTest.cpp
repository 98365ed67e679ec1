/*
 * Reads the calendar grid through Qt's accessibility interfaces, as a screen reader would: roles,
 * names, positions and states of its cells. The fixture shows a grid and asks for its table
 * interface; cells then come from the table, either by week row and column or by child index,
 * where seven header cells stand before the days. A cell's interface stays usable while the grid
 * moves to another day or month, so the tests keep one and look at it again.
 */
#include <kzDateEdit/platform/kzCalendar.h>

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace kz;

namespace {

// A shown grid on a month whose 1st is a Wednesday (May 2019), weeks from Monday.
class CalendarAccessibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid = std::make_unique<TCalendar>();
        grid->resize(210, 160);
        grid->SetStartOfWeek(1);
        grid->SetCalendarDate(EncodeDate(2019, 5, 15));
        grid->show();
        grid->activateWindow();
        // A widget has the keyboard focus only in the active window, which the checks of the
        // focused state rely on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        table = QAccessible::queryAccessibleInterface(grid.get());
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
    }

    // Week rows count from 0 without the header, so cell(0, 0) is the first cell below the weekday
    // names.
    QAccessibleInterface *cell(int row, int col) const { return table->tableInterface()->cellAt(row, col); }

    std::unique_ptr<TCalendar> grid;
    QAccessibleInterface *table = nullptr;
};

} // namespace

TEST_F(CalendarAccessibilityTest, TheGridIsATableOfWeeksUnderTheWeekdays)
{
    EXPECT_EQ(table->role(), QAccessible::Table);
    // Seven headers and 6 * 7 day cells: 7 + 42 = 49.
    EXPECT_EQ(table->childCount(), 49);
    EXPECT_EQ(table->tableInterface()->rowCount(), 6);
    EXPECT_EQ(table->tableInterface()->columnCount(), 7);
    // The header row comes first; weeks start on Monday here.
    QAccessibleInterface *monday = table->child(0);
    EXPECT_EQ(monday->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(monday->text(QAccessible::Name), QLocale::system().dayName(1));
    EXPECT_EQ(table->child(6)->text(QAccessible::Name), QLocale::system().dayName(7));
    EXPECT_EQ(table->tableInterface()->columnDescription(2), QLocale::system().dayName(3));

    // The 1st is a Wednesday: column 2 of the first week; the cells before it are empty.
    QAccessibleInterface *first = cell(0, 2);
    EXPECT_EQ(first->role(), QAccessible::Cell);
    EXPECT_EQ(first->text(QAccessible::Name), QLocale::system().toString(QDate(2019, 5, 1), QLocale::LongFormat));
    EXPECT_EQ(first->tableCellInterface()->rowIndex(), 0);
    EXPECT_EQ(first->tableCellInterface()->columnIndex(), 2);
    EXPECT_EQ(first->parent(), table);
    EXPECT_EQ(table->indexOfChild(first), 7 + 2);
    EXPECT_EQ(cell(0, 1)->text(QAccessible::Name), QString());
    EXPECT_FALSE(cell(0, 1)->state().focusable);
    EXPECT_EQ(cell(6, 0), nullptr);

    // A point on the screen finds its cell, and the cell's rectangle holds the point.
    const QRect rect = first->rect();
    EXPECT_EQ(table->childAt(rect.center().x(), rect.center().y()), first);
    EXPECT_TRUE(grid->rect().contains(grid->mapFromGlobal(rect.center())));
}

TEST_F(CalendarAccessibilityTest, TheCurrentCellIsSelectedAndFocusedWhileTheGridHasTheFocus)
{
    // With the 1st at position 2, the 15th is at 2 + 14 = 16 = 2 * 7 + 2: row 2, column 2.
    QAccessibleInterface *fifteenth = cell(2, 2);
    ASSERT_TRUE(fifteenth->text(QAccessible::Name).contains(QStringLiteral("15")));
    grid->setFocus();
    EXPECT_TRUE(fifteenth->state().selected);
    EXPECT_TRUE(fifteenth->state().focused);
    EXPECT_TRUE(fifteenth->tableCellInterface()->isSelected());
    EXPECT_EQ(table->focusChild(), fifteenth);

    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_FALSE(fifteenth->state().selected);
    EXPECT_TRUE(cell(3, 2)->state().focused);

    grid->clearFocus();
    // The selection belongs to the current cell and the focus to the widget, so the first outlasts
    // the second.
    EXPECT_TRUE(cell(3, 2)->state().selected);
    EXPECT_FALSE(cell(3, 2)->state().focused);
    EXPECT_EQ(table->focusChild(), nullptr);
}

TEST_F(CalendarAccessibilityTest, CellsNameTheMonthShownNow)
{
    QAccessibleInterface *first = cell(0, 2);
    grid->NextMonth(); // June 2019 starts on a Saturday
    EXPECT_EQ(first->text(QAccessible::Name), QString());
    EXPECT_EQ(cell(0, 5)->text(QAccessible::Name), QLocale::system().toString(QDate(2019, 6, 1), QLocale::LongFormat));

    // A grid that goes takes its cells along.
    const QAccessible::Id id = QAccessible::uniqueId(first);
    // The id is taken while the cell exists: the pointer first is no longer valid once the grid is
    // gone, but an id can still be looked up.
    grid.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}
