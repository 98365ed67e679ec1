#include "Unit1.h"

#include <kzDateEdit/picker/kzCompanyCalendarEdit.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/picker/kzDatePeriodPicker.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The label under the picker follows the chosen date through the company's calendar, which
// closes 12/29 ... 1/3 and works the substitute holiday of 24 November 2025.
TEST(DemoFormTest, TheLabelShowsTheDeliveryAndPaymentDatesOfTheChosenDate)
{
    TForm1 form;
    const struct
    {
        const char *name;
        QDate chosen;
        QString text;
    } rows[] = {
        {"across the new year's closure", QDate(2024, 12, 26),
         QStringLiteral("納期 2025年1月9日(木)\n支払期日 2025年1月31日(金)")},
        {"over the worked holiday, paid before the closure", QDate(2025, 11, 20),
         QStringLiteral("納期 2025年11月27日(木)\n支払期日 2025年12月26日(金)")},
        {"over a national holiday, paid before a weekend", QDate(2025, 9, 19),
         QStringLiteral("納期 2025年9月29日(月)\n支払期日 2025年10月31日(金)")},
    };
    for (const auto &row : rows) {
        form.datePicker()->setDate(row.chosen);
        EXPECT_EQ(form.businessDaysLabel()->text().toStdString(), row.text.toStdString()) << row.name;
    }
    // The picker's pop-up names the company's closed days.
    ASSERT_TRUE(form.datePicker()->businessCalendar().has_value());
    EXPECT_EQ(form.datePicker()->businessCalendar()->closedDayName(QDate(2025, 12, 30)), u"年末年始休業");
}

// The label stands under the picker, inside the form, with room for both lines.
TEST(DemoFormTest, TheLabelFitsUnderThePicker)
{
    TForm1 form;
    form.datePicker()->setDate(QDate(2025, 11, 20));
    const QLabel *label = form.businessDaysLabel();
    EXPECT_GE(label->y(), form.datePicker()->geometry().bottom());
    EXPECT_TRUE(form.rect().contains(label->geometry()));
    EXPECT_LE(label->sizeHint().width(), label->width());
    EXPECT_LE(label->sizeHint().height(), label->height());
}

// The label under the period picker counts the company's business days of the period, both
// ends included, and shows nothing while the period is open or reversed.
TEST(DemoFormTest, ThePeriodLabelCountsTheCompanysBusinessDays)
{
    TForm1 form;
    kz::TkzDatePeriodPicker *period = form.periodPicker();
    ASSERT_NE(period, nullptr);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(period->startDate(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(period->endDate(), QDate(today.year(), today.month(), today.daysInMonth()));
    EXPECT_EQ(form.periodDaysLabel()->text(), QStringLiteral("営業日 %1日").arg(period->businessDays()));

    const struct
    {
        const char *name;
        QDate start, end;
        QString text;
    } rows[] = {
        {"November 2025, its substitute holiday worked", QDate(2025, 11, 1), QDate(2025, 11, 30),
         QStringLiteral("営業日 19日")},
        {"over the new year's closure", QDate(2025, 12, 22), QDate(2026, 1, 9), QStringLiteral("営業日 10日")},
        {"one day, a Sunday", QDate(2025, 11, 2), QDate(2025, 11, 2), QStringLiteral("営業日 0日")},
        {"one day, a Monday", QDate(2025, 11, 10), QDate(2025, 11, 10), QStringLiteral("営業日 1日")},
    };
    for (const auto &row : rows) {
        period->setPeriod(row.start, row.end);
        EXPECT_EQ(form.periodDaysLabel()->text().toStdString(), row.text.toStdString()) << row.name;
    }

    period->setStartDate(QDate(2025, 11, 11)); // after the end: no count
    EXPECT_EQ(form.periodDaysLabel()->text(), QString());
    period->setEndDate(QDate(2025, 11, 14));
    EXPECT_EQ(form.periodDaysLabel()->text(), QStringLiteral("営業日 4日"));
    period->clear();
    EXPECT_EQ(form.periodDaysLabel()->text(), QString());
}

// The period picker stands under the picker's label and its own label under it, inside the
// form, with room for the longest count.
TEST(DemoFormTest, ThePeriodPickerAndItsLabelFitUnderThePicker)
{
    TForm1 form;
    form.periodPicker()->setPeriod(QDate(2025, 1, 1), QDate(2025, 12, 31));
    form.show();
    const QRect period = form.periodPicker()->geometry();
    const QLabel *label = form.periodDaysLabel();
    EXPECT_GE(period.top(), form.businessDaysLabel()->geometry().bottom());
    EXPECT_EQ(period.size(), form.periodPicker()->sizeHint());
    EXPECT_TRUE(form.rect().contains(period));
    EXPECT_GE(label->y(), period.bottom());
    EXPECT_TRUE(form.rect().contains(label->geometry()));
    EXPECT_LE(label->sizeHint().width(), label->width());
    EXPECT_LE(label->sizeHint().height(), label->height());
}

// The button opens the company's calendar in a window of its own; an edit there reaches the
// pickers and the days under them.
TEST(DemoFormTest, TheCompanyCalendarButtonEditsThePickersCalendar)
{
    TForm1 form;
    form.show();
    form.datePicker()->setDate(QDate(2025, 11, 20));
    ASSERT_NE(form.companyCalendarButton(), nullptr);
    EXPECT_EQ(form.companyCalendarButton()->text(), QStringLiteral("会社カレンダー…"));
    EXPECT_TRUE(form.rect().contains(form.companyCalendarButton()->geometry()));
    EXPECT_FALSE(form.companyCalendarButton()->geometry().intersects(form.button1()->geometry()));
    QTest::mouseClick(form.companyCalendarButton(), Qt::LeftButton);

    kz::TkzCompanyCalendarEdit *calendar = form.companyCalendarWindow();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isWindow());
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->year(), 2025);
    EXPECT_EQ(calendar->calendar(), *form.datePicker()->businessCalendar());

    form.periodPicker()->setPeriod(QDate(2025, 11, 1), QDate(2025, 11, 30));
    calendar->setCurrentDate(QDate(2025, 11, 21)); // closed: the delivery moves a day
    QTest::keyClick(calendar, Qt::Key_Space);
    EXPECT_FALSE(form.datePicker()->businessCalendar()->isBusinessDay(QDate(2025, 11, 21)));
    EXPECT_EQ(form.periodPicker()->businessCalendar(), form.datePicker()->businessCalendar());
    EXPECT_EQ(form.businessDaysLabel()->text(), QStringLiteral("納期 2025年11月28日(金)\n支払期日 2025年12月26日(金)"));
    EXPECT_EQ(form.periodDaysLabel()->text(), QStringLiteral("営業日 18日"));
    QTest::keyClick(calendar, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.businessDaysLabel()->text(), QStringLiteral("納期 2025年11月27日(木)\n支払期日 2025年12月26日(金)"));
    EXPECT_EQ(form.periodDaysLabel()->text(), QStringLiteral("営業日 19日"));

    // A second click shows the same window again.
    calendar->close();
    QTest::mouseClick(form.companyCalendarButton(), Qt::LeftButton);
    EXPECT_EQ(form.companyCalendarWindow(), calendar);
    EXPECT_TRUE(calendar->isVisible());
}
