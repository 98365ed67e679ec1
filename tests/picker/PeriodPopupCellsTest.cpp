// The period pop-up with month panes (whole months) and year panes (whole years).
#include "PeriodPopupFixture.h"

#include <QAccessible>

using namespace kz;

namespace {

class PeriodPopupCellsTest : public PeriodPopupTest
{
protected:
    // The pane and the cell of a day on the pages shown; -1 when neither shows it.
    std::pair<int, int> cellOfDay(QDate day) const
    {
        for (int i = 0; i < 2; ++i) {
            const QList<TkzDateEditCellGrid::Cell> &page = cells(i)->Page();
            for (int index = 0; index < page.size(); ++index) {
                if (page[index].first <= day && day <= page[index].last)
                    return {i, index};
            }
        }
        return {-1, -1};
    }

    void clickCell(QDate day)
    {
        const auto [paneIndex, index] = cellOfDay(day);
        ASSERT_GE(paneIndex, 0) << day.toString(Qt::ISODate).toStdString();
        QTest::mouseClick(cells(paneIndex), Qt::LeftButton, {}, cells(paneIndex)->CellRect(index).center());
    }

    void hoverCell(QDate day)
    {
        const auto [paneIndex, index] = cellOfDay(day);
        ASSERT_GE(paneIndex, 0);
        moveMouse(cells(paneIndex), cells(paneIndex)->CellRect(index).center());
    }

    QAccessibleInterface *accessibleCell(QDate day) const
    {
        const auto [paneIndex, index] = cellOfDay(day);
        if (paneIndex < 0)
            return nullptr;
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(cells(paneIndex))->tableInterface();
        return table->cellAt(index / TkzDateEditCellGrid::Columns, index % TkzDateEditCellGrid::Columns);
    }

    QString descriptionOfCell(QDate day) const
    {
        QAccessibleInterface *cell = accessibleCell(day);
        return cell ? cell->text(QAccessible::Description) : QStringLiteral("(not shown)");
    }

    QStringList presetCaptions() const
    {
        QStringList captions;
        for (int i = 0; const QToolButton *b = button(("preset" + std::to_string(i)).c_str()); ++i)
            captions << b->text();
        return captions;
    }
};

QDate month(int year, int month)
{
    return QDate(year, month, 1);
}

QDate lastOf(int year, int month)
{
    return QDate(year, month, 1).addMonths(1).addDays(-1);
}

} // namespace

// Month panes show two fiscal years; the first click chooses a month's first day as the
// start, the second a month's last day as the end; a month before the start is the new start.
TEST_F(PeriodPopupCellsTest, MonthPanesChooseWholeMonths)
{
    const ClicksAndPeriod rows[] = {
        {{month(2024, 5), month(2025, 2)}, period(month(2024, 5), lastOf(2025, 2))},
        {{month(2024, 7), month(2024, 5), month(2025, 6)}, period(month(2024, 5), lastOf(2025, 6))},
        {{month(2024, 6), month(2024, 6)}, period(month(2024, 6), lastOf(2024, 6))},
        {{month(2024, 6), month(2026, 1)}, std::nullopt}, // January 2026 lies outside the range
    };
    for (const auto &row : rows) {
        make(Cells::Months);
        popup->SetFiscalYearStartMonth(4);
        open(QDate(2024, 5, 20));
        EXPECT_EQ(caption(0), u"2024年度");
        EXPECT_EQ(caption(1), u"2025年度");
        for (const QDate &day : row.clicks)
            clickCell(day);
        EXPECT_EQ(chosenPeriod(), row.chosen) << row.clicks.front().toString(Qt::ISODate).toStdString();
        EXPECT_EQ(popup->isVisible(), !row.chosen);
    }
    EXPECT_EQ(presetCaptions().join(u' '), u"今月 先月 今年度 前年度");
}

// Month panes show fiscal years from April unless told otherwise.
TEST_F(PeriodPopupCellsTest, MonthPanesShowFiscalYearsFromApril)
{
    make(Cells::Months);
    open(QDate(2025, 3, 31));
    EXPECT_EQ(cells(0)->Page().first().first, QDate(2024, 4, 1));
    EXPECT_EQ(caption(0), u"2024年度");
}

// The hovered month previews the band, heard as the days are; with a longest period the
// months that would end beyond it are disabled.
TEST_F(PeriodPopupCellsTest, MonthPanesPreviewAndLimitTheBand)
{
    make(Cells::Months);
    popup->SetMaximumSpan(62);
    open(QDate(2024, 5, 20));
    clickCell(month(2024, 5));
    hoverCell(month(2024, 6));
    EXPECT_EQ(descriptionOfCell(month(2024, 5)), u"開始日");
    EXPECT_EQ(descriptionOfCell(month(2024, 6)), u"終了日");
    EXPECT_EQ(descriptionOfCell(month(2024, 7)), u"");
    EXPECT_FALSE(accessibleCell(month(2024, 6))->state().disabled); // 61 days
    EXPECT_TRUE(accessibleCell(month(2024, 7))->state().disabled);  // 92 days
    EXPECT_FALSE(accessibleCell(month(2024, 4))->state().disabled); // a new start
    clickCell(month(2024, 7));
    EXPECT_EQ(chosen->count(), 0);
    clickCell(month(2024, 6));
    EXPECT_EQ(chosenPeriod(), period(month(2024, 5), lastOf(2024, 6)));
}

// The steps move both month panes; the keyboard over a pane's edge takes the other along.
// Calendar years with a fiscal year from January.
TEST_F(PeriodPopupCellsTest, MonthPanesMoveTogether)
{
    make(Cells::Months);
    popup->SetFiscalYearStartMonth(1);
    open(QDate(2024, 12, 1));
    EXPECT_EQ(caption(0), u"2024年");
    EXPECT_EQ(caption(1), u"2025年");
    EXPECT_FALSE(button("nextYearButton")->isEnabled());
    EXPECT_FALSE(button("prevYearButton")->isEnabled());

    popup->SetDateRange(QDate(2020, 1, 1), QDate(2030, 12, 31));
    open(QDate(2024, 12, 1));
    QTest::mouseClick(button("nextYearButton"), Qt::LeftButton);
    EXPECT_EQ(caption(0), u"2025年");
    EXPECT_EQ(caption(1), u"2026年");
    QTest::mouseClick(button("prevYearButton"), Qt::LeftButton);
    QTest::mouseClick(button("prevYearButton"), Qt::LeftButton);
    EXPECT_EQ(caption(0), u"2023年");
    EXPECT_EQ(caption(1), u"2024年");

    open(QDate(2024, 12, 1)); // December, the first pane's last cell
    QTest::keyClick(pane(0), Qt::Key_Return);
    QTest::keyClick(pane(0), Qt::Key_Right);
    EXPECT_EQ(cells(0)->Page().first().first, QDate(2025, 1, 1));
    EXPECT_EQ(cells(1)->Page().first().first, QDate(2026, 1, 1));
    EXPECT_EQ(caption(1), u"2026年");
    EXPECT_EQ(descriptionOfCell(month(2025, 1)), u"終了日"); // the keyboard previews the band
    QTest::keyClick(pane(0), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pane(1));
    QTest::keyClick(pane(1), Qt::Key_Right); // February 2026
    QTest::keyClick(pane(1), Qt::Key_Return);
    EXPECT_EQ(chosenPeriod(), period(month(2024, 12), lastOf(2026, 2)));
}

// Year panes show two pages of years and choose whole years; with eras, the part of a year
// an era holds, as the cells show it.
TEST_F(PeriodPopupCellsTest, YearPanesChooseWholeYears)
{
    make(Cells::Years);
    popup->SetDateRange(QDate(2000, 1, 1), QDate(2060, 12, 31));
    open(QDate(2024, 6, 1));
    EXPECT_EQ(caption(0), u"2019年〜2030年");
    EXPECT_EQ(caption(1), u"2031年〜2042年");
    EXPECT_EQ(presetCaptions().join(u' '), u"今年 昨年");
    QTest::mouseClick(button("nextYearButton"), Qt::LeftButton);
    EXPECT_EQ(caption(0), u"2031年〜2042年");
    EXPECT_EQ(caption(1), u"2043年〜2054年");
    QTest::mouseClick(button("prevYearButton"), Qt::LeftButton);
    clickCell(QDate(2020, 1, 1));
    clickCell(QDate(2035, 1, 1));
    EXPECT_EQ(chosenPeriod(), period(QDate(2020, 1, 1), QDate(2035, 12, 31)));

    chosen->clear();
    popup->SetEraStyle(true, true);
    open(QDate(2019, 6, 1));
    clickCell(QDate(2019, 5, 1));
    EXPECT_EQ(accessibleCell(QDate(2019, 5, 1))->text(QAccessible::Name), u"令和元年");
    EXPECT_EQ(descriptionOfCell(QDate(2019, 5, 1)), u"開始日");
    clickCell(QDate(2019, 5, 1));
    EXPECT_EQ(chosenPeriod(), period(QDate(2019, 5, 1), QDate(2019, 12, 31)));

    chosen->clear();
    const QDate today = QDate::currentDate();
    open(today);
    QTest::mouseClick(preset(QStringLiteral("昨年")), Qt::LeftButton);
    EXPECT_EQ(chosenPeriod(), period(QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31)));
}

// The presets of month panes choose whole months through the pop-up.
TEST_F(PeriodPopupCellsTest, MonthPresetsChooseWholeMonths)
{
    make(Cells::Months);
    const QDate today = QDate::currentDate();
    popup->SetDateRange(today.addYears(-2), today.addYears(2));
    open(today);
    QTest::mouseClick(preset(QStringLiteral("先月")), Qt::LeftButton);
    const QDate last = today.addMonths(-1);
    EXPECT_EQ(chosenPeriod(), period(month(last.year(), last.month()), lastOf(last.year(), last.month())));
}
