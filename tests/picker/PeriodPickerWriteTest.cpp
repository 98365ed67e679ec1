#include "PeriodPickerFixture.h"
#include "kzWarningRecorder.h"

#include <QSignalSpy>

#include <climits>

using namespace kz;

namespace {

struct PeriodWrite
{
    const char *name;
    QDate start, end;
    int maximumSpan;
    bool taken;
};

class PeriodWriteTest : public PeriodPickerTest, public ::testing::WithParamInterface<PeriodWrite>
{
};

} // namespace

// setPeriod takes a period whole or not at all: a reversed one, one longer than
// maximumSpan or one with an end outside the range is refused silently, both ends keeping
// what they had.
TEST_P(PeriodWriteTest, SetPeriodTakesOrKeeps)
{
    const PeriodWrite &write = GetParam();
    period->setDateRange(QDate(2020, 1, 1), QDate(2030, 12, 31));
    period->setMaximumSpan(write.maximumSpan);
    period->setPeriod(QDate(2025, 1, 6), QDate(2025, 1, 10));
    ASSERT_EQ(period->validate(), TkzDateEditErrors());

    period->setPeriod(write.start, write.end);

    EXPECT_TRUE(messages.empty());
    if (write.taken) {
        EXPECT_EQ(period->startDate(), write.start);
        EXPECT_EQ(period->endDate(), write.end);
        EXPECT_FALSE(period->validate().testFlag(derSetDateTimeError));
    } else {
        EXPECT_EQ(period->startDate(), QDate(2025, 1, 6));
        EXPECT_EQ(period->endDate(), QDate(2025, 1, 10));
        EXPECT_EQ(period->validate(), TkzDateEditErrors(derSetDateTimeError));
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, PeriodWriteTest, ::testing::Values(
    PeriodWrite{"OneDay", QDate(2025, 4, 1), QDate(2025, 4, 1), 0, true},
    PeriodWrite{"Month", QDate(2025, 4, 1), QDate(2025, 4, 30), 0, true},
    PeriodWrite{"Reversed", QDate(2025, 4, 30), QDate(2025, 4, 1), 0, false},
    PeriodWrite{"AtMaximumSpan", QDate(2025, 4, 1), QDate(2025, 5, 1), 31, true},
    PeriodWrite{"BeyondMaximumSpan", QDate(2025, 4, 1), QDate(2025, 5, 2), 31, false},
    PeriodWrite{"EndBeyondTheRange", QDate(2030, 12, 1), QDate(2031, 1, 1), 0, false},
    PeriodWrite{"StartBeforeTheRange", QDate(2019, 12, 31), QDate(2020, 1, 1), 0, false}),
    [](const ::testing::TestParamInfo<PeriodWrite> &info) { return info.param.name; });

// A mapper writes one end at a time: neither write judges the order, which the next may mend.
TEST_F(PeriodPickerTest, OneEndWritesAreNeverRefusedForTheOrder)
{
    period->setMaximumSpan(10);
    period->setPeriod(QDate(2025, 1, 6), QDate(2025, 1, 10));
    period->setStartDate(QDate(2025, 3, 1)); // after the end, and far from it
    EXPECT_EQ(period->startDate(), QDate(2025, 3, 1));
    EXPECT_EQ(period->validate(), TkzDateEditErrors(derPeriodOrder));
    period->setEndDate(QDate(2025, 3, 31));
    EXPECT_EQ(period->endDate(), QDate(2025, 3, 31));
    EXPECT_EQ(period->validate(), TkzDateEditErrors(derPeriodSpan));
    period->setEndDate(QDate(2025, 3, 10));
    EXPECT_EQ(period->validate(), TkzDateEditErrors());
    EXPECT_TRUE(messages.empty());
}

// The USER property carries both ends; an empty list (a NULL) empties them, and a list of
// anything but two dates is refused.
TEST_F(PeriodPickerTest, PeriodPropertyIsBothEnds)
{
    ASSERT_TRUE(period->metaObject()->userProperty().isValid());
    EXPECT_STREQ(period->metaObject()->userProperty().name(), "period");
    period->setProperty("period", QVariantList{QDate(2025, 4, 1), QStringLiteral("2025-04-30")});
    EXPECT_EQ(period->period(), (QVariantList{QDate(2025, 4, 1), QDate(2025, 4, 30)}));

    period->setPeriod(QVariantList{QDate(2025, 5, 1)});
    EXPECT_EQ(period->startDate(), QDate(2025, 4, 1));
    EXPECT_TRUE(period->validate().testFlag(derSetDateTimeError));

    period->setPeriod(QVariantList());
    EXPECT_TRUE(start()->IsEmpty());
    EXPECT_TRUE(end()->IsEmpty());
    EXPECT_EQ(period->period(), (QVariantList{QDate(), QDate()}));
}

// In a layout of months the start stands for its first day and the end for its last; in a
// layout of years, for the year's.
TEST_F(PeriodPickerTest, MonthAndYearLayoutsReadWholeMonthsAndYears)
{
    period->setEditStyle(desYearMonth);
    period->setPeriod(QDate(2025, 4, 15), QDate(2025, 6, 3));
    EXPECT_EQ(period->startDate(), QDate(2025, 4, 1));
    EXPECT_EQ(period->endDate(), QDate(2025, 6, 30));
    EXPECT_EQ(period->days(), 91);

    period->setEditStyle(desYear);
    EXPECT_FALSE(period->startDate().isValid()); // a new layout empties the ends
    period->setPeriod(QDate(2024, 5, 1), QDate(2024, 5, 1));
    EXPECT_EQ(period->startDate(), QDate(2024, 1, 1));
    EXPECT_EQ(period->endDate(), QDate(2024, 12, 31));
    EXPECT_EQ(period->days(), 366);
}

// Only layouts of dates without times are periods; any other is refused with a warning.
TEST_F(PeriodPickerTest, EditStyleRefusesLayoutsWithTimes)
{
    period->setEditStyle(desYearMonth);
    for (TkzDateEditStyle refused : {desYearMonthDayHMS, desYearMonthDayHM, desHourMinute}) {
        const WarningRecorder recorder;
        period->setEditStyle(refused);
        ASSERT_EQ(recorder.warnings().size(), 1);
        EXPECT_TRUE(recorder.warnings()[0].contains(u"setEditStyle")) << recorder.warnings()[0].toStdString();
        EXPECT_EQ(period->EditStyle(), desYearMonth);
        EXPECT_EQ(start()->EditStyle(), desYearMonth);
        EXPECT_EQ(end()->EditStyle(), desYearMonth);
    }
}

// The settings reach both ends; the range too, with the date rules' own handling.
TEST_F(PeriodPickerTest, SettingsReachBothEnds)
{
    period->setGengo(false);
    period->setYeardigit(yddigit2);
    period->setGannen(true);
    period->setCanEmptyEnd(true);
    period->setDateRange(QDate(2025, 12, 31), QDate(2025, 1, 1)); // the rules move the maximum up
    for (TkzDateEdit *edit : {start(), end()}) {
        EXPECT_FALSE(edit->Gengo());
        EXPECT_EQ(edit->Yeardigit(), yddigit2);
        EXPECT_TRUE(edit->Gannen());
        EXPECT_FALSE(edit->ExitCheck());
        EXPECT_EQ(edit->minimumDate(), QDate(2025, 12, 31));
        EXPECT_EQ(edit->maximumDate(), QDate(2025, 12, 31));
    }
    EXPECT_FALSE(start()->CanEmpty());
    EXPECT_TRUE(end()->CanEmpty());
    period->clearMinimumDate();
    period->clearMaximumDate();
    EXPECT_EQ(end()->minimumDate(), QDate(1873, 1, 1));
    EXPECT_EQ(end()->maximumDate(), QDate(9999, 12, 31));
    period->setEditGengo(false);
    EXPECT_FALSE(start()->EditGengo());
    EXPECT_FALSE(end()->EditGengo());
}

// Values no setting means are refused with a warning, the setting keeping its value; a
// negative longest span is none.
TEST_F(PeriodPickerTest, SettingsRefuseValuesTheyCannotMean)
{
    const WarningRecorder recorder;
    period->setStartOfWeek(7);
    period->setStartOfWeek(-1);
    period->setFiscalYearStartMonth(0);
    period->setFiscalYearStartMonth(13);
    period->setEditStyle(static_cast<TkzDateEditStyle>(255));
    EXPECT_EQ(recorder.warnings().size(), 5);
    EXPECT_EQ(period->StartOfWeek(), 0);
    EXPECT_EQ(period->fiscalYearStartMonth(), 4);
    EXPECT_EQ(period->EditStyle(), desYearMonthDay);

    period->setMaximumSpan(-5);
    EXPECT_EQ(period->maximumSpan(), 0);
    period->setMaximumSpan(INT_MAX);
    period->setGengo(false); // era years end in 2087
    period->setPeriod(QDate(1873, 1, 1), QDate(9999, 12, 31));
    EXPECT_EQ(period->validate(), TkzDateEditErrors());
    EXPECT_EQ(period->days(), 2'958'465 + 9'859 + 1);
}
