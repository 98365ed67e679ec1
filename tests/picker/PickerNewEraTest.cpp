// An era the program adds while a picker is open. The era list is one per process, and
// CTest runs each test in a process of its own.
#include "PickerFixture.h"

#include <kzDateEdit/calendar/kzEraList.h>

#include <QComboBox>
#include <QLineEdit>

using namespace kz;

using PickerNewEraTest = PickerTest;

// The pop-up names the months of the new era in its caption, and a day chosen in it shows
// in the fields with the new era.
TEST_F(PickerNewEraTest, ThePopupAndTheFieldsNameTheNewEra)
{
    picker->SetEditStyle(desYearMonthDay);
    picker->SetGengo(true);
    picker->SetFormatMonthStr(QStringLiteral("ggge年 m月"));
    ASSERT_TRUE(AddEra(QStringLiteral("新元"), QDate(2035, 1, 1)).isValid());

    openOn(EncodeDate(2036, 5, 1));
    EXPECT_EQ(caption(), u"新元2年 5月");
    QTest::mouseClick(navButton("prevYearButton"), Qt::LeftButton);
    QTest::mouseClick(navButton("prevYearButton"), Qt::LeftButton);
    EXPECT_EQ(caption(), u"令和16年 5月");
    QTest::mouseClick(navButton("nextYearButton"), Qt::LeftButton);
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(picker->date(), QDate(2035, 5, 1));
    EXPECT_EQ(picker->GengoCombo()->currentText(), u"新元");
    EXPECT_EQ(picker->YearEdit()->text(), u"1");
    EXPECT_TRUE(messages.empty());
}
