#include "Unit1.h"

#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QLabel>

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
