#include "DayCells.h"
#include "PickerFixture.h"

#include "kzLookTest.h"

#include <kzDateEdit/calendar/kzQDateTime.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

using namespace kz;

namespace {

// A company closed from 12/29 to 1/3 that works 成人の日 2025 (Monday 13 January).
BusinessCalendar companyCalendar()
{
    BusinessCalendar calendar;
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始休業"));
    calendar.addWorkingDay(QDate(2025, 1, 13));
    return calendar;
}

const QColor closedGreen(0, 128, 0);

} // namespace

// A picker with the company's calendar, set before its pop-up is first built.
class PickerBusinessCalendarTest : public PickerTest
{
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        picker->SetGengo(false);
        picker->setBusinessCalendar(companyCalendar());
    }

    QString toolTipOf(QDate date) { return ::toolTipOf(grid(), date); }
    QString descriptionOf(QDate date) { return accessibleCellOf(grid(), date)->text(QAccessible::Description); }
};

TEST_F(PickerBusinessCalendarTest, ClosedDaysAndHolidaysAreNamedInToolTipsAndToAScreenReader)
{
    const struct
    {
        const char *name;
        QDate date;
        QString text;
    } rows[] = {
        {"a company's closed day", QDate(2025, 1, 3), QStringLiteral("年末年始休業")},
        {"a company's closed day on a holiday", QDate(2025, 1, 1), QStringLiteral("年末年始休業")},
        {"a closed day at the end of the year", QDate(2024, 12, 30), QStringLiteral("年末年始休業")},
        {"a holiday the company works", QDate(2025, 1, 13), QStringLiteral("成人の日")},
        {"a holiday the company closes", QDate(2025, 2, 11), QStringLiteral("建国記念の日")},
        {"a Sunday", QDate(2025, 1, 5), QString()},
        {"an ordinary day", QDate(2025, 1, 7), QString()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        openOn(EncodeDate(row.date.year(), row.date.month(), 20));
        EXPECT_EQ(toolTipOf(row.date), row.text);
        EXPECT_EQ(descriptionOf(row.date), row.text);
        QToolTip::hideText();
        press();
    }
}

// The calendar is read back as it was set, and cleared.
TEST_F(PickerBusinessCalendarTest, TheCalendarIsReadBackAndCleared)
{
    ASSERT_TRUE(picker->businessCalendar().has_value());
    EXPECT_FALSE(picker->businessCalendar()->isBusinessDay(QDate(2025, 1, 3)));
    EXPECT_TRUE(picker->businessCalendar()->isBusinessDay(QDate(2025, 1, 13)));
    picker->clearBusinessCalendar();
    EXPECT_FALSE(picker->businessCalendar().has_value());
    openOn(EncodeDate(2025, 1, 20));
    EXPECT_EQ(toolTipOf(QDate(2025, 1, 1)), u"元日");
    EXPECT_EQ(toolTipOf(QDate(2025, 1, 13)), u"成人の日");
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
    EXPECT_EQ(toolTipOf(QDate(2025, 1, 3)), QString());
}

using PickerWithoutBusinessCalendarTest = PickerTest;

// Without a calendar the grid is drawn as it always was: neither the closed-day colour nor a
// calendar set and cleared again changes a pixel, while a calendar set changes the month.
TEST_F(PickerWithoutBusinessCalendarTest, TheGridIsDrawnAsBefore)
{
    openOn(EncodeDate(2025, 1, 20));
    const QImage before = grid()->grab().toImage();
    picker->setClosedDayColor(closedGreen);
    EXPECT_EQ(grid()->grab().toImage(), before);
    picker->setBusinessCalendar(companyCalendar());
    EXPECT_NE(grid()->grab().toImage(), before);
    picker->clearBusinessCalendar();
    EXPECT_EQ(grid()->grab().toImage(), before);
}

// A picker with the company's calendar under the light or the dark look.
using PickerBusinessCalendarColourTest = UnderLook<PickerBusinessCalendarTest>;

INSTANTIATE_TEST_SUITE_P(Looks, PickerBusinessCalendarColourTest, ::testing::Bool(), lookName);

// The company's closed days in the closed-day colour, national holidays red unless worked,
// the weekend as always; coloured numbers keep a contrast of 3:1, the others of 4.5:1.
TEST_P(PickerBusinessCalendarColourTest, ClosedDaysAreDrawnInTheClosedDayColour)
{
    const struct
    {
        const char *name;
        QDate date;
        bool closedColourSet;
        Ink ink;
    } rows[] = {
        {"a company's closed day", QDate(2025, 1, 3), true, Ink::Green},
        {"a company's closed day on a holiday", QDate(2025, 1, 1), true, Ink::Green},
        {"a company's closed day on a Sunday", QDate(2024, 12, 29), true, Ink::Green},
        {"a company's closed day by default", QDate(2025, 1, 3), false, Ink::Red},
        {"a holiday the company works", QDate(2025, 1, 13), true, Ink::Other},
        {"a holiday the company closes", QDate(2025, 2, 11), true, Ink::Red},
        {"a Saturday", QDate(2025, 1, 4), true, Ink::Blue},
        {"a Sunday", QDate(2025, 1, 5), true, Ink::Red},
        {"an ordinary day", QDate(2025, 1, 7), true, Ink::Other},
        {"the selected closed day", QDate(2025, 1, 2), true, Ink::Green},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        picker->setClosedDayColor(row.closedColourSet ? closedGreen : ToQColor(clRed));
        const bool selected = row.name == std::string_view("the selected closed day");
        openOn(EncodeDate(row.date.year(), row.date.month(), selected ? row.date.day() : 20));
        const QImage picture = grid()->grab().toImage();
        const QRect inside = cellOf(grid(), row.date).adjusted(2, 2, -2, -2);
        EXPECT_EQ(inkOf(picture, inside), row.ink) << inkIn(picture, inside).name().toStdString();
        EXPECT_GE(textContrast(picture, inside), row.ink == Ink::Other ? 4.5 : 3.0);
        press();
    }
}
