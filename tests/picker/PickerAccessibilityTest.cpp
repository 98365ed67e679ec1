#include "PickerFixture.h"

#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>

#include <QAccessible>
#include <QRegularExpression>

#include <numeric>

using namespace kz;

using PickerAccessibilityTest = PickerTest;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The day cells of the grid's table, row by row.
std::vector<QAccessibleInterface *> dayCells(QAccessibleTableInterface *table)
{
    std::vector<QAccessibleInterface *> cells;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int col = 0; col < table->columnCount(); ++col)
            cells.push_back(table->cellAt(row, col));
    return cells;
}

} // namespace

TEST_F(PickerAccessibilityTest, EveryDayOfAMonthWithHolidaysIsNamedByItsDateAndDescribedByItsHoliday)
{
    picker->SetGengo(false);
    openOn(EncodeDate(2019, 5, 3));
    QAccessibleInterface *grid = accessible(this->grid());
    ASSERT_EQ(grid->role(), QAccessible::Table);
    QAccessibleTableInterface *table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(grid->text(QAccessible::Name), caption()); // the month caption labels the grid

    const QRegularExpression written(QStringLiteral("^(\\d+)年(\\d+)月(\\d+)日 (\\S+)$"));
    std::vector<int> days;
    int holidays = 0;
    for (QAccessibleInterface *cell : dayCells(table)) {
        const QString name = cell->text(QAccessible::Name);
        if (name.isEmpty()) {
            EXPECT_FALSE(cell->state().selectable);
            continue;
        }
        const QRegularExpressionMatch parts = written.match(name);
        ASSERT_TRUE(parts.hasMatch()) << name.toStdString();
        const QDate date(parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt());
        EXPECT_EQ(parts.captured(4), QLocale::system().dayName(date.dayOfWeek())) << name.toStdString();
        days.push_back(date.day());
        EXPECT_EQ(date.month(), 5);
        // The cell stands in its weekday's column, under the header that names it.
        QAccessibleTableCellInterface *place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->columnIndex(), date.dayOfWeek() % 7);
        ASSERT_EQ(place->columnHeaderCells().size(), 1);
        EXPECT_EQ(place->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name), parts.captured(4));
        EXPECT_EQ(grid->child(grid->indexOfChild(cell)), cell);

        QString holiday;
        const bool isHoliday = IsHoliday(EncodeDate(2019, 5, date.day()), holiday);
        holidays += isHoliday;
        EXPECT_EQ(cell->text(QAccessible::Description), isHoliday ? holiday : QString()) << name.toStdString();
    }
    std::vector<int> month(31);
    std::iota(month.begin(), month.end(), 1);
    EXPECT_EQ(days, month);
    EXPECT_GE(holidays, 5); // the enthronement, 憲法記念日 to こどもの日 and the substitute day
    EXPECT_EQ(dayCells(table)[3]->text(QAccessible::Description), QStringLiteral("天皇の即位"));
}

TEST_F(PickerAccessibilityTest, DayNamesFollowTheEraSettingAsTheFieldsDo)
{
    const struct
    {
        const char *name;
        bool gengo, gannen;
        TDateTime date;
        const char16_t *expected;
    } rows[] = {
        {"Gengo on, the first day of 令和", true, false, EncodeDate(2019, 5, 1), u"令和1年5月1日 水曜日"},
        {"Gengo and Gannen on, the first day of 令和", true, true, EncodeDate(2019, 5, 1), u"令和元年5月1日 水曜日"},
        {"Gengo on, the last day of 平成", true, true, EncodeDate(2019, 4, 30), u"平成31年4月30日 火曜日"},
        {"Gengo off", false, true, EncodeDate(2019, 4, 30), u"2019年4月30日 火曜日"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        picker->SetGengo(row.gengo);
        picker->SetGannen(row.gannen);
        openOn(row.date);
        QAccessibleInterface *grid = accessible(this->grid());
        EXPECT_EQ(grid->focusChild()->text(QAccessible::Name), QString::fromUtf16(row.expected));
        QTest::keyClick(this->grid(), Qt::Key_Escape);
    }
}

TEST_F(PickerAccessibilityTest, TheSelectedDayIsTheCurrentCellAndHasTheFocusWithTheGrid)
{
    openOn(EncodeDate(2019, 5, 3));
    ASSERT_TRUE(QTest::qWaitFor([this] { return grid()->hasFocus(); }));
    QAccessibleTableInterface *table = accessible(grid())->tableInterface();
    const auto stateOfDay = [&](int day) { return dayCells(table)[3 + day - 1]->state(); }; // the 1st is a Wednesday
    EXPECT_TRUE(stateOfDay(3).selected);
    EXPECT_TRUE(stateOfDay(3).focused);
    EXPECT_FALSE(stateOfDay(4).selected);
    ASSERT_EQ(table->selectedCells().size(), 1);
    EXPECT_TRUE(table->selectedCells()[0]->text(QAccessible::Name).contains(QStringLiteral("5月3日")));

    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_FALSE(stateOfDay(3).selected);
    EXPECT_TRUE(stateOfDay(4).selected);
    EXPECT_TRUE(accessible(grid())->focusChild()->text(QAccessible::Name).contains(QStringLiteral("5月4日")));

    // Without the keyboard the day stays selected, but no cell has the focus.
    navButton("todayButton")->setFocus();
    EXPECT_TRUE(stateOfDay(4).selected);
    EXPECT_FALSE(stateOfDay(4).focused);
    EXPECT_EQ(accessible(grid())->focusChild(), nullptr);
}

TEST_F(PickerAccessibilityTest, EveryFocusablePartOfAPickerHasAName)
{
    openOn(EncodeDate(2024, 5, 3));
    int focusable = 0;
    for (QWidget *part : window->findChildren<QWidget *>()) { // the pop-up's parts too
        // The picker passes a focus given to it on to its first input, its focus proxy.
        if (part->focusPolicy() == Qt::NoFocus || part->focusProxy() || part->isHidden() || part->isWindow())
            continue;
        ++focusable;
        EXPECT_FALSE(accessible(part)->text(QAccessible::Name).isEmpty()) << part->objectName().toStdString();
    }
    // The era box and three fields, the grid, the five buttons and the month caption.
    EXPECT_EQ(focusable, 4 + 1 + 5 + 1);

    QAccessibleInterface *calendarButton = accessible(button);
    EXPECT_EQ(calendarButton->role(), QAccessible::Button);
    EXPECT_EQ(calendarButton->text(QAccessible::Name), QStringLiteral("カレンダーを開く"));
    EXPECT_EQ(accessible(navButton("prevYearButton"))->text(QAccessible::Name), QStringLiteral("前年"));
    EXPECT_EQ(accessible(navButton("todayButton"))->text(QAccessible::Name), QStringLiteral("今日"));
}

// A picker made as a Qt widget holds its calendar button: a screen reader finds it among the
// picker's children, after the inputs, and its press opens and closes the pop-up as a click
// does; the owner-made picker's button is its form's child and stays out of the picker's.
TEST(PickerAccessibility, TheButtonOfAQtMadePickerIsAmongItsChildren)
{
    QWidget form;
    auto *picker = new TkzDateEditPicker(&form);
    form.show();
    QAccessibleInterface *control = accessible(picker);
    ASSERT_EQ(control->childCount(), 5); // era box, year, month, day, button
    QAccessibleInterface *button = control->child(4);
    EXPECT_EQ(button->object(), picker->findChild<QToolButton *>(QStringLiteral("calendarButton")));
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("カレンダーを開く"));
    EXPECT_EQ(button->parent(), control);
    EXPECT_EQ(control->indexOfChild(button), 4);
    ASSERT_NE(button->actionInterface(), nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const auto popup = [picker] { return picker->findChild<QWidget *>(QStringLiteral("calendarForm")); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup() && popup()->isVisible(); }));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); // and closes it
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popup()->isVisible(); }));

    QWidget ownerForm;
    TkzDateEditPicker owned(static_cast<QObject *>(&ownerForm));
    owned.SetParent(&ownerForm);
    ownerForm.show();
    EXPECT_EQ(accessible(&owned)->childCount(), 4);
}
