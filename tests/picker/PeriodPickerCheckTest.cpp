#include "PeriodPickerFixture.h"

#include <QComboBox>
#include <QKeyEvent>

using namespace kz;

namespace {

enum class Blame { None, Start, End };

struct PeriodCase
{
    const char *name;
    QDate start, end; // an invalid date leaves the end empty
    bool canEmptyStart = false, canEmptyEnd = false;
    int maximumSpan = 0;
    const char16_t *message = nullptr; // none: the period passes
    TkzDateEditErrors kinds = {};      // of the end at fault
    Blame blame = Blame::None;         // the end at fault, which takes the focus
};

constexpr char16_t orderMessage[] = u"終了日は開始日以降の日付を入力してください．　　";
constexpr char16_t allEmptyMessage[] = u"入力欄が全て空白です．　　";

class PeriodCheckTest : public PeriodPickerTest, public ::testing::WithParamInterface<PeriodCase>
{
protected:
    // The ends as a mapper writes them, one at a time, whatever their order; focus elsewhere.
    void write(const PeriodCase &c)
    {
        period->setCanEmptyStart(c.canEmptyStart);
        period->setCanEmptyEnd(c.canEmptyEnd);
        period->setMaximumSpan(c.maximumSpan);
        period->setStartDate(c.start);
        period->setEndDate(c.end);
        outside->setFocus();
    }

    void SetUp() override
    {
        PeriodPickerTest::SetUp();
        outside = new QLineEdit(window.get());
        outside->move(20, 200);
        outside->show();
    }

    QLineEdit *outside = nullptr;
};

} // namespace

// Each end checks itself with its own messages, then the period its order and span; the
// end at fault takes the focus and keeps the kind. The silent validate() finds the same.
TEST_P(PeriodCheckTest, CheckPeriodReportsAndFocusesTheEndAtFault)
{
    const PeriodCase &c = GetParam();
    period->setGengo(true);
    write(c);
    const TkzDateEditErrors silent = period->validate();

    const bool passed = period->CheckPeriod();

    EXPECT_EQ(passed, !c.message);
    EXPECT_EQ(silent, c.kinds);
    if (!c.message) {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(QApplication::focusWidget(), outside);
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString::fromUtf16(c.message));
    TkzDateEdit *atFault = c.blame == Blame::Start ? start() : end();
    EXPECT_EQ(atFault->ErrorKinds(), c.kinds);
    EXPECT_TRUE(atFault->isAncestorOf(QApplication::focusWidget()));
}

INSTANTIATE_TEST_SUITE_P(Periods, PeriodCheckTest, ::testing::Values(
    PeriodCase{"AMonth", QDate(2025, 4, 1), QDate(2025, 4, 30)},
    PeriodCase{"OneDay", QDate(2025, 4, 1), QDate(2025, 4, 1)},
    PeriodCase{"Reversed", QDate(2025, 4, 30), QDate(2025, 4, 1), false, false, 0, orderMessage, derPeriodOrder, Blame::End},
    PeriodCase{"ReversedByADay", QDate(2025, 4, 2), QDate(2025, 4, 1), false, false, 0, orderMessage, derPeriodOrder, Blame::End},
    PeriodCase{"AtTheLongestSpan", QDate(2025, 4, 1), QDate(2025, 5, 1), false, false, 31},
    PeriodCase{"BeyondTheLongestSpan", QDate(2025, 4, 1), QDate(2025, 5, 2), false, false, 31,
               u"期間は31日以内で入力してください．　　", derPeriodSpan, Blame::End},
    PeriodCase{"ReversedAndLong", QDate(2025, 12, 1), QDate(2025, 1, 1), false, false, 31, orderMessage, derPeriodOrder, Blame::End},
    PeriodCase{"OpenEndAllowed", QDate(2025, 4, 1), QDate(), false, true},
    PeriodCase{"OpenStartAllowed", QDate(), QDate(2025, 4, 1), true, false},
    PeriodCase{"BothOpenAllowed", QDate(), QDate(), true, true},
    PeriodCase{"OpenEndRefused", QDate(2025, 4, 1), QDate(), true, false, 0, allEmptyMessage, derAllEmpty, Blame::End},
    PeriodCase{"OpenStartRefused", QDate(), QDate(2025, 4, 1), false, true, 0, allEmptyMessage, derAllEmpty, Blame::Start},
    PeriodCase{"AcrossTheEraChange", QDate(2019, 4, 25), QDate(2019, 5, 10), false, false, 16},
    PeriodCase{"ReversedAcrossTheEraChange", QDate(2019, 5, 10), QDate(2019, 4, 25), false, false, 0, orderMessage,
               derPeriodOrder, Blame::End},
    PeriodCase{"AcrossTheEraChangeTooLong", QDate(2019, 4, 25), QDate(2019, 5, 10), false, false, 15,
               u"期間は15日以内で入力してください．　　", derPeriodSpan, Blame::End}),
    [](const ::testing::TestParamInfo<PeriodCase> &info) { return info.param.name; });

// The era's first year reads as 元年 in the end, and the period across the change counts as
// one: 平成31年4月25日 〜 令和元年5月10日 is 16 days.
TEST_F(PeriodPickerTest, GannenInsideAPeriodAcrossTheEraChange)
{
    period->setGengo(true);
    period->setGannen(true);
    period->setPeriod(QDate(2019, 4, 25), QDate(2019, 5, 10));
    EXPECT_EQ(start()->GengoCombo()->currentText(), u"平成");
    EXPECT_EQ(start()->YearEdit()->text(), u"31");
    EXPECT_EQ(end()->GengoCombo()->currentText(), u"令和");
    EXPECT_EQ(end()->YearEdit()->text(), u"元");
    EXPECT_EQ(period->days(), 16);

    // 元 typed into the start makes it 令和元年 too, after the end: the order is refused.
    start()->GengoCombo()->setCurrentIndex(start()->GengoCombo()->findText(QStringLiteral("令和")));
    QLineEdit *year = start()->YearEdit();
    year->setFocus();
    year->selectAll();
    QKeyEvent gannen(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("元"));
    QApplication::sendEvent(year, &gannen);
    ASSERT_EQ(year->text(), u"元");
    type(start()->MonthEdit(), QStringLiteral("6"));
    EXPECT_EQ(period->startDate(), QDate(2019, 6, 25));
    EXPECT_EQ(period->validate(), TkzDateEditErrors(derPeriodOrder));
    EXPECT_FALSE(period->CheckPeriod());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString::fromUtf16(orderMessage));
    EXPECT_TRUE(end()->isAncestorOf(QApplication::focusWidget()));
}

// A value the range no longer takes is the end's own problem, in its own words.
TEST_F(PeriodPickerTest, AnEndOutsideTheRangeReportsItself)
{
    period->setGengo(false);
    period->setPeriod(QDate(2024, 12, 25), QDate(2025, 1, 10));
    period->setDateRange(QDate(2025, 1, 1), QDate(2025, 12, 31));
    EXPECT_EQ(period->validate(), TkzDateEditErrors(derOutOfRange));
    EXPECT_FALSE(period->CheckPeriod());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], u"2025年1月1日から2025年12月31日までの日付を入力してください．　　");
    EXPECT_EQ(start()->ErrorKinds(), TkzDateEditErrors(derOutOfRange));
    EXPECT_TRUE(start()->isAncestorOf(QApplication::focusWidget()));
}

// With DisplayError off on the end the period's problem is reported without a box, as the
// end reports its own, and the check still fails.
TEST_F(PeriodPickerTest, PeriodProblemsFollowTheEndsDisplayError)
{
    end()->setDisplayError(false);
    period->setStartDate(QDate(2025, 4, 30));
    period->setEndDate(QDate(2025, 4, 1));
    EXPECT_FALSE(period->CheckPeriod());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(end()->ErrorKinds(), TkzDateEditErrors(derPeriodOrder));
}

// Calendar days and business days counting both ends; nothing for an open or reversed
// period, and -1 without a business calendar.
TEST_F(PeriodPickerTest, DaysAndBusinessDaysCountBothEnds)
{
    period->setCanEmptyEnd(true);
    period->setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
    EXPECT_EQ(period->days(), 30);
    EXPECT_EQ(period->businessDays(), -1);

    BusinessCalendar calendar; // Saturdays, Sundays and national holidays closed
    calendar.addClosedDay(QDate(2025, 4, 30), QStringLiteral("創立記念日"));
    period->setBusinessCalendar(calendar);
    // April 2025: 22 weekdays, 昭和の日 (29th) and the company's 30th closed.
    EXPECT_EQ(period->businessDays(), 20);
    period->setPeriod(QDate(2025, 4, 28), QDate(2025, 4, 28));
    EXPECT_EQ(period->days(), 1);
    EXPECT_EQ(period->businessDays(), 1);

    period->setEndDate(QDate());
    EXPECT_EQ(period->days(), 0);
    EXPECT_EQ(period->businessDays(), 0);
    period->setEndDate(QDate(2025, 4, 1));
    EXPECT_EQ(period->days(), 0);
    EXPECT_EQ(period->businessDays(), 0);
    period->clearBusinessCalendar();
    EXPECT_EQ(period->businessDays(), -1);
}
