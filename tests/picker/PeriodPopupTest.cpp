// The period pop-up by clicks and keys on its two day panes: the start, then the end.
#include "PeriodPopupFixture.h"

#include <kzDateEdit/calendar/kzPeriodPresets.h>

#include <vector>

using namespace kz;

namespace {

QDate may(int day)
{
    return QDate(2024, 5, day);
}

QDate june(int day)
{
    return QDate(2024, 6, day);
}

} // namespace

// The first click chooses the start, the second the end and closes the pop-up; a second
// click before the start makes it the new start instead.
TEST_F(PeriodPopupTest, ClicksChooseTheStartThenTheEnd)
{
    const struct
    {
        std::vector<QDate> clicks;
        std::optional<std::pair<QDate, QDate>> chosen;
    } rows[] = {
        {{may(10), june(3)}, period(may(10), june(3))},
        {{may(20), may(12), may(25)}, period(may(12), may(25))},
        {{may(20), may(20)}, period(may(20), may(20))},
        {{june(30), may(1)}, std::nullopt},
        {{may(20)}, std::nullopt},
    };
    for (const auto &row : rows) {
        make(Cells::Days);
        open(may(15));
        for (const QDate &day : row.clicks)
            clickDay(day);
        EXPECT_EQ(chosenPeriod(), row.chosen) << row.clicks.front().toString(Qt::ISODate).toStdString();
        EXPECT_EQ(popup->isVisible(), !row.chosen);
        EXPECT_EQ(closed->count(), 0);
    }
}

// The pop-up opens on the period given: the start's month and the next, the period painted
// and heard, and nothing told back.
TEST_F(PeriodPopupTest, OpensOnThePeriodGiven)
{
    open(may(1), june(3));
    EXPECT_EQ(caption(0), u"2024 年 5月");
    EXPECT_EQ(caption(1), u"2024 年 6月");
    const struct
    {
        QDate day;
        const char16_t *description;
    } rows[] = {
        {may(1), u"開始日"},
        {may(3), u"憲法記念日\n期間内"}, // the holiday's name, then its place in the period
        {may(31), u"期間内"},
        {june(3), u"終了日"},
        {june(4), u""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(descriptionOf(row.day), QString::fromUtf16(row.description)) << row.day.day();
    EXPECT_EQ(chosen->count(), 0);

    // An open end paints the start alone.
    open(may(20), QDate());
    EXPECT_EQ(descriptionOf(may(20)), u"開始日");
    EXPECT_EQ(descriptionOf(may(21)), u"");
}

// Once a start is chosen, the hovered day previews the band up to it; a day before the start
// previews nothing but the start.
TEST_F(PeriodPopupTest, TheHoveredDayPreviewsTheBand)
{
    open(may(15));
    hoverDay(june(3));
    EXPECT_EQ(descriptionOf(june(3)), u""); // no start yet
    clickDay(may(10));
    hoverDay(june(3));
    EXPECT_EQ(descriptionOf(may(10)), u"開始日");
    EXPECT_EQ(descriptionOf(may(20)), u"期間内");
    EXPECT_EQ(descriptionOf(june(3)), u"終了日");
    EXPECT_EQ(descriptionOf(june(4)), u"");
    hoverDay(may(7));
    EXPECT_EQ(descriptionOf(may(10)), u"開始日");
    EXPECT_EQ(descriptionOf(may(20)), u"");
    EXPECT_EQ(descriptionOf(may(7)), u"");
    EXPECT_EQ(chosen->count(), 0);
}

// Esc in a pane or on a button, and the activation lost, close the pop-up without a choice;
// the next opening starts afresh.
TEST_F(PeriodPopupTest, EscAndALostActivationCloseWithoutAChoice)
{
    open(may(15));
    clickDay(may(20));
    QTest::keyClick(pane(0), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(closed->count(), 1);

    open(may(15));
    EXPECT_EQ(descriptionOf(may(20)), u""); // the start chosen before is forgotten
    clickDay(may(12));
    EXPECT_TRUE(popup->isVisible());
    QTest::keyClick(button("nextMonthButton"), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(closed->count(), 2);

    open(may(15));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, 1000));
    EXPECT_EQ(closed->count(), 3);
    EXPECT_EQ(chosen->count(), 0);
}

// With a longest period, the days beyond it from the start chosen are disabled, and neither a
// click nor a hover reaches them; the days before the start stay open to a new start.
TEST_F(PeriodPopupTest, TheLongestPeriodDisablesTheDaysBeyondIt)
{
    popup->SetMaximumSpan(10);
    open(may(15));
    EXPECT_TRUE(enabled(june(30)));
    clickDay(may(20));
    EXPECT_TRUE(enabled(may(29)));
    EXPECT_FALSE(enabled(may(30)));
    EXPECT_FALSE(enabled(june(3)));
    EXPECT_TRUE(enabled(may(1)));
    hoverDay(may(30));
    EXPECT_EQ(descriptionOf(may(25)), u"");
    clickDay(may(30));
    EXPECT_EQ(chosen->count(), 0);
    clickDay(may(29));
    EXPECT_EQ(chosenPeriod(), period(may(20), may(29))); // ten days, both counted
}

// The range's edges: days outside it are disabled and refused; the steps stop where no month
// of the range is left for the first pane, which leaves the range's last month to the second.
TEST_F(PeriodPopupTest, TheRangeDisablesDaysAndSteps)
{
    popup->SetDateRange(may(10), june(20));
    open(june(15));
    EXPECT_EQ(caption(0), u"2024 年 5月");
    EXPECT_EQ(caption(1), u"2024 年 6月");
    EXPECT_FALSE(enabled(may(9)));
    EXPECT_TRUE(enabled(may(10)));
    EXPECT_TRUE(enabled(june(20)));
    EXPECT_FALSE(enabled(june(21)));
    for (const char *name : {"prevYearButton", "prevMonthButton", "nextMonthButton", "nextYearButton", "todayButton"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    clickDay(may(9));
    clickDay(june(21));
    clickDay(may(12));
    EXPECT_EQ(chosen->count(), 0);
    clickDay(june(20));
    EXPECT_EQ(chosenPeriod(), period(may(12), june(20)));

    // A range within a month: the second pane shows the next month, all of it disabled.
    popup->SetDateRange(may(10), may(20));
    open(may(15));
    EXPECT_EQ(caption(1), u"2024 年 6月");
    EXPECT_FALSE(enabled(june(1)));
}

// The navigation moves both panes, the start chosen kept; 今日 leads to today's month.
TEST_F(PeriodPopupTest, TheNavigationMovesBothPanes)
{
    open(may(15));
    clickDay(may(20));
    const struct
    {
        const char *button;
        const char16_t *first, *second;
    } steps[] = {
        {"nextMonthButton", u"2024 年 6月", u"2024 年 7月"},
        {"nextYearButton", u"2025 年 6月", u"2025 年 7月"},
        {"prevYearButton", u"2024 年 6月", u"2024 年 7月"},
        {"prevMonthButton", u"2024 年 5月", u"2024 年 6月"},
        {"nextMonthButton", u"2024 年 6月", u"2024 年 7月"},
    };
    for (const auto &step : steps) {
        QTest::mouseClick(button(step.button), Qt::LeftButton);
        EXPECT_EQ(caption(0), QString::fromUtf16(step.first)) << step.button;
        EXPECT_EQ(caption(1), QString::fromUtf16(step.second)) << step.button;
    }
    clickDay(QDate(2024, 7, 5));
    EXPECT_EQ(chosenPeriod(), period(may(20), QDate(2024, 7, 5)));
    chosen->clear();

    // The last steps lead to the month before the range's last one.
    open(QDate(2025, 11, 10));
    EXPECT_EQ(caption(0), u"2025 年 11月");
    EXPECT_FALSE(button("nextMonthButton")->isEnabled());
    EXPECT_TRUE(button("prevYearButton")->isEnabled());

    const QDate today = QDate::currentDate();
    popup->SetDateRange(today.addYears(-2), today.addYears(2));
    open(today.addYears(-1));
    QTest::mouseClick(button("todayButton"), Qt::LeftButton);
    EXPECT_EQ(paneOf(today), days(0));
    EXPECT_EQ(chosen->count(), 0);
}

// Keys alone: Enter chooses the start on the keyboard's day, the arrows preview the band, Tab
// goes to the second pane, and Enter there chooses the end.
TEST_F(PeriodPopupTest, KeysAloneChooseAPeriod)
{
    open(may(15));
    QTest::keyClick(pane(0), Qt::Key_Return);
    EXPECT_TRUE(popup->isVisible());
    QTest::keyClick(pane(0), Qt::Key_Right);
    QTest::keyClick(pane(0), Qt::Key_Right);
    EXPECT_EQ(descriptionOf(may(16)), u"期間内");
    EXPECT_EQ(descriptionOf(may(17)), u"終了日");
    QTest::keyClick(pane(0), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pane(1));
    QTest::keyClick(pane(1), Qt::Key_Down); // 1 June, a Saturday, to the 8th
    QTest::keyClick(pane(1), Qt::Key_Enter);
    EXPECT_EQ(chosenPeriod(), period(may(15), june(8)));
}

// Tab goes from pane to pane, through the presets and the buttons, and back; Enter on a
// preset chooses it.
TEST_F(PeriodPopupTest, TabReachesThePanesThePresetsAndTheButtons)
{
    const QDate today = QDate::currentDate();
    popup->SetDateRange(today.addYears(-5), today.addYears(5));
    open(today);
    QStringList reached;
    for (int i = 0; i < 14; ++i) {
        reached << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(reached.join(u' '), u"firstPane secondPane preset0 preset1 preset2 preset3 preset4 preset5 "
                                  "prevYearButton prevMonthButton todayButton nextMonthButton nextYearButton firstPane");
    while (QApplication::focusWidget() != preset(QStringLiteral("今日")))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(chosenPeriod(), period(today, today));
}

// Each preset chooses its period from today, with the pop-up's first weekday and fiscal
// year, and closes the pop-up.
TEST_F(PeriodPopupTest, PresetsChooseTheirPeriods)
{
    const QDate today = QDate::currentDate();
    const auto choose = [&](const char16_t *caption) {
        chosen->clear();
        popup->SetDateRange(today.addYears(-3), today.addYears(3));
        open(today);
        QToolButton *b = preset(QString::fromUtf16(caption));
        if (!b)
            return std::optional<std::pair<QDate, QDate>>();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(popup->isVisible());
        return chosenPeriod();
    };
    popup->SetStartOfWeek(1);
    popup->SetFiscalYearStartMonth(1);
    EXPECT_EQ(choose(u"今日"), period(today, today));
    const auto week = choose(u"今週");
    ASSERT_TRUE(week);
    EXPECT_EQ(week->first.dayOfWeek(), Qt::Monday);
    EXPECT_EQ(week->first.daysTo(week->second), 6);
    EXPECT_TRUE(week->first <= today && today <= week->second);
    EXPECT_EQ(choose(u"今月"), period(QDate(today.year(), today.month(), 1),
                                      QDate(today.year(), today.month(), today.daysInMonth())));
    const QDate lastMonth = today.addMonths(-1);
    EXPECT_EQ(choose(u"先月"), period(QDate(lastMonth.year(), lastMonth.month(), 1),
                                      QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth())));
    EXPECT_EQ(choose(u"今年度"), period(QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)));
    EXPECT_EQ(choose(u"前年度"), period(QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31)));

    popup->SetStartOfWeek(0);
    popup->SetFiscalYearStartMonth(4);
    const auto sundayWeek = choose(u"今週");
    ASSERT_TRUE(sundayWeek);
    EXPECT_EQ(sundayWeek->first.dayOfWeek(), Qt::Sunday);
    const int fiscalYear = today.month() >= 4 ? today.year() : today.year() - 1;
    EXPECT_EQ(choose(u"今年度"), period(QDate(fiscalYear, 4, 1), QDate(fiscalYear + 1, 3, 31)));
}

// A preset whose period the range or the longest period refuses is disabled.
TEST_F(PeriodPopupTest, PresetsTheSettingsRefuseAreDisabled)
{
    const QDate today = QDate::currentDate();
    popup->SetDateRange(today.addYears(-3), today.addYears(3));
    popup->SetMaximumSpan(31);
    open(today);
    EXPECT_TRUE(preset(QStringLiteral("今月"))->isEnabled());
    EXPECT_TRUE(preset(QStringLiteral("今週"))->isEnabled());
    EXPECT_FALSE(preset(QStringLiteral("今年度"))->isEnabled());
    EXPECT_FALSE(preset(QStringLiteral("前年度"))->isEnabled());

    popup->SetMaximumSpan(0);
    popup->SetDateRange(today, today.addYears(3));
    open(today);
    EXPECT_TRUE(preset(QStringLiteral("今日"))->isEnabled());
    EXPECT_FALSE(preset(QStringLiteral("先月"))->isEnabled());
    EXPECT_EQ(preset(QStringLiteral("今月"))->isEnabled(), today.day() == 1);
}
