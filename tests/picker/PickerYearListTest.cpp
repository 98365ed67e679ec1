#include "PickerFixture.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QListWidget>

using namespace kz;

namespace {

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

} // namespace

class PickerYearListTest : public PickerTest
{
protected:
    QLabel *monthCaption() const { return picker->findChild<QLabel *>(QStringLiteral("monthCaption")); }
    QListWidget *yearList() const { return picker->findChild<QListWidget *>(QStringLiteral("yearList")); }

    // Opens the pop-up on a date and the year list with a click on the caption.
    void openListOn(TDateTime date)
    {
        openOn(date);
        QTest::mouseClick(monthCaption(), Qt::LeftButton);
        ASSERT_TRUE(yearList() && yearList()->isVisible());
    }

    void clickYear(const QString &text)
    {
        const QList<QListWidgetItem *> found = yearList()->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        yearList()->scrollToItem(found[0]);
        QTest::mouseClick(yearList()->viewport(), Qt::LeftButton, {}, yearList()->visualItemRect(found[0]).center());
    }
};

// Every year of the window 1873-9999 by era, oldest first; a year in which an era begins
// under both eras. With Gengo the list ends in 2087, after which the date edit takes no year.
TEST_F(PickerYearListTest, TheYearsOfTheWindowByEra)
{
    picker->SetGengo(false);
    openListOn(EncodeDate(2024, 5, 3));
    const QStringList years = texts(yearList());
    EXPECT_EQ(years.size(), 9999 - 1873 + 1 + 4);
    EXPECT_EQ(years.first(), u"明治6年 (1873)");
    EXPECT_EQ(years.last(), u"令和7981年 (9999)");
    const struct
    {
        const char16_t *end, *start;
    } boundaries[] = {
        {u"明治45年 (1912)", u"大正1年 (1912)"},
        {u"大正15年 (1926)", u"昭和1年 (1926)"},
        {u"昭和64年 (1989)", u"平成1年 (1989)"},
        {u"平成31年 (2019)", u"令和1年 (2019)"},
    };
    for (const auto &boundary : boundaries) {
        const qsizetype end = years.indexOf(QString::fromUtf16(boundary.end));
        ASSERT_GE(end, 1) << QString::fromUtf16(boundary.end).toStdString();
        EXPECT_EQ(years[end + 1], QString::fromUtf16(boundary.start));
    }
    EXPECT_EQ(yearList()->currentItem()->text(), u"令和6年 (2024)");
    QTest::keyClick(yearList(), Qt::Key_Escape);

    picker->SetGengo(true);
    picker->SetGannen(true);
    QTest::mouseClick(monthCaption(), Qt::LeftButton);
    const QStringList withGengo = texts(yearList());
    EXPECT_EQ(withGengo.last(), u"令和69年 (2087)");
    EXPECT_TRUE(withGengo.contains(u"令和元年 (2019)"));
    EXPECT_TRUE(withGengo.contains(u"大正元年 (1912)"));
    EXPECT_FALSE(withGengo.contains(u"令和1年 (2019)"));
}

// A click on a year shows that year's month in the grid and writes it into the edit, the day
// kept where the month has it; the pop-up stays open, the grid shown again.
TEST_F(PickerYearListTest, AYearChosenByMouse)
{
    openListOn(EncodeDate(2024, 2, 29));
    EXPECT_EQ(yearList()->currentItem()->text(), u"令和6年 (2024)");
    clickYear(QStringLiteral("昭和51年 (1976)"));
    EXPECT_TRUE(yearList()->isHidden());
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(grid()->CalendarDate(), EncodeDate(1976, 2, 29));
    EXPECT_EQ(picker->DateTime(), EncodeDate(1976, 2, 29));
    EXPECT_EQ(caption(), u"1976 年 2月");
    EXPECT_TRUE(closeUps.empty());

    QTest::mouseClick(monthCaption(), Qt::LeftButton);
    EXPECT_EQ(yearList()->currentItem()->text(), u"昭和51年 (1976)");
    clickYear(QStringLiteral("昭和52年 (1977)"));
    EXPECT_EQ(picker->DateTime(), EncodeDate(1977, 2, 28));

    // The caption again goes back to the grid unchanged.
    QTest::mouseClick(monthCaption(), Qt::LeftButton);
    QTest::mouseClick(monthCaption(), Qt::LeftButton);
    EXPECT_TRUE(yearList()->isHidden());
    EXPECT_EQ(picker->DateTime(), EncodeDate(1977, 2, 28));
}

// Shift+Tab takes the focus from the grid back to the caption (Tab goes on to the buttons
// first), Enter opens the list on the era of the date shown, the keys move in it and Enter
// chooses; Home and End reach the window's limits; Esc goes back to the grid and leaves the
// pop-up open.
TEST_F(PickerYearListTest, AYearChosenByKeyboard)
{
    picker->SetGengo(false);
    openOn(EncodeDate(2019, 5, 1));
    const auto openByKeyboard = [this] {
        ASSERT_TRUE(grid()->hasFocus());
        QTest::keyClick(grid(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(monthCaption()->hasFocus());
        QTest::keyClick(monthCaption(), Qt::Key_Return);
        ASSERT_TRUE(yearList()->isVisible() && yearList()->hasFocus());
    };

    openByKeyboard();
    EXPECT_EQ(yearList()->currentItem()->text(), u"令和1年 (2019)");
    QTest::keyClick(yearList(), Qt::Key_Up);
    EXPECT_EQ(yearList()->currentItem()->text(), u"平成31年 (2019)");
    QTest::keyClick(yearList(), Qt::Key_Up);
    QTest::keyClick(yearList(), Qt::Key_Return);
    EXPECT_TRUE(yearList()->isHidden());
    EXPECT_TRUE(grid()->hasFocus());
    EXPECT_EQ(picker->DateTime(), EncodeDate(2018, 5, 1));

    openByKeyboard();
    QTest::keyClick(yearList(), Qt::Key_End);
    EXPECT_EQ(yearList()->currentItem()->text(), u"令和7981年 (9999)");
    QTest::keyClick(yearList(), Qt::Key_Enter);
    EXPECT_EQ(picker->DateTime(), EncodeDate(9999, 5, 1));
    EXPECT_FALSE(navButton("nextYearButton")->isEnabled());

    openByKeyboard();
    QTest::keyClick(yearList(), Qt::Key_Home);
    EXPECT_EQ(yearList()->currentItem()->text(), u"明治6年 (1873)");
    QTest::keyClick(yearList(), Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), EncodeDate(1873, 5, 1));
    EXPECT_FALSE(navButton("prevYearButton")->isEnabled());

    openByKeyboard();
    QTest::keyClick(yearList(), Qt::Key_Down);
    QTest::keyClick(yearList(), Qt::Key_Escape);
    EXPECT_TRUE(yearList()->isHidden());
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_TRUE(grid()->hasFocus());
    EXPECT_EQ(picker->DateTime(), EncodeDate(1873, 5, 1));
    EXPECT_TRUE(closeUps.empty());
}

// An empty edit opens on December 1872, before the window: the list opens on 1873, and
// choosing it brings the grid into the window. A pop-up closed with its list open opens on
// the grid.
TEST_F(PickerYearListTest, OutsideTheWindowAndAfterClosing)
{
    picker->SetEditEmpty();
    press();
    QTest::mouseClick(monthCaption(), Qt::LeftButton);
    ASSERT_TRUE(yearList()->isVisible());
    EXPECT_EQ(yearList()->currentRow(), 0);
    QTest::keyClick(yearList(), Qt::Key_Return);
    EXPECT_EQ(picker->DateTime(), EncodeDate(1873, 12, 31));

    QTest::mouseClick(monthCaption(), Qt::LeftButton);
    ASSERT_TRUE(yearList()->isVisible());
    press(); // closes the pop-up
    press();
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_TRUE(yearList()->isHidden());
    EXPECT_EQ(popup()->focusWidget(), grid());
}

// Without an era list (LC_TIME=C, no UseJapaneseEras) every year stands alone.
TEST_F(PickerYearListTest, WithoutErasTheYearsStandAlone)
{
    picker->SetGengo(false);
    openListOn(EncodeDate(1976, 10, 21));
    const QStringList years = texts(yearList());
    EXPECT_EQ(years.size(), 9999 - 1873 + 1);
    EXPECT_EQ(years.first(), u"1873年");
    EXPECT_EQ(years.last(), u"9999年");
    EXPECT_EQ(yearList()->currentItem()->text(), u"1976年");
    clickYear(QStringLiteral("1977年"));
    EXPECT_EQ(picker->DateTime(), EncodeDate(1977, 10, 21));
}

// With a date range the list holds its years only, with Gengo not past 2087; a year chosen
// shows the nearest day of the range.
TEST_F(PickerYearListTest, TheYearsOfTheRange)
{
    const struct
    {
        const char *name;
        QDate min, max;
        bool gengo;
        const char16_t *first, *last;
        int count;
    } rows[] = {
        {"an era's first year", QDate(2019, 3, 1), QDate(2024, 12, 31), true, u"平成31年 (2019)", u"令和6年 (2024)", 7},
        {"past 2087 with Gengo", QDate(2080, 1, 1), QDate(2100, 12, 31), true, u"令和62年 (2080)", u"令和69年 (2087)", 8},
        {"past 2087 without Gengo", QDate(2080, 1, 1), QDate(2100, 12, 31), false, u"令和62年 (2080)",
         u"令和82年 (2100)", 21},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        picker->SetGengo(row.gengo);
        picker->setDateRange(row.min, row.max);
        openListOn(FromQDateTime(QDateTime(row.min, QTime(0, 0))));
        const QStringList years = texts(yearList());
        EXPECT_EQ(years.size(), row.count);
        EXPECT_EQ(years.first(), QString::fromUtf16(row.first));
        EXPECT_EQ(years.last(), QString::fromUtf16(row.last));
        press();
        picker->clearMinimumDate(); // so that the next range can be written whatever the value
        picker->clearMaximumDate();
    }

    picker->setDateRange(QDate(2019, 3, 1), QDate(2024, 12, 31));
    openListOn(EncodeDate(2020, 1, 15));
    clickYear(QStringLiteral("平成31年 (2019)"));
    EXPECT_EQ(picker->date(), QDate(2019, 3, 1));
    EXPECT_TRUE(messages.empty());
}
