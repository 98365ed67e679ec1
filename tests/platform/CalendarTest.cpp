/*
 * Drives a calendar grid of seven columns and seven rows, a weekday header above six week rows,
 * through its setters, its month and year steps, and Qt mouse and key events, then compares dates,
 * cell texts, notifications and pixels. A recording subclass notes clicks, changes and keys before
 * or around the base handlers. Most tests share one shown grid per test and run a table of cases
 * over it, so each case first sets a date and then clears the record, in that order, because
 * setting a date is itself recorded. The painting test builds its own grid with a fixed palette
 * and font and reads colours out of a grabbed image.
 */
#include "kzQStringPrinter.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzCalendar.h>

#include <QDate>
#include <QImage>
#include <QKeySequence>
#include <QLocale>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace kz;

namespace {

// (213 - 6) / 7 = 29 and (143 - 6) / 7 = 19, where dividing the whole size by 7 would give
// 30 and 20, so the cell positions show which division the grid makes.
constexpr int gridWidth = 213, gridHeight = 143;
constexpr int colWidth = 29, rowHeight = 19;

// Cells stand one line pixel apart, so the pitch is 30 by 20: cell (5, 4) covers x 150 to 178 and
// y 80 to 98, and its right-hand line is at x 179. Row 0 is the header, so days start at row 1.
QRect cellRect(int col, int row)
{
    return QRect(col * (colWidth + 1), row * (rowHeight + 1), colWidth, rowHeight);
}

// The time is added to the date as a fraction of a day: 13:30 adds 0.5625.
TDateTime date(int year, int month, int day, int hour = 0, int minute = 0)
{
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, 0, 0);
}

// Seconds and milliseconds are dropped, so two values within the same minute give the same text.
// The time stays in the text so that a test can see whether a write kept it or reset it to 00:00.
QString text(TDateTime value)
{
    quint16 year, month, day, hour, minute, second, ms;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, ms);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d", year, month, day, hour, minute);
}

// A grid that counts its clicks, records the dates it changes to and the keys it gets, and
// aborts in Change or Click on request.
class RecordingCalendar : public TCalendar
{
public:
    using TCalendar::TCalendar;

    int clicks = 0;
    std::vector<QString> changes;
    // Holds the key as the grid's handler first received it, before the base class or swallowKeys
    // could change it.
    quint16 lastKey = 0;
    TShiftState lastShift;
    bool swallowKeys = false;
    bool abortInChange = false;
    bool abortInClick = false;

protected:
    void Click() override
    {
        // Counted before the possible abort, so a click that is aborted still shows up as one.
        ++clicks;
        if (abortInClick)
            Abort();
        // The base handler is what fires OnClick; an abort above leaves by exception and never
        // gets here.
        TCalendar::Click();
    }
    void Change() override
    {
        // Reads the date from the grid while Change runs, so an entry proves that the new date was
        // already written. It is pushed before the abort for the same reason the click is counted
        // first.
        changes.push_back(text(CalendarDate()));
        if (abortInChange)
            Abort();
        TCalendar::Change();
    }
    void KeyDown(quint16 &Key, TShiftState Shift) override
    {
        lastKey = Key;
        lastShift = Shift;
        // The base class sees the key before it can be zeroed, so swallowing does not stop the
        // grid's own handling. Key is a reference: the 0 written below travels back to the caller,
        // which then keeps the key from the parent.
        TCalendar::KeyDown(Key, Shift);
        if (swallowKeys)
            Key = 0;
    }
};

// GoogleTest builds a new fixture for each test, so a changed start of week or an abort flag does
// not leak into the next test. It does carry over between the rows of a table inside one test.
class CalendarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.resize(gridWidth, gridHeight);
        grid.show();
        // A fatal failure here makes GoogleTest skip the test body, so no test sends events to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Shows the date and forgets what showing it recorded.
    void start(TDateTime value)
    {
        // This runs Change, so the record can be cleared only afterwards. For the same reason
        // abortInChange must be off when start is called; the abort flags are not reset here.
        grid.SetCalendarDate(value);
        grid.clicks = 0;
        grid.changes.clear();
    }

    // Reads the text through the current column and row, so it shows whether the current cell
    // followed the date, which Day() alone would not tell.
    QString currentText() const { return grid.CellText(grid.Col(), grid.Row()); }

    QString headerRow() const
    {
        QString names;
        for (int col = 0; col < 7; ++col)
            names += grid.CellText(col, 0);
        return names;
    }

    RecordingCalendar grid;
};

// Every month of two years under every first weekday, checked against QDate: read row by
// row, the cells are empty, then 1 ... last day, then empty again; the 1st is in row 1 and
// every day stands under the name of its own weekday.
TEST_F(CalendarTest, EveryDayStandsOnceUnderItsOwnWeekdayName)
{
    // Start of week counts from 0 for Sunday to 6 for Saturday. With a common year and a leap year
    // that makes 7 * 24 = 168 month layouts.
    for (int startOfWeek = 0; startOfWeek < 7; ++startOfWeek) {
        grid.SetStartOfWeek(startOfWeek);
        for (int year = 2023; year <= 2024; ++year) {
            for (int month = 1; month <= 12; ++month) {
                const QDate first(year, month, 1);
                // The 15th exists in every month, so the date is valid whatever the month's
                // length.
                grid.SetCalendarDate(date(year, month, 15));
                // The last day met so far, which also tells the phase: 0 means still before the
                // 1st, daysInMonth() means the cells after the month.
                int day = 0;
                for (int row = 1; row < 7; ++row) {
                    for (int col = 0; col < 7; ++col) {
                        const QString cell = grid.CellText(col, row);
                        SCOPED_TRACE(testing::Message() << startOfWeek << ' ' << year << '-' << month << " cell "
                                                        << col << ',' << row << " \"" << cell.toStdString() << '"');
                        // Leading blanks are allowed in row 1 only. A blank row 1 would fail here
                        // at the first cell of row 2.
                        if (day == 0 && cell.isEmpty()) {
                            ASSERT_EQ(row, 1) << "the 1st is not in row 1";
                            continue;
                        }
                        // Tested before day is raised, so the cell of the last day itself is still
                        // compared as a day and only the cells after it must be empty.
                        if (day == first.daysInMonth()) {
                            ASSERT_TRUE(cell.isEmpty());
                            continue;
                        }
                        ++day;
                        ASSERT_EQ(cell, QString::number(day));
                        // QDate and QLocale both number weekdays from 1 for Monday to 7 for
                        // Sunday, so the value passes straight on, without regard to startOfWeek.
                        const int weekday = first.addDays(day - 1).dayOfWeek();
                        ASSERT_EQ(grid.CellText(col, 0), QLocale::system().dayName(weekday, QLocale::ShortFormat));
                    }
                }
                // Catches a month that breaks off: if the 42 cells ran out at 30 of 31 days, no
                // check inside the loops would notice.
                ASSERT_EQ(day, first.daysInMonth()) << startOfWeek << ' ' << year << '-' << month;
            }
        }
    }
}

// 1 May 2024 was a Wednesday.
TEST_F(CalendarTest, MayTwentyTwentyFourStartsUnderWednesday)
{
    const struct
    {
        // The column is (weekday - startOfWeek + 7) % 7 with Sunday as 0. For a week from Thursday
        // (4), Wednesday gives (3 - 4 + 7) % 7 = 6 and Friday the 31st gives 1. The 31st lies 30
        // cells after the 1st, so its row is (6 + 30) / 7 + 1 = 6, the one case here that needs
        // the sixth week row.
        int startOfWeek, colOfFirst, colOfLast, rowOfLast;
    } rows[] = {{0, 3, 5, 5}, {1, 2, 4, 5}, {4, 6, 1, 6}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.startOfWeek);
        grid.SetStartOfWeek(row.startOfWeek);
        grid.SetCalendarDate(date(2024, 5, 1));
        EXPECT_EQ(grid.CellText(row.colOfFirst, 1), QStringLiteral("1"));
        EXPECT_EQ(grid.CellText(row.colOfFirst, 0), QStringLiteral("水"));
        EXPECT_EQ(grid.Col(), row.colOfFirst);
        EXPECT_EQ(grid.Row(), 1);
        // Column 0 has no cell to its left to look at.
        if (row.colOfFirst > 0) {
            EXPECT_EQ(grid.CellText(row.colOfFirst - 1, 1), QString());
        }
        EXPECT_EQ(grid.CellText(row.colOfLast, row.rowOfLast), QStringLiteral("31"));
    }
}

// The names are fixed literals here, while the layout test above expects those of
// QLocale::system(). Both can hold only when the system locale is Japanese.
TEST_F(CalendarTest, HeaderShowsJapaneseShortWeekdayNames)
{
    EXPECT_EQ(headerRow(), QStringLiteral("日月火水木金土"));
    grid.SetStartOfWeek(1);
    EXPECT_EQ(headerRow(), QStringLiteral("月火水木金土日"));
    grid.SetStartOfWeek(6);
    EXPECT_EQ(headerRow(), QStringLiteral("土日月火水木金"));
}

TEST_F(CalendarTest, StartsOnTodayWithSundayFirst)
{
    // The day is taken before and after the construction, so the test also passes when midnight
    // falls between the two.
    const qint64 before = Trunc(Now());
    TCalendar fresh;
    const qint64 after = Trunc(Now()); // the same day unless midnight passed
    EXPECT_GE(fresh.CalendarDate(), before);
    EXPECT_LE(fresh.CalendarDate(), after);
    // Equal to its own whole part, so a new grid starts at 00:00 and not at the present time.
    EXPECT_EQ(fresh.CalendarDate(), Trunc(fresh.CalendarDate()));
    EXPECT_EQ(fresh.StartOfWeek(), 0);
    EXPECT_EQ(fresh.CellText(fresh.Col(), fresh.Row()), QString::number(fresh.Day()));
}

TEST_F(CalendarTest, SetCalendarDateKeepsTheTimeAndAlwaysRunsChange)
{
    const TDateTime value = date(2024, 5, 10, 13, 30);
    start(date(2024, 1, 1));
    grid.SetCalendarDate(value);
    EXPECT_EQ(grid.CalendarDate(), value);
    EXPECT_EQ(currentText(), QStringLiteral("10"));
    EXPECT_EQ(grid.Year() * 10000 + grid.Month() * 100 + grid.Day(), 20240510);
    // Writing the same value again still counts as a change, hence two equal entries. SetDay,
    // SetMonth and SetYear differ: they ignore a value that is already set.
    grid.SetCalendarDate(value);
    EXPECT_EQ(grid.changes, (std::vector<QString>{"2024-05-10 13:30", "2024-05-10 13:30"}));
}

TEST_F(CalendarTest, ChangeAndClickFireTheEventsWithTheGridAsSender)
{
    std::vector<QString> events;
    start(date(2024, 5, 15));
    grid.OnChange = [&](QObject *sender) { events.push_back(sender == &grid ? "change" : "change from elsewhere"); };
    grid.OnClick = [&](QObject *sender) { events.push_back(sender == &grid ? "click" : "click from elsewhere"); };
    QTest::mouseClick(&grid, Qt::LeftButton, {}, cellRect(4, 3).center()); // the 16th
    // One press and release on another day fires OnClick first and OnChange second, each once.
    EXPECT_EQ(events, (std::vector<QString>{"click", "change"}));
    EXPECT_EQ(grid.Day(), 16);
}

TEST_F(CalendarTest, WritesThatDoNothing)
{
    const struct
    {
        const char *name;
        std::function<void(TCalendar &)> write;
    } rows[] = {
        {"Day 0", [](TCalendar &g) { g.SetDay(0); }},
        {"Day -1", [](TCalendar &g) { g.SetDay(-1); }},
        {"Day 32 in May", [](TCalendar &g) { g.SetDay(32); }},
        {"the same Day", [](TCalendar &g) { g.SetDay(10); }},
        {"Month 0", [](TCalendar &g) { g.SetMonth(0); }},
        {"Month 13", [](TCalendar &g) { g.SetMonth(13); }},
        {"the same Month", [](TCalendar &g) { g.SetMonth(5); }},
        {"Year 0", [](TCalendar &g) { g.SetYear(0); }},
        {"the same Year", [](TCalendar &g) { g.SetYear(2024); }},
        {"StartOfWeek 7", [](TCalendar &g) { g.SetStartOfWeek(7); }},
        {"StartOfWeek -1", [](TCalendar &g) { g.SetStartOfWeek(-1); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The start time of 13:30 is the probe: a write that rebuilt the date from its parts would
        // reset it to 00:00 even if the day came out the same.
        start(date(2024, 5, 10, 13, 30));
        row.write(grid);
        EXPECT_EQ(text(grid.CalendarDate()), QStringLiteral("2024-05-10 13:30"));
        EXPECT_TRUE(grid.changes.empty());
        EXPECT_EQ(grid.StartOfWeek(), 0);
        EXPECT_EQ(currentText(), QStringLiteral("10"));
    }
}

// Each of these is one change to the day at 00:00, which becomes the current cell.
TEST_F(CalendarTest, WritesAndStepsThatMoveToAnotherDay)
{
    const struct
    {
        const char *name;
        TDateTime from;
        std::function<void(TCalendar &)> step;
        const char *to;
    } rows[] = {
        {"Day 31", date(2024, 5, 10, 13, 30), [](TCalendar &g) { g.SetDay(31); }, "2024-05-31 00:00"},
        {"Month 2 from the 31st", date(2024, 3, 31), [](TCalendar &g) { g.SetMonth(2); }, "2024-02-29 00:00"},
        {"Month 4 from the 31st", date(2024, 3, 31), [](TCalendar &g) { g.SetMonth(4); }, "2024-04-30 00:00"},
        {"Year 2023 from 29 February", date(2024, 2, 29), [](TCalendar &g) { g.SetYear(2023); }, "2023-02-28 00:00"},
        {"Year 2028 from 29 February", date(2024, 2, 29), [](TCalendar &g) { g.SetYear(2028); }, "2028-02-29 00:00"},
        {"PrevMonth from 31 March", date(2024, 3, 31, 9, 15), [](TCalendar &g) { g.PrevMonth(); }, "2024-02-29 00:00"},
        {"PrevMonth from January", date(2024, 1, 10), [](TCalendar &g) { g.PrevMonth(); }, "2023-12-10 00:00"},
        {"NextMonth from 31 January", date(2023, 1, 31), [](TCalendar &g) { g.NextMonth(); }, "2023-02-28 00:00"},
        {"NextMonth from 31 May", date(2024, 5, 31), [](TCalendar &g) { g.NextMonth(); }, "2024-06-30 00:00"},
        {"NextMonth from December", date(2023, 12, 15, 12), [](TCalendar &g) { g.NextMonth(); }, "2024-01-15 00:00"},
        {"PrevYear", date(2024, 5, 10, 8), [](TCalendar &g) { g.PrevYear(); }, "2023-05-10 00:00"},
        {"NextYear into a leap year", date(2023, 2, 28), [](TCalendar &g) { g.NextYear(); }, "2024-02-28 00:00"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        start(row.from);
        row.step(grid);
        // Comparing the whole list also proves that there was just one change. March 31 to
        // February must go straight to the 29th, with no stop at another date that would add an
        // entry.
        EXPECT_EQ(grid.changes, std::vector<QString>{row.to});
        EXPECT_EQ(text(grid.CalendarDate()), row.to);
        EXPECT_EQ(currentText(), QString::number(grid.Day()));
    }
}

// Unlike SetYear, which goes from 29 February 2024 to 28 February 2023 in one change, the year
// steps first move to the 28th of the same year and then change the year. A handler of OnChange
// therefore sees a date in between.
TEST_F(CalendarTest, YearStepsFromTheLeapDayChangeTwice)
{
    const struct
    {
        const char *name;
        TDateTime from;
        void (TCalendar::*step)();
        std::vector<QString> changes;
    } rows[] = {
        {"NextYear from 2024", date(2024, 2, 29, 10), &TCalendar::NextYear, {"2024-02-28 00:00", "2025-02-28 00:00"}},
        {"PrevYear from 2024", date(2024, 2, 29), &TCalendar::PrevYear, {"2024-02-28 00:00", "2023-02-28 00:00"}},
        {"NextYear from 2000", date(2000, 2, 29), &TCalendar::NextYear, {"2000-02-28 00:00", "2001-02-28 00:00"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        start(row.from);
        (grid.*row.step)();
        EXPECT_EQ(grid.changes, row.changes);
    }
}

// The year is checked before it reaches the 16-bit encoder, where 70000 would become 4464.
TEST_F(CalendarTest, YearsAfter9999RaiseAndKeepTheDate)
{
    const struct
    {
        const char *name;
        TDateTime from;
        std::function<void(TCalendar &)> step;
    } rows[] = {
        {"Year 10000", date(2024, 5, 10), [](TCalendar &g) { g.SetYear(10000); }},
        {"Year 70000", date(2024, 5, 10), [](TCalendar &g) { g.SetYear(70000); }},
        {"NextYear from 9999", date(9999, 6, 1), [](TCalendar &g) { g.NextYear(); }},
        {"NextMonth from December 9999", date(9999, 12, 1), [](TCalendar &g) { g.NextMonth(); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        start(row.from);
        // The exception must come before the date is written and before Change runs, as the next
        // two checks show. December 9999 counts too, because its next month would lie in the year
        // 10000.
        EXPECT_THROW(row.step(grid), EConvertError);
        EXPECT_EQ(grid.CalendarDate(), row.from);
        EXPECT_TRUE(grid.changes.empty());
    }
}

// From 15 May 2024, which stands in column 3, row 3 (Sunday first).
TEST_F(CalendarTest, ReleasingTheLeftButtonAfterAPressOnAWeekRowClicks)
{
    constexpr int startDay = 15;
    // The 1st is in column 3, so the 24th is cell 3 + 23 = 26 of the week rows: column 26 % 7 = 5,
    // row 26 / 7 + 1 = 4.
    const QPoint the24th = cellRect(5, 4).center();
    const struct
    {
        const char *name;
        std::function<void()> mouse;
        int clicks, day;
    } rows[] = {
        {"press and release on a day picks it", [&] { QTest::mouseClick(&grid, Qt::LeftButton, {}, the24th); }, 1, 24},
        {"release on the current cell still clicks",
         [&] { QTest::mouseClick(&grid, Qt::LeftButton, {}, cellRect(3, 3).center()); }, 1, 15},
        {"an empty cell clicks and keeps the day",
         [&] { QTest::mouseClick(&grid, Qt::LeftButton, {}, cellRect(1, 1).center()); }, 1, 15},
        {"the pressed cell counts, not where the button comes up",
         [&] {
             QTest::mousePress(&grid, Qt::LeftButton, {}, the24th);
             // Cell (1, 2) holds the 6th, so a grid that went by the release position would show 6
             // and not 24.
             QTest::mouseRelease(&grid, Qt::LeftButton, {}, cellRect(1, 2).center());
         },
         1, 24},
        {"a grid line belongs to the cell on its left",
         [&] { QTest::mouseClick(&grid, Qt::LeftButton, {}, {cellRect(5, 4).right() + 1, the24th.y()}); }, 1, 24},
        {"the header row does not click", [&] { QTest::mouseClick(&grid, Qt::LeftButton, {}, cellRect(5, 0).center()); },
         0, 15},
        {"the right button does not click", [&] { QTest::mouseClick(&grid, Qt::RightButton, {}, the24th); }, 0, 15},
        {"a double click clicks once", // Qt delivers its second press as the double-click event
         [&] {
             QTest::mouseClick(&grid, Qt::LeftButton, {}, the24th);
             QTest::mouseDClick(&grid, Qt::LeftButton, {}, the24th);
             QTest::mouseRelease(&grid, Qt::LeftButton, {}, the24th);
         },
         1, 24},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        start(date(2024, 5, startDay));
        row.mouse();
        EXPECT_EQ(grid.clicks, row.clicks);
        EXPECT_EQ(grid.Day(), row.day);
        EXPECT_EQ(currentText(), QString::number(row.day));
        // A click does not imply a change: on the current day or an empty cell the click is
        // counted, yet Change must not run.
        EXPECT_EQ(grid.changes.size(), row.day == startDay ? 0u : 1u);
    }
}

// Sunday first: 1 May 2024 stands in column 3, 1 June 2024 in column 6.
TEST_F(CalendarTest, NavigationKeysMoveTheCurrentCellAndClick)
{
    // The click count tells two kinds of standstill apart. A key that leads to an empty cell
    // clicks and keeps the day: Page Down from 15 May goes three rows down to column 3, row 6,
    // which is blank. A key that would leave the week rows or columns does nothing at all: Right
    // from 4 May in column 6 gives no click.
    const struct
    {
        int month, from;
        Qt::Key key;
        int clicks, to;
    } rows[] = {
        // 15 May in column 3, row 3; May fills five rows only.
        {5, 15, Qt::Key_Right, 1, 16},
        {5, 15, Qt::Key_Left, 1, 14},
        {5, 15, Qt::Key_Up, 1, 8},
        {5, 15, Qt::Key_Down, 1, 22},
        {5, 15, Qt::Key_Home, 1, 12},
        {5, 15, Qt::Key_End, 1, 18},
        {5, 15, Qt::Key_PageUp, 1, 1},
        {5, 15, Qt::Key_PageDown, 1, 15},
        {5, 15, Qt::Key_A, 0, 15},
        // 1 May in row 1: the cell to its left is empty, above it is the header.
        {5, 1, Qt::Key_Left, 1, 1},
        {5, 1, Qt::Key_Up, 0, 1},
        {5, 1, Qt::Key_PageUp, 0, 1},
        // 31 May in column 5, row 5.
        {5, 31, Qt::Key_Down, 1, 31},
        {5, 31, Qt::Key_End, 1, 31},
        // 4 and 25 May in the last column.
        {5, 4, Qt::Key_Right, 0, 4},
        {5, 25, Qt::Key_End, 0, 25},
        {5, 25, Qt::Key_Home, 1, 19},
        // 9 June in column 0, row 3; 30 June in column 0, row 6.
        {6, 9, Qt::Key_PageDown, 1, 30},
        {6, 30, Qt::Key_PageUp, 1, 30},
        {6, 30, Qt::Key_Right, 1, 30},
        {6, 30, Qt::Key_Left, 0, 30},
        {6, 30, Qt::Key_Down, 0, 30},
        {6, 30, Qt::Key_Up, 1, 23},
        // 1 June in column 6, row 1.
        {6, 1, Qt::Key_Home, 1, 1},
        {6, 1, Qt::Key_Down, 1, 8},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "from 2024-" << row.month << '-' << row.from << " key "
                                        << QKeySequence(row.key).toString().toStdString());
        start(date(2024, row.month, row.from));
        QTest::keyClick(&grid, row.key);
        EXPECT_EQ(grid.clicks, row.clicks);
        EXPECT_EQ(grid.Day(), row.to);
        // After a key has led to an empty cell, the current cell must be back on the day that was
        // kept.
        EXPECT_EQ(currentText(), QString::number(row.to));
    }
}

TEST_F(CalendarTest, KeyDownGetsTheVirtualKeyAndTheModifiers)
{
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    // The handler gets a virtual-key code and not Qt's key value, so overrides of KeyDown must
    // compare with the VK_ constants.
    EXPECT_EQ(grid.lastKey, VK_DOWN);
    EXPECT_EQ(grid.lastShift, TShiftState(ssShift));
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(grid.lastKey, VK_HOME);
    EXPECT_EQ(grid.lastShift, ssCtrl | ssAlt);
}

// A parent that records the keys reaching it.
class KeyRecorder : public QWidget
{
public:
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.push_back(event->key()); }
};

TEST(CalendarKeys, KeysTheGridDoesNotMoveByGoOnToTheParentUnlessSwallowed)
{
    KeyRecorder parent;
    // Owned by its parent, which deletes it when it goes out of scope at the end of the test.
    auto *grid = new RecordingCalendar(&parent);
    grid->resize(gridWidth, gridHeight);
    grid->SetCalendarDate(date(2024, 5, 15));
    QTest::keyClick(grid, Qt::Key_Escape);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    // Right is missing from the list because the grid used it itself. Escape and Return were left
    // unused, and Qt passes an ignored key event on to the parent widget.
    EXPECT_EQ(parent.keys, (std::vector<int>{Qt::Key_Escape, Qt::Key_Return}));

    grid->swallowKeys = true;
    QTest::keyClick(grid, Qt::Key_Escape);
    // Still the two keys from before: the Escape that KeyDown set to 0 did not reach the parent.
    EXPECT_EQ(parent.keys.size(), 2u);
}

// Qt's notify would stop the abort too, so the events go to the grid directly.
TEST_F(CalendarTest, AnAbortInClickOrChangeEndsOnlyTheEvent)
{
    // event() is public in QObject but protected in QWidget, so it is called through the base
    // reference; being virtual, it still runs the grid's own handling.
    QObject &target = grid;
    const QPoint the24th = cellRect(5, 4).center();
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, the24th, grid.mapToGlobal(the24th), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The buttons argument is the state after the event, so it is empty on release, while the
    // button argument still names the left one.
    QMouseEvent release(QEvent::MouseButtonRelease, the24th, grid.mapToGlobal(the24th), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);

    // The date is set before the abort flag, since setting it runs Change and would abort outside
    // any event.
    start(date(2024, 5, 15));
    grid.abortInChange = true;
    EXPECT_NO_THROW(target.event(&right));
    EXPECT_EQ(grid.changes, std::vector<QString>{"2024-05-16 00:00"});
    EXPECT_EQ(grid.Day(), 16); // the date was written before Change ran

    grid.abortInChange = false;
    start(date(2024, 5, 15));
    grid.abortInClick = true;
    EXPECT_NO_THROW(target.event(&press));
    EXPECT_NO_THROW(target.event(&release));
    EXPECT_EQ(grid.clicks, 1);
    // An aborted Click leaves the date alone, in contrast to the aborted Change above, where the
    // 16th stayed.
    EXPECT_EQ(grid.Day(), 15);
}

// A grid that draws column 0 (Sundays, with Sunday first) in its own colour, as the
// picker's grid does, and records the drawing state of every cell.
class ColouringCalendar : public TCalendar
{
public:
    static inline const QColor sundayColour{200, 0, 0};
    TGridDrawState states[7][7];

protected:
    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override
    {
        // Each paint overwrites the entry, so the array describes the latest drawing only. The
        // first index is the column.
        states[ACol][ARow] = AState;
        // The pen is set before the base class draws, which works only as long as the base uses
        // the pen it finds and does not set its own.
        if (ACol == 0)
            Canvas().setPen(sundayColour);
        TCalendar::DrawCell(ACol, ARow, ARect, AState);
    }
};

// bottom() and right() of a QRect are the last pixels inside it, hence the <= in the loops. Only
// exact matches count, so blended edge pixels of smoothed text would be missed.
int countPixels(const QImage &image, const QRect &rect, const QColor &colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

QString pixel(const QImage &image, const QPoint &point)
{
    return image.pixelColor(point).name();
}

// The box of the pixels of a colour inside rect.
QRect boundingBox(const QImage &image, const QRect &rect, const QColor &colour)
{
    // Starts as a null rectangle, which a union replaces with the other operand, so the first
    // match sets the box. Without a match it stays null.
    QRect box;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(CalendarPainting, CellsShowTheirColoursAndASubclassColourReachesThePixels)
{
    // No two of these colours are equal, so a pixel's colour tells which palette role, or the
    // subclass, painted it.
    const QColor base(Qt::white), black(Qt::black), button(192, 192, 192), lines(128, 128, 128);
    const QColor highlight(0, 0, 128), yellow(255, 255, 0), red = ColouringCalendar::sundayColour;
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, black);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::Mid, lines);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, yellow);
    QFont font;
    font.setPixelSize(14);
    font.setStyleStrategy(QFont::NoAntialias); // glyph pixels in the exact pen colour

    ColouringCalendar grid;
    grid.setPalette(palette);
    grid.setFont(font);
    grid.resize(gridWidth, gridHeight);
    grid.SetCalendarDate(date(2024, 5, 12)); // a Sunday: the selected cell is in column 0, row 3
    // The grid has not been shown yet, so it has no keyboard focus and the selected cell is drawn
    // without the focused state.
    const QImage image = grid.grab().toImage();

    // Backgrounds, and the grid lines right of and below each cell.
    EXPECT_EQ(pixel(image, cellRect(1, 0).topLeft()), button.name());
    // The background is read at a cell's corner, which the centred text leaves free.
    EXPECT_EQ(pixel(image, cellRect(1, 2).topLeft()), base.name());
    EXPECT_EQ(pixel(image, cellRect(0, 3).topLeft()), highlight.name());
    EXPECT_EQ(pixel(image, cellRect(0, 1).topRight() + QPoint(1, 0)), lines.name());
    EXPECT_EQ(pixel(image, cellRect(1, 1).bottomLeft() + QPoint(0, 1)), lines.name());

    // Sunday the 5th in the subclass's colour, Monday the 6th in the text colour: the pen
    // is reset before each cell.
    EXPECT_GT(countPixels(image, cellRect(0, 2), red), 0);
    EXPECT_EQ(countPixels(image, cellRect(0, 2), black), 0);
    EXPECT_GT(countPixels(image, cellRect(1, 2), black), 0);
    EXPECT_EQ(countPixels(image, cellRect(1, 2), red), 0);
    // The header's Sunday too, and the selected 12th, whose highlight text colour the
    // subclass overrides; Monday the 13th is black again.
    EXPECT_GT(countPixels(image, cellRect(0, 0), red), 0);
    EXPECT_GT(countPixels(image, cellRect(0, 3), red), 0);
    EXPECT_EQ(countPixels(image, cellRect(0, 3), yellow), 0);
    EXPECT_GT(countPixels(image, cellRect(1, 3), black), 0);

    // The text stands in the middle of its cell.
    const QRect cell = cellRect(1, 3);
    const QRect glyphs = boundingBox(image, cell, black);
    // Some tolerance is needed because the box surrounds only the painted pixels of \"13\", whose
    // shapes need not be centred to the pixel.
    EXPECT_NEAR(glyphs.center().x(), cell.center().x(), 2);
    EXPECT_NEAR(glyphs.center().y(), cell.center().y(), 3);

    EXPECT_EQ(grid.states[0][0], TGridDrawState(gdFixed));
    EXPECT_EQ(grid.states[6][0], TGridDrawState(gdFixed));
    EXPECT_EQ(grid.states[0][3], TGridDrawState(gdSelected));
    EXPECT_EQ(grid.states[1][3], TGridDrawState());

    // Without the subclass's colour the selected cell shows the highlight text colour; with
    // the keyboard focus it is also drawn focused.
    grid.show();
    grid.activateWindow();
    // A widget gets the keyboard focus only in an active window, so the wait must come before the
    // focus is checked through the drawing state.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    // Moves the selection to column 1, where the subclass sets no pen, so the base class's own
    // choice of text colour shows.
    grid.SetDay(13);
    const QImage selected = grid.grab().toImage();
    EXPECT_EQ(pixel(selected, cellRect(1, 3).topLeft()), highlight.name());
    EXPECT_GT(countPixels(selected, cellRect(1, 3), yellow), 0);
    EXPECT_EQ(countPixels(selected, cellRect(1, 3), black), 0);
    EXPECT_EQ(pixel(selected, cellRect(0, 3).topLeft()), base.name());
    EXPECT_EQ(grid.states[1][3], gdSelected | gdFocused);
    // The 12th lost its selection with the move, so its cell must have been drawn again in the
    // plain state.
    EXPECT_EQ(grid.states[0][3], TGridDrawState());
}

} // namespace
