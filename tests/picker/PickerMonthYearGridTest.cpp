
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
