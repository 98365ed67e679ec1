// The month and year pop-ups of the year-month and year layouts: what the cells say at the era
// changes, which of them the range takes, and what a click or a key writes.
#include "DayCells.h"
#include "PickerFixture.h"

#include "kzLookTest.h"

#include "kzDateEditCellGrid_p.h"
#include "kzDateEditPopup_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>

#include <QAccessible>
#include <QComboBox>
#include <QSignalSpy>

using namespace kz;

namespace {

class MonthYearGridTest : public PickerTest
{
protected:
    void open(TkzDateEditStyle style, QDate value)
    {
        picker->SetEditStyle(style);
        picker->setDate(value);
        press();
        ASSERT_TRUE(popup() && popup()->isVisible());
        cells = picker->findChild<TkzDateEditCellGrid *>();
        ASSERT_NE(cells, nullptr);
    }

    QStringList texts() const
    {
        QStringList all;
        for (const TkzDateEditCellGrid::Cell &cell : cells->Page())
            all << cell.text;
        return all;
    }

    int indexOf(const QString &text) const { return int(texts().indexOf(text)); }

    void clickCell(int index)
    {
        QTest::mouseClick(cells, Qt::LeftButton, {}, cells->CellRect(index).center());
    }

    void keys(const QList<Qt::Key> &sequence)
    {
        for (const Qt::Key key : sequence)
            QTest::keyClick(cells, key);
    }

    TkzDateEditCellGrid *cells = nullptr;
};

} // namespace

// The header writes the year as the fields do, in the era of the month the keyboard is on;
// the month of the value is current, the months of the year follow one another.
TEST_F(MonthYearGridTest, TheMonthHeaderFollowsTheEraOfTheCurrentMonth)
{
    const struct
    {
        QDate value;
        bool gannen;
        QList<Qt::Key> keys;
        const char16_t *caption;
    } rows[] = {
        {QDate(1989, 1, 1), false, {}, u"昭和64年"},
        {QDate(1989, 1, 1), true, {Qt::Key_Right}, u"平成元年"},
        {QDate(2019, 4, 1), false, {}, u"平成31年"},
        {QDate(2019, 4, 1), true, {Qt::Key_Right}, u"令和元年"},
        {QDate(2019, 4, 1), false, {Qt::Key_Right}, u"令和1年"},
        {QDate(2019, 12, 1), false, {Qt::Key_Right}, u"令和2年"}, // over the page's edge
        {QDate(2019, 12, 1), false, {Qt::Key_PageUp}, u"平成30年"},
        {QDate(2024, 6, 1), false, {Qt::Key_Home}, u"令和6年"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.value.toString(Qt::ISODate).toStdString());
        picker->SetGannen(row.gannen);
        open(desYearMonth, row.value);
        EXPECT_EQ(texts().first(), u"1月");
        EXPECT_EQ(texts().last(), u"12月");
        keys(row.keys);
        EXPECT_EQ(caption(), QString::fromUtf16(row.caption));
        popup()->hide();
    }
}

// A click or Enter writes the month, day 1, and tells it; arrows alone write nothing, and Esc
// closes with the value as it was.
TEST_F(MonthYearGridTest, AClickOrEnterWritesTheMonthAndEscWritesNothing)
{
    const struct
    {
        QList<Qt::Key> keys;
        int click; // the cell clicked after the keys; -1 for none
        QDate written;
        const char16_t *era;
    } rows[] = {
        {{Qt::Key_Right, Qt::Key_Return}, -1, QDate(2019, 5, 1), u"令和"},
        {{Qt::Key_Down, Qt::Key_Enter}, -1, QDate(2019, 8, 1), u"令和"},
        {{Qt::Key_Up, Qt::Key_Return}, -1, QDate(2018, 12, 1), u"平成"}, // the page before
        {{Qt::Key_End, Qt::Key_Return}, -1, QDate(2019, 12, 1), u"令和"},
        {{}, 0, QDate(2019, 1, 1), u"平成"},
        {{Qt::Key_PageDown}, 4, QDate(2020, 5, 1), u"令和"},
        {{Qt::Key_Right, Qt::Key_Escape}, -1, QDate(2019, 4, 1), u"平成"},
    };
    for (const auto &row : rows) {
        open(desYearMonth, QDate(2019, 4, 1));
        QSignalSpy chosen(picker, &TkzDateEditPicker::dayChosen);
        keys(row.keys);
        if (row.keys.size() > 1 || row.click >= 0) {
            EXPECT_EQ(picker->date(), row.click >= 0 || row.keys.last() == Qt::Key_Escape ? QDate(2019, 4, 1)
                                                                                        : row.written);
        }
        if (row.click >= 0)
            clickCell(row.click);
        EXPECT_FALSE(popup()->isVisible());
        EXPECT_EQ(picker->date(), row.written);
        EXPECT_EQ(picker->GengoCombo()->currentText(),
                  QString::fromUtf16(row.era));
        const bool escaped = !row.keys.isEmpty() && row.keys.last() == Qt::Key_Escape;
        ASSERT_EQ(chosen.count(), escaped ? 0 : 1);
        if (!escaped) {
            EXPECT_EQ(chosen[0][0].toDate(), row.written);
        }
        EXPECT_EQ(closeUps.size(), 1u);
        closeUps.clear();
    }
}

// Months wholly outside the range are disabled: a click or a key does not reach them, and a
// month the range begins in is chosen from the range's first day.
TEST_F(MonthYearGridTest, MonthsOutsideTheRangeCannotBeChosen)
{
    picker->setDateRange(QDate(2024, 3, 15), QDate(2024, 10, 20));
    open(desYearMonth, QDate(2024, 4, 1));
    EXPECT_EQ(cells->Current(), 3);
    EXPECT_FALSE(cells->IsCellEnabled(1)); // 2月
    EXPECT_TRUE(cells->IsCellEnabled(2));
    EXPECT_FALSE(cells->IsCellEnabled(10)); // 11月
    EXPECT_FALSE(navButton("prevYearButton")->isEnabled());
    EXPECT_FALSE(navButton("nextYearButton")->isEnabled());
    const struct
    {
        QList<Qt::Key> keys;
        int current;
    } rows[] = {
        {{Qt::Key_Left}, 2},  {{Qt::Key_Up}, 2},       {{Qt::Key_Home}, 2},   {{Qt::Key_End}, 9},
        {{Qt::Key_Down, Qt::Key_Down}, 6}, // 11月 refused
        {{Qt::Key_PageUp}, 2}, {{Qt::Key_End, Qt::Key_Right}, 9},
    };
    for (const auto &row : rows) {
        cells->SetValue(QDate(2024, 3, 1));
        keys(row.keys);
        EXPECT_EQ(cells->Current(), row.current);
    }
    clickCell(0); // 1月 does nothing
    EXPECT_TRUE(popup()->isVisible());
    cells->SetValue(QDate(2024, 3, 1));
    keys({Qt::Key_Return});
    EXPECT_EQ(picker->date(), QDate(2024, 3, 15));
}

// A fiscal year runs from its start month and is named by it.
TEST_F(MonthYearGridTest, AFiscalYearRunsFromItsStartMonth)
{
    const struct
    {
        int start;
        QDate value;
        bool gengo, gannen;
        const char16_t *caption, *first, *last;
    } rows[] = {
        {4, QDate(2024, 6, 1), true, false, u"令和6年度", u"4月", u"3月"},
        {4, QDate(2025, 2, 1), true, false, u"令和6年度", u"4月", u"3月"},
        {4, QDate(2024, 6, 1), false, false, u"2024年度", u"4月", u"3月"},
        {4, QDate(2019, 4, 1), true, true, u"令和元年度", u"4月", u"3月"},
        {10, QDate(2024, 9, 1), true, false, u"令和5年度", u"10月", u"9月"},
        {1, QDate(2024, 9, 1), false, false, u"2024年", u"1月", u"12月"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.start);
        picker->setFiscalYearStartMonth(row.start);
        picker->SetGengo(row.gengo);
        picker->SetGannen(row.gannen);
        open(desYearMonth, row.value);
        EXPECT_EQ(caption(), QString::fromUtf16(row.caption));
        EXPECT_EQ(texts().first(), QString::fromUtf16(row.first));
        EXPECT_EQ(texts().last(), QString::fromUtf16(row.last));
        EXPECT_EQ(cells->Page()[cells->Current()].first, row.value);
        popup()->hide();
    }
    picker->setFiscalYearStartMonth(4);
    open(desYearMonth, QDate(2025, 3, 1));
    keys({Qt::Key_End, Qt::Key_Right}); // 3月 to the next fiscal year's 4月
    EXPECT_EQ(cells->Page()[cells->Current()].first, QDate(2025, 4, 1));
    keys({Qt::Key_Return});
    EXPECT_EQ(picker->date(), QDate(2025, 4, 1));
}

TEST_F(MonthYearGridTest, AStartMonthThatIsNoMonthIsRefused)
{
    picker->setFiscalYearStartMonth(4);
    for (const int month : {0, 13, -1})
        picker->setFiscalYearStartMonth(month);
    EXPECT_EQ(picker->fiscalYearStartMonth(), 4);
    EXPECT_EQ(picker->property("fiscalYearStartMonth").toInt(), 4);
}

// A year in which an era begins stands as two cells, each choosing its era.
TEST_F(MonthYearGridTest, AnEraChangeYearIsTwoCellsEachChoosingItsEra)
{
    picker->SetGannen(true);
    const struct
    {
        QDate value;
        const char16_t *cell;
        QDate written;
        const char16_t *era;
    } rows[] = {
        {QDate(2019, 1, 1), u"平成31", QDate(2019, 1, 1), u"平成"},
        {QDate(2019, 1, 1), u"令和元", QDate(2019, 5, 1), u"令和"},
        {QDate(1989, 1, 1), u"昭和64", QDate(1989, 1, 1), u"昭和"},
        {QDate(1989, 1, 1), u"平成元", QDate(1989, 1, 8), u"平成"},
        {QDate(1990, 1, 1), u"平成2", QDate(1990, 1, 1), u"平成"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.cell).toStdString());
        open(desYear, row.value);
        EXPECT_EQ(texts().size(), 12);
        const int index = indexOf(QString::fromUtf16(row.cell));
        ASSERT_GE(index, 0) << texts().join(u' ').toStdString();
        clickCell(index);
        EXPECT_EQ(picker->date(), row.written);
        EXPECT_EQ(picker->GengoCombo()->currentText(),
                  QString::fromUtf16(row.era));
    }
}

// 前 and 次, Page Up and Page Down move twelve cells; the arrows cross the page's edge; the
// range and the last year with Gengo end them.
TEST_F(MonthYearGridTest, TheYearPagesMoveByTwelveCells)
{
    picker->SetGengo(false);
    open(desYear, QDate(2024, 1, 1));
    EXPECT_EQ(texts().first(), u"2019");
    EXPECT_EQ(caption(), u"2019年〜2030年");
    QTest::mouseClick(navButton("nextYearButton"), Qt::LeftButton);
    EXPECT_EQ(texts().first(), u"2031");
    keys({Qt::Key_PageUp, Qt::Key_PageUp});
    EXPECT_EQ(texts().first(), u"2007");
    keys({Qt::Key_Home, Qt::Key_Left});
    EXPECT_EQ(texts().last(), u"2006");
    EXPECT_EQ(cells->Page()[cells->Current()].text, u"2006");

    picker->SetGengo(true);
    picker->setDateRange(QDate(2010, 6, 1), QDate(9999, 12, 31));
    popup()->hide();
    open(desYear, QDate(2012, 1, 1));
    EXPECT_FALSE(navButton("prevYearButton")->isEnabled());
    EXPECT_FALSE(cells->IsCellEnabled(indexOf(QStringLiteral("平成21"))));
    EXPECT_TRUE(cells->IsCellEnabled(indexOf(QStringLiteral("平成22"))));
    clickCell(indexOf(QStringLiteral("平成22")));
    EXPECT_EQ(picker->date(), QDate(2010, 6, 1)); // from the range's first day

    open(desYear, QDate(2085, 1, 1));
    EXPECT_FALSE(navButton("nextYearButton")->isEnabled()); // 2087 is the last year by era
    EXPECT_FALSE(cells->IsCellEnabled(indexOf(QStringLiteral("令和70"))));
    EXPECT_TRUE(cells->IsCellEnabled(indexOf(QStringLiteral("令和69"))));
}

namespace {

using MonthYearGridLookTest = UnderLook<MonthYearGridTest>;

} // namespace

INSTANTIATE_TEST_SUITE_P(Looks, MonthYearGridLookTest, ::testing::Bool(), lookName);

// Every month the range takes is readable on its background, the value's month on the day
// grid's pale cell, framed in the highlight colour; months outside the range are drawn in the
// disabled text colour. This month is drawn bolder than the same month of another year.
TEST_P(MonthYearGridLookTest, MonthsAreReadableAndTheValueIsFramed)
{
    const QDate today = QDate::currentDate();
    picker->setDateRange(QDate(today.year() - 1, 3, 1), QDate(today.year() + 1, 12, 31));
    open(desYearMonth, QDate(today.year() - 1, 3, 1));
    const QImage lastYear = cells->grab().toImage();
    const auto inside = [&](const QImage &picture, int index) {
        return inPicture(picture, cells->CellRect(index).adjusted(2, 2, -2, -2));
    };
    EXPECT_EQ(inkIn(lastYear, inside(lastYear, 0)), cells->palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(backgroundIn(lastYear, inside(lastYear, 2)), QColor(217, 237, 255));
    const QRect framed = inPicture(lastYear, cells->CellRect(2));
    EXPECT_EQ(lastYear.pixelColor(framed.topLeft()), cells->palette().color(QPalette::Highlight));
    for (int index = 3; index < 12; ++index)
        EXPECT_GE(textContrast(lastYear, inside(lastYear, index)), 4.5) << index;

    QTest::keyClick(cells, Qt::Key_PageDown);
    const QImage thisYear = cells->grab().toImage();
    const int month = today.month() - 1;
    if (month != 2) { // the value's cell is drawn pale in both years
        EXPECT_NE(thisYear.copy(inside(thisYear, month)), lastYear.copy(inside(lastYear, month)));
    }
    EXPECT_GE(textContrast(thisYear, inside(thisYear, month)), 4.5);
}

// The years of the year grid likewise, the split era year included.
TEST_P(MonthYearGridLookTest, YearsAreReadable)
{
    picker->SetGannen(true);
    open(desYear, QDate(2019, 5, 1));
    const QImage picture = cells->grab().toImage();
    for (int index = 0; index < 12; ++index) {
        const QRect inside = inPicture(picture, cells->CellRect(index).adjusted(2, 2, -2, -2));
        EXPECT_GE(textContrast(picture, inside), 4.5) << cells->Page()[index].text.toStdString();
    }
    EXPECT_EQ(cells->Page()[cells->Current()].text, u"令和元");
}

// A screen reader reads the months as a table of four columns and three rows, each month by
// its year as the fields write it, the months outside the range as disabled, the current one
// as focused; another page gives new cells.
TEST_F(MonthYearGridTest, AScreenReaderReadsTheMonthsAsATable)
{
    picker->setDateRange(QDate(2019, 3, 10), QDate(2030, 12, 31));
    open(desYearMonth, QDate(2019, 4, 1));
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(cells);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    QAccessibleTableInterface *table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->rowCount(), 3);
    const struct
    {
        int row, column;
        const char16_t *name;
        bool disabled, focused;
    } rows[] = {
        {0, 0, u"平成31年1月", true, false},
        {0, 2, u"平成31年3月", false, false},
        {0, 3, u"平成31年4月", false, true},
        {1, 0, u"令和1年5月", false, false},
        {2, 3, u"令和1年12月", false, false},
    };
    QTest::qWait(0); // the focus is told once the grid has it
    for (const auto &row : rows) {
        QAccessibleInterface *cell = table->cellAt(row.row, row.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf16(row.name));
        EXPECT_EQ(cell->state().disabled, row.disabled) << row.column;
        EXPECT_EQ(cell->state().focused, row.focused) << row.column;
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row.row);
    }
    EXPECT_EQ(grid->focusChild(), table->cellAt(0, 3));
    keys({Qt::Key_PageDown});
    EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), u"令和2年1月");
}

// 今月 writes this month, day 1 as the layout keeps it, and the pop-up shows it and stays.
TEST_F(MonthYearGridTest, ThisMonthIsWrittenByItsButton)
{
    open(desYearMonth, QDate(2019, 4, 1));
    QTest::mouseClick(navButton("todayButton"), Qt::LeftButton);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(picker->date(), QDate(today.year(), today.month(), 1));
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(cells->Page()[cells->Current()].first, QDate(today.year(), today.month(), 1));
}

// An empty year-month picker opens on this year's months, this month current and none framed.
TEST_F(MonthYearGridTest, AnEmptyPickerOpensOnThisMonth)
{
    picker->SetEditStyle(desYearMonth);
    picker->SetEditEmpty();
    press();
    cells = picker->findChild<TkzDateEditCellGrid *>();
    ASSERT_TRUE(cells && cells->isVisible());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(cells->Page()[cells->Current()].first, QDate(today.year(), today.month(), 1));
    const QImage picture = cells->grab().toImage();
    for (int index = 0; index < 12; ++index)
        EXPECT_NE(backgroundIn(picture, inPicture(picture, cells->CellRect(index).adjusted(2, 2, -2, -2))),
                  QColor(217, 237, 255))
            << index;
    QTest::keyClick(cells, Qt::Key_Return);
    EXPECT_EQ(picker->date(), QDate(today.year(), today.month(), 1));
}
