// The pop-up as a view of its own, with no picker: it shows what it is given and tells by
// QDate signals what the user does in it.
#include "kzDateEditCellGrid_p.h"
#include "kzDateEditPopup_p.h"

#include "kzQStringPrinter.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/picker/kzDateEditCalendar.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kz;

namespace {

// A shown control with a pop-up for it that takes the days 10 May ... 20 June 2024.
class PopupViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        control.resize(200, 30);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
        popup = new TkzDateEditPopup(&control);
        popup->SetMonthFormat(QStringLiteral("YYYY 年 M月"));
        popup->SetDateRange(QDate(2024, 5, 10), QDate(2024, 6, 20));
    }

    void open(QDate date)
    {
        popup->Open(QRect(control.mapToGlobal(QPoint()), control.size()), static_cast<TDateTime>(DayNumberOf(date)));
    }

    TkzDateEditCalendar *grid() const { return popup->Grid(); }
    QToolButton *button(const char *name) const { return popup->findChild<QToolButton *>(QLatin1String(name)); }
    QString caption() const { return popup->findChild<QLabel *>(QStringLiteral("monthCaption"))->text(); }
    QDate shownDate() const { return QDate(grid()->Year(), grid()->Month(), grid()->Day()); }

    // A click on a day cell of the grid.
    void clickCell(int col, int row)
    {
        const QPoint cell(col * ((grid()->width() - 6) / 7 + 1) + 2, row * ((grid()->height() - 6) / 7 + 1) + 2);
        QTest::mouseClick(grid(), Qt::LeftButton, {}, cell);
    }

    QWidget control;
    TkzDateEditPopup *popup = nullptr; // a child of the control
};

} // namespace

// Opening shows the value given, its caption and the steps the range allows, and tells none
// of it back.
TEST_F(PopupViewTest, TheValueGivenIsShownAndNotToldBack)
{
    QSignalSpy shown(popup, &TkzDateEditPopup::dateShown);
    open(QDate(2024, 5, 15));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(shownDate(), QDate(2024, 5, 15));
    EXPECT_EQ(caption(), u"2024 年 5月");
    EXPECT_FALSE(button("prevMonthButton")->isEnabled());
    EXPECT_TRUE(button("nextMonthButton")->isEnabled());
    EXPECT_FALSE(button("nextYearButton")->isEnabled());
}

// A step and a click are told as the dates they show; the click on a day chooses it and
// closes the pop-up.
TEST_F(PopupViewTest, StepsAndClicksAreToldAsDates)
{
    open(QDate(2024, 5, 15));
    QSignalSpy shown(popup, &TkzDateEditPopup::dateShown);
    QSignalSpy chosen(popup, &TkzDateEditPopup::dayChosen);
    QTest::mouseClick(button("nextMonthButton"), Qt::LeftButton);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0][0].toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(caption(), u"2024 年 6月");
    EXPECT_FALSE(button("nextMonthButton")->isEnabled()); // July lies outside the range
    EXPECT_EQ(chosen.count(), 0);

    clickCell(1, 2); // Monday 3 June: the 1st is a Saturday
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown[1][0].toDate(), QDate(2024, 6, 3));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toDate(), QDate(2024, 6, 3));
    EXPECT_FALSE(popup->isVisible());
}

// 今日 asks the owner for today: the pop-up does not move by itself.
TEST_F(PopupViewTest, TodayIsAskedForAndNotShownByItself)
{
    const QDate today = QDate::currentDate();
    popup->SetDateRange(today.addYears(-1), today.addYears(1));
    open(today.addMonths(-2));
    QSignalSpy asked(popup, &TkzDateEditPopup::todayClicked);
    QSignalSpy shown(popup, &TkzDateEditPopup::dateShown);
    QTest::mouseClick(button("todayButton"), Qt::LeftButton);
    EXPECT_EQ(asked.count(), 1);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(shownDate(), today.addMonths(-2));
    popup->ShowDate(static_cast<TDateTime>(DayNumberOf(today)));
    EXPECT_EQ(shownDate(), today);
    EXPECT_EQ(shown.count(), 0);
}

// The first weekday and the era style are the ones given, not read from anywhere else.
TEST_F(PopupViewTest, TheFirstWeekdayAndTheEraStyleAreTheOnesGiven)
{
    popup->SetDateRange(QDate(2019, 1, 1), QDate(2019, 12, 31));
    popup->SetStartOfWeek(1);
    const struct
    {
        bool gengo, gannen;
        const char16_t *name;
    } rows[] = {
        {true, true, u"令和元年5月1日 水曜日"},
        {true, false, u"令和1年5月1日 水曜日"},
        {false, true, u"2019年5月1日 水曜日"},
    };
    for (const auto &row : rows) {
        popup->SetEraStyle(row.gengo, row.gannen);
        open(QDate(2019, 5, 1));
        EXPECT_EQ(grid()->StartOfWeek(), 1);
        EXPECT_EQ(grid()->Col(), 2); // Wednesday, counted from Monday
        EXPECT_EQ(grid()->CellName(grid()->Col(), grid()->Row()), QString::fromUtf16(row.name));
        popup->hide();
    }
}

// A pop-up of months shows the value given without telling it back; a click tells the first
// day of the month (the range's first day in the month it begins in) as shown and chosen, Esc
// closes it telling none.
TEST_F(PopupViewTest, APopupOfMonthsTellsTheMonthChosen)
{
    delete popup;
    popup = new TkzDateEditPopup(&control, TkzDateEditPopup::Cells::Months);
    popup->SetDateRange(QDate(2024, 5, 10), QDate(2024, 9, 20));
    EXPECT_EQ(popup->Grid(), nullptr);
    TkzDateEditCellGrid *months = popup->CellGrid();
    ASSERT_NE(months, nullptr);
    QSignalSpy shown(popup, &TkzDateEditPopup::dateShown);
    QSignalSpy chosen(popup, &TkzDateEditPopup::dayChosen);
    QSignalSpy closed(popup, &TkzDateEditPopup::closedUp);
    const struct
    {
        int clicked;
        QDate told;
    } rows[] = {{4, QDate(2024, 5, 10)}, {6, QDate(2024, 7, 1)}, {9, QDate()}}; // 10月 is outside
    for (const auto &row : rows) {
        open(QDate(2024, 6, 1));
        EXPECT_EQ(caption(), u"令和6年");
        EXPECT_EQ(shown.count(), 0);
        QTest::mouseClick(months, Qt::LeftButton, {}, months->CellRect(row.clicked).center());
        EXPECT_EQ(popup->isVisible(), !row.told.isValid());
        if (row.told.isValid()) {
            ASSERT_EQ(shown.count(), 1);
            EXPECT_EQ(shown[0][0].toDate(), row.told);
            ASSERT_EQ(chosen.count(), 1);
            EXPECT_EQ(chosen[0][0].toDate(), row.told);
        }
        shown.clear();
        chosen.clear();
    }
    QTest::keyClick(months, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(shown.count() + chosen.count(), 0);
}
