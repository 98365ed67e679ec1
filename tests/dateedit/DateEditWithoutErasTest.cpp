// A date edit in a locale without era data, where the era box holds 西暦 alone: the display
// chooses it and writes the year in the digits Yeardigit asks for, so that what it shows
// reads back. Runs with LC_TIME=C as a test of its own.
#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzEraList.h>

using namespace kz;

using DateEditWithoutErasTest = DateEditTest;

TEST_F(DateEditWithoutErasTest, TheDisplayWritesTheGregorianYearAndReadsItBack)
{
    ASSERT_TRUE(EraList().isEmpty()) << "runs in a locale without era data";
    const struct
    {
        TkzYeardigitSet digits;
        const char16_t *year;
    } rows[] = {{yddigit4, u"2024"}, {yddigit2, u"24"}};
    for (const auto &row : rows) {
        edit->SetYeardigit(row.digits);
        edit->SetDateTime(at(2024, 5, 3));
        const QString year = QString::fromUtf16(row.year);
        EXPECT_EQ(edit->GengoCombo()->currentText(), u"西暦") << year.toStdString();
        EXPECT_EQ(edit->YearEdit()->text(), year);
        EXPECT_EQ(edit->DateTime(), at(2024, 5, 3)) << year.toStdString();
        EXPECT_EQ(edit->date(), QDate(2024, 5, 3)) << year.toStdString();
    }
}
