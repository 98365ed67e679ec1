#include "PickerFixture.h"

#include "kzLookTest.h"

#include <QHelpEvent>
#include <QLocale>
#include <QToolTip>

using namespace kz;

using PickerGridTest = PickerTest;

namespace {

// What colour the text of a cell is drawn in, from the grid's picture.
enum class Ink { Red, Blue, Other };

Ink inkOf(const QImage &picture, QRect cell)
{
    int red = 0, blue = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            blue += c.blue() > 150 && c.red() < 90 && c.green() < 150;
        }
    }
    return red > 3 ? Ink::Red : blue > 3 ? Ink::Blue : Ink::Other;
}

QRect cellRect(const QWidget *grid, int col, int row)
{
    const int w = (grid->width() - 6) / 7, h = (grid->height() - 6) / 7;
    return QRect(col * (w + 1), row * (h + 1), w, h);
}

} // namespace

TEST_F(PickerGridTest, NavigationStopsAtTheEndsOfTheYearWindow)
{
    picker->SetGengo(false);
    const struct
    {
        const char *name;
        TDateTime date;
        bool prevYear, prevMonth, nextMonth, nextYear;
    } rows[] = {
        {"January 1873", EncodeDate(1873, 1, 15), false, false, true, true},
        {"February 1873", EncodeDate(1873, 2, 15), false, true, true, true},
        {"a month of 9999", EncodeDate(9999, 6, 15), true, true, true, false},
        {"December 9999", EncodeDate(9999, 12, 15), true, true, false, false},
        {"an ordinary month", EncodeDate(2024, 5, 3), true, true, true, true},
    };
    for (const auto &row : rows) {
        openOn(row.date);
        EXPECT_EQ(navButton("prevYearButton")->isEnabled(), row.prevYear) << row.name;
        EXPECT_EQ(navButton("prevMonthButton")->isEnabled(), row.prevMonth) << row.name;
        EXPECT_EQ(navButton("nextMonthButton")->isEnabled(), row.nextMonth) << row.name;
        EXPECT_EQ(navButton("nextYearButton")->isEnabled(), row.nextYear) << row.name;
        press();
    }
}

TEST_F(PickerGridTest, YearAndMonthStepsKeepTheDayWhereTheyCan)
{
    std::vector<TDateTime> changes;
    openOn(EncodeDate(2024, 2, 29));
    grid()->OnChange = [&](QObject *) { changes.push_back(grid()->CalendarDate()); };
    QTest::mouseClick(navButton("nextYearButton"), Qt::LeftButton);
    EXPECT_EQ(changes, (std::vector<TDateTime>{EncodeDate(2024, 2, 28), EncodeDate(2025, 2, 28)}));
    EXPECT_EQ(picker->DateTime(), EncodeDate(2025, 2, 28));

    changes.clear();
    picker->SetDateTime(EncodeDate(2024, 3, 31));
    grid()->SetCalendarDate(EncodeDate(2024, 3, 31));
    QTest::mouseClick(navButton("prevMonthButton"), Qt::LeftButton);
    EXPECT_EQ(picker->DateTime(), EncodeDate(2024, 2, 29));
    EXPECT_EQ(caption(), u"2024 年 2月");
}

// Navigation writes dates at 00:00: the time the fields show stays.
TEST_F(PickerGridTest, NavigationKeepsTheTypedTime)
{
    picker->SetEditStyle(desYearMonthDayHM);
    picker->SetDateTime(EncodeDate(2024, 5, 3) + EncodeTime(9, 30, 0, 0));
    press();
    QTest::mouseClick(navButton("nextMonthButton"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(picker->DateTime(), EncodeDate(2024, 6, 3) + EncodeTime(9, 30, 0, 0));
}

// 今日 writes the clock's date and time of day; a layout to the minute keeps its minute.
TEST_F(PickerGridTest, TodayWritesTheCurrentTimeOfDay)
{
    picker->SetEditStyle(desYearMonthDayHM);
    openOn(EncodeDate(2024, 5, 3) + EncodeTime(9, 30, 0, 0));
    const QDateTime before = QDateTime::currentDateTime();
    QTest::mouseClick(navButton("todayButton"), Qt::LeftButton);
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime written = picker->dateTime();
    EXPECT_GE(written, QDateTime(before.date(), QTime(before.time().hour(), before.time().minute())));
    EXPECT_LE(written, after);
    EXPECT_EQ(QDate(grid()->Year(), grid()->Month(), grid()->Day()), written.date());
}

TEST_F(PickerGridTest, TheCaptionFollowsTheMonthPattern)
{
    openOn(EncodeDate(2019, 5, 1));
    EXPECT_EQ(caption(), u"2019 年 5月");
    picker->SetFormatMonthStr(QStringLiteral("ggge年 m月"));
    EXPECT_EQ(caption(), u"2019 年 5月"); // until the grid's date changes
    QTest::mouseClick(navButton("nextMonthButton"), Qt::LeftButton);
    EXPECT_EQ(caption(), u"令和1年 6月");
}

// With Gengo, 2088 cannot be shown as an era year: stepping into it reports the check's error.
TEST_F(PickerGridTest, WithGengoTheYear2088IsRefused)
{
    openOn(EncodeDate(2087, 12, 10));
    EXPECT_TRUE(navButton("nextMonthButton")->isEnabled());
    messages.clear();
    QTest::mouseClick(navButton("nextMonthButton"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], u"2088年(平成100年)以降は元号に変換できません．　　");
    EXPECT_EQ(caption(), u"2087 年 12月");
}

// Sundays and holidays red, Saturdays blue, a holiday on a Saturday red, the header too;
// the columns follow StartOfWeek.
TEST_F(PickerGridTest, HolidayAndWeekendColours)
{
    // September 2023 begins on a Friday; Saturday the 23rd is 秋分の日.
    const struct
    {
        int startOfWeek, day;
        Ink ink;
    } rows[] = {
        {0, 3, Ink::Red},   {0, 16, Ink::Blue}, {0, 23, Ink::Red},  {0, 18, Ink::Red}, // 敬老の日
        {0, 12, Ink::Other}, {1, 3, Ink::Red},  {1, 16, Ink::Blue}, {1, 23, Ink::Red}, {1, 12, Ink::Other},
    };
    for (const int start : {0, 1}) {
        picker->SetStartOfWeek(start);
        openOn(EncodeDate(2023, 9, 1));
        const QImage picture = grid()->grab().toImage();
        for (const auto &row : rows) {
            if (row.startOfWeek != start)
                continue;
            const int index = (5 - start + 7) % 7 + row.day - 1; // the 1st is a Friday
            EXPECT_EQ(inkOf(picture, cellRect(grid(), index % 7, index / 7 + 1)), row.ink)
                << "start " << start << " day " << row.day;
        }
        const int sundayColumn = start == 0 ? 0 : 6, saturdayColumn = 6 - start;
        EXPECT_EQ(inkOf(picture, cellRect(grid(), sundayColumn, 0)), Ink::Red);
        EXPECT_EQ(inkOf(picture, cellRect(grid(), saturdayColumn, 0)), Ink::Blue);
        press();
    }
}

// The selected day keeps its colour and stays readable: at least 3:1 against the selection.
TEST_F(PickerGridTest, TheSelectedDayIsReadableInEveryColour)
{
    // September 2023 begins on a Friday; Saturday the 23rd is 秋分の日, Monday the 18th 敬老の日.
    const struct
    {
        const char *name;
        int day;
        Ink ink;
    } rows[] = {
        {"Sunday", 3, Ink::Red},   {"Saturday", 16, Ink::Blue}, {"holiday on a Saturday", 23, Ink::Red},
        {"holiday", 18, Ink::Red}, {"ordinary day", 12, Ink::Other},
    };
    for (const auto &row : rows) {
        openOn(EncodeDate(2023, 9, row.day));
        const QImage picture = grid()->grab().toImage();
        const int index = 5 + row.day - 1;
        // Inside the cell, clear of any frame that marks the selection.
        const QRect inside = cellRect(grid(), index % 7, index / 7 + 1).adjusted(2, 2, -2, -2);
        EXPECT_EQ(inkOf(picture, inside), row.ink) << row.name;
        EXPECT_GE(textContrast(picture, inside), 3.0) << row.name;
        press();
    }
}

TEST_F(PickerGridTest, HoveringAHolidayShowsItsName)
{
    openOn(EncodeDate(2024, 5, 1));
    // 2024-05-01 is a Wednesday: the 3rd is in row 1, column 5.
    const QPoint point = cellRect(grid(), 5, 1).center();
    QHelpEvent help(QEvent::ToolTip, point, grid()->mapToGlobal(point));
    QApplication::sendEvent(grid(), &help);
    EXPECT_EQ(QToolTip::text(), u"憲法記念日");

    const QPoint ordinary = cellRect(grid(), 6, 2).center(); // Saturday the 11th
    QHelpEvent none(QEvent::ToolTip, ordinary, grid()->mapToGlobal(ordinary));
    QApplication::sendEvent(grid(), &none);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
}

// A picker in a window under the light or the dark look.
using PickerColourTest = UnderLook<PickerTest>;

INSTANTIATE_TEST_SUITE_P(Looks, PickerColourTest, ::testing::Bool(), lookName);

// Day numbers keep a contrast of 4.5:1 with their background, the red and blue ones of 3:1,
// on the palette's base, on the header and on the selection's pale blue.
TEST_P(PickerColourTest, EveryDayReadsOnItsBackground)
{
    // September 2023 begins on a Friday; Monday the 18th is 敬老の日. Row 0 is the header.
    const struct
    {
        const char *name;
        int shownDay, col, row;
        Ink ink;
        double minimum;
    } rows[] = {
        {"an ordinary day", 14, 2, 3, Ink::Other, 4.5},     {"the selected day", 14, 4, 3, Ink::Other, 4.5},
        {"a Sunday", 14, 0, 2, Ink::Red, 3.0},              {"a holiday", 14, 1, 4, Ink::Red, 3.0},
        {"a Saturday", 14, 6, 3, Ink::Blue, 3.0},           {"Sunday's name", 14, 0, 0, Ink::Red, 3.0},
        {"Saturday's name", 14, 6, 0, Ink::Blue, 3.0},      {"the selected Sunday", 3, 0, 2, Ink::Red, 3.0},
        {"the selected Saturday", 16, 6, 3, Ink::Blue, 3.0}, {"the selected holiday", 18, 1, 4, Ink::Red, 3.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        openOn(EncodeDate(2023, 9, row.shownDay));
        const QImage picture = grid()->grab().toImage();
        const QRect inside = cellRect(grid(), row.col, row.row).adjusted(2, 2, -2, -2);
        EXPECT_EQ(inkOf(picture, inside), row.ink);
        EXPECT_GE(textContrast(picture, inside), row.minimum);
        press();
    }
}

// StartOfWeek written while the pop-up is open lays out the open grid again at once: each
// column holds one weekday, its name above, and Sunday's column is red, Saturday's blue, the
// header cells and the days alike.
TEST_P(PickerColourTest, TheOpenGridFollowsANewStartOfWeek)
{
    for (const int start : {1, 6, 0}) {
        openOn(EncodeDate(2024, 6, 12)); // June 2024 has no holiday
        picker->SetStartOfWeek(start);
        const QImage picture = grid()->grab().toImage();
        for (int col = 0; col < 7; ++col) {
            const int weekday = (start + col) % 7; // 0 = Sunday
            const Ink expected = weekday == 0 ? Ink::Red : weekday == 6 ? Ink::Blue : Ink::Other;
            EXPECT_EQ(grid()->CellText(col, 0), QLocale::system().dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat))
                << "start " << start << " column " << col;
            for (int row = 0; row < 7; ++row) {
                const int day = grid()->CellDay(col, row);
                if (row > 0 && day == 0)
                    continue;
                if (day != 0) {
                    EXPECT_EQ(QDate(2024, 6, day).dayOfWeek() % 7, weekday) << "start " << start << " day " << day;
                }
                EXPECT_EQ(inkOf(picture, cellRect(grid(), col, row).adjusted(2, 2, -2, -2)), expected)
                    << "start " << start << " column " << col << " row " << row;
            }
        }
        press();
    }
}

// The pop-up's own background is the palette's base, behind the month caption too.
TEST_P(PickerColourTest, ThePopupShowsThePalettesBase)
{
    openOn(EncodeDate(2024, 5, 3));
    const auto *caption = popup()->findChild<QLabel *>(QStringLiteral("monthCaption"));
    const QImage picture = popup()->grab().toImage();
    EXPECT_EQ(backgroundIn(picture, caption->geometry()).name(), QApplication::palette().color(QPalette::Base).name());
    EXPECT_GE(textContrast(picture, caption->geometry()), 4.5);
}

// A pop-up built under one palette shows the next one of the application.
TEST_F(PickerGridTest, ThePopupFollowsAPaletteChange)
{
    const ApplicationLook light(false);
    openOn(EncodeDate(2024, 5, 3));
    press();
    QApplication::setPalette(darkPalette());
    openOn(EncodeDate(2024, 5, 3));
    const auto *caption = popup()->findChild<QLabel *>(QStringLiteral("monthCaption"));
    const QImage picture = popup()->grab().toImage();
    EXPECT_EQ(backgroundIn(picture, caption->geometry()).name(), darkPalette().color(QPalette::Base).name());
    EXPECT_GE(textContrast(picture, caption->geometry()), 4.5);
}

// Outside a date range a day is drawn in the disabled text colour on the base, a Sunday, a
// holiday and the selected day too; inside it keeps its colours. May 2024 begins on a
// Wednesday: day d stands in column (d + 2) % 7 of row (d + 2) / 7 + 1.
TEST_P(PickerColourTest, DaysOutsideTheRangeAreDrawnDisabled)
{
    picker->setDateRange(QDate(2024, 5, 10), QDate(2024, 5, 20));
    openOn(EncodeDate(2024, 5, 15));
    picker->setMinimumDate(QDate(2024, 5, 16)); // the day shown is now outside
    const QImage picture = grid()->grab().toImage();
    const QColor disabled = grid()->palette().color(QPalette::Disabled, QPalette::Text);
    const QColor base = grid()->palette().color(QPalette::Base);
    // The full-coverage pixels of a glyph, within a few steps in each channel.
    const auto isDisabledInk = [&](const QColor &c) {
        return std::abs(c.red() - disabled.red()) <= 8 && std::abs(c.green() - disabled.green()) <= 8
               && std::abs(c.blue() - disabled.blue()) <= 8;
    };
    const struct
    {
        const char *name;
        int day;
        bool outside;
    } rows[] = {
        {"an ordinary day before", 9, true}, {"a Sunday before", 5, true},   {"a holiday before", 3, true},
        {"the day shown", 15, true},         {"a Saturday after", 25, true}, {"a day inside", 17, false},
        {"a Sunday inside", 19, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QRect inside = cellRect(grid(), (row.day + 2) % 7, (row.day + 2) / 7 + 1).adjusted(2, 2, -2, -2);
        EXPECT_EQ(isDisabledInk(inkIn(picture, inside)), row.outside) << inkIn(picture, inside).name().toStdString();
        if (row.outside) {
            EXPECT_EQ(backgroundIn(picture, inside).name(), base.name());
        }
    }
}
