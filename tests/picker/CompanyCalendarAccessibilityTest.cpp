// The year as a screen reader reads it: a table of weeks with the weekdays as column headers,
// each day with its date, weekday, state and name.
#include "CompanyCalendarFixture.h"
#include "kzQStringPrinter.h"

#include <QAccessible>

using namespace kz;

namespace {

QAccessibleInterface *dayOf(QAccessibleTableInterface *table, QDate date)
{
    const QDate first(2025, 4, 1); // a Tuesday: the first row begins on 3/30
    const int index = int(first.addDays(-2).daysTo(date));
    return table->cellAt(index / 7, index % 7);
}

} // namespace

TEST_F(CompanyCalendarTest, ReadAsATableOfWeeks)
{
    QAccessibleInterface *year = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->role(), QAccessible::Table);
    EXPECT_EQ(year->text(QAccessible::Name), QStringLiteral("令和7年度 会社カレンダー"));
    QAccessibleTableInterface *table = year->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->rowCount(), 53); // 2025-03-30 ... 2026-04-04
    EXPECT_EQ(table->columnDescription(0), QStringLiteral("日曜日"));

    const struct
    {
        QDate date;
        const char16_t *name, *description;
    } days[] = {
        {QDate(2025, 4, 1), u"2025年4月1日 火曜日", u"営業日"},
        {QDate(2025, 4, 5), u"2025年4月5日 土曜日", u"休業日"},
        {QDate(2025, 4, 29), u"2025年4月29日 火曜日", u"休業日 昭和の日"},
        {QDate(2025, 8, 14), u"2025年8月14日 木曜日", u"休業日 お盆"},
        {QDate(2025, 11, 3), u"2025年11月3日 月曜日", u"営業日"},
        {QDate(2026, 1, 2), u"2026年1月2日 金曜日", u"休業日 年末年始"},
        {QDate(2026, 3, 31), u"2026年3月31日 火曜日", u"営業日"},
        {QDate(2025, 3, 31), u"", u""}, // in the first week, not in the year
    };
    for (const auto &day : days) {
        QAccessibleInterface *cell = dayOf(table, day.date);
        ASSERT_NE(cell, nullptr) << day.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf16(day.name));
        EXPECT_EQ(cell->text(QAccessible::Description), QString::fromUtf16(day.description));
        QAccessibleTableCellInterface *place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        ASSERT_EQ(place->columnHeaderCells().size(), 1);
        EXPECT_EQ(place->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
        if (day.name[0]) {
            EXPECT_TRUE(QString::fromUtf16(day.name).endsWith(place->columnHeaderCells()[0]->text(QAccessible::Name)));
        }
        EXPECT_EQ(year->indexOfChild(cell), (place->rowIndex() + 1) * 7 + place->columnIndex());
    }
    // The cells are where the days are painted.
    QAccessibleInterface *cell = dayOf(table, QDate(2025, 8, 14));
    EXPECT_EQ(year->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    EXPECT_TRUE(cell->state().checked); // closed
    EXPECT_FALSE(dayOf(table, QDate(2025, 8, 18))->state().checked);
}

// The day the keyboard is on is the focused, selected cell; an edit shows in its state.
TEST_F(CompanyCalendarTest, TheKeyboardsDayIsTheFocusedCell)
{
    edit->setFocus();
    QAccessibleInterface *year = QAccessible::queryAccessibleInterface(edit);
    QTest::keyClick(edit, Qt::Key_PageDown);
    QTest::keyClick(edit, Qt::Key_Right);
    QAccessibleInterface *focused = year->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("2025年5月2日 金曜日"));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_TRUE(focused->state().selected);
    EXPECT_FALSE(focused->state().checked);
    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_TRUE(focused->state().checked);
    EXPECT_EQ(focused->text(QAccessible::Description), QStringLiteral("休業日"));
    EXPECT_EQ(year->tableInterface()->selectedCells(), QList<QAccessibleInterface *>{focused});
    edit->setReadOnly(true);
    EXPECT_TRUE(focused->state().readOnly);
}
