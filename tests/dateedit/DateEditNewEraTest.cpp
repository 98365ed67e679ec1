// An era the program adds while controls are open. The era list is one per process, and
// CTest runs each test in a process of its own.
#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzEraList.h>

#include <QClipboard>

using namespace kz;

using DateEditNewEraTest = DateEditTest;

// A control made before the era was added takes it at its next display: its box lists it,
// its fields show the era's year, and the value reads back, painted or touched.
TEST_F(DateEditNewEraTest, AnOpenControlShowsAnEraAddedAfterIt)
{
    auto *untouched = new TkzDateEdit(window.get());
    untouched->SetEditStyle(desYearMonthDay);
    untouched->setGengo(true);
    edit->SetEditStyle(desYearMonthDay);
    edit->setGengo(true);
    ASSERT_EQ(edit->GengoCombo()->count(), EraList().size() + 1);
    const int widthBefore = edit->width();

    ASSERT_TRUE(AddEra(QStringLiteral("新しい元号"), QDate(2035, 1, 1)).isValid());
    for (TkzDateEdit *control : {edit, untouched}) {
        control->setDate(QDate(2036, 5, 1));
        EXPECT_EQ(control->date(), QDate(2036, 5, 1));
        EXPECT_EQ(control->YearStr(), u"2036");
        EXPECT_EQ(control->GengoCombo()->currentText(), u"新しい元号");
        EXPECT_EQ(control->YearEdit()->text(), u"2");
        EXPECT_EQ(control->GengoCombo()->count(), EraList().size() + 1);
        control->setDate(QDate(2030, 1, 1));
        EXPECT_EQ(control->GengoCombo()->currentText(), u"令和");
    }
    EXPECT_GT(edit->width(), widthBefore); // the box is as wide as its longest name

    // A pasted date of the new era.
    edit->setDate(QDate());
    QApplication::clipboard()->setText(QStringLiteral("新しい元号2年5月1日"));
    edit->YearEdit()->setFocus();
    QTest::keyClick(edit->YearEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"新しい元号");
    EXPECT_EQ(edit->date(), QDate(2036, 5, 1));
    EXPECT_TRUE(messages.empty());
}
