// Closed days that cannot be chosen, and the marks a program puts on days.
#include "DayCells.h"
#include "PickerFixture.h"

#include "kzLookTest.h"

#include <QAccessible>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolTip>

using namespace kz;

namespace {

// Closed on Saturdays, Sundays, national holidays and 12/29 ... 1/3.
BusinessCalendar companyCalendar()
{
    BusinessCalendar calendar;
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始休業"));
    return calendar;
}

const QColor closedGreen(0, 128, 0);

class PickerClosedDaysTest : public PickerTest
{
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        picker->setBusinessCalendar(companyCalendar());
        picker->setAllowClosedDays(false);
    }

    QDate shown() const { return QDate(grid()->Year(), grid()->Month(), grid()->Day()); }

    void click(QDate date) { QTest::mouseClick(grid(), Qt::LeftButton, {}, cellOf(grid(), date).center()); }

    QAccessibleInterface *cellInterface(QDate date) const { return accessibleCellOf(grid(), date); }
};

} // namespace

// A click on a closed day does nothing; on a day the company works it chooses it. Allowed, or
// without a calendar, a closed day is chosen as any other.
TEST_F(PickerClosedDaysTest, AClickChoosesNoClosedDay)
{
    const struct
    {
        const char *name;
        bool allow, calendar;
        QDate clicked;
        bool chosen;
    } rows[] = {
        {"a closed day of the company", false, true, QDate(2025, 1, 3), false},
        {"a Sunday", false, true, QDate(2025, 1, 12), false},
        {"a holiday", false, true, QDate(2025, 1, 13), false},
        {"a working day", false, true, QDate(2025, 1, 14), true},
        {"a closed day allowed", true, true, QDate(2025, 1, 3), true},
        {"a Sunday without a calendar", false, false, QDate(2025, 1, 12), true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        picker->setAllowClosedDays(row.allow);
        if (row.calendar)
            picker->setBusinessCalendar(companyCalendar());
        else
            picker->clearBusinessCalendar();
        openOn(EncodeDate(2025, 1, 20));
        QSignalSpy chosen(picker, &TkzDateEditPicker::dayChosen);
        click(row.clicked);
        EXPECT_EQ(chosen.count(), row.chosen ? 1 : 0);
        EXPECT_EQ(picker->date(), row.chosen ? row.clicked : QDate(2025, 1, 20));
        EXPECT_EQ(popup()->isVisible(), !row.chosen);
        if (popup()->isVisible())
            press();
    }
}

// The keys go over closed days: to the nearest day the company works between their target and
// the day shown, else on beyond the target, within the month, or stay; Enter on a closed day
// shown chooses nothing.
TEST_F(PickerClosedDaysTest, TheKeysGoOverClosedDays)
{
    const struct
    {
        QDate from;
        Qt::Key key;
        QDate to;
    } rows[] = {
        {QDate(2025, 1, 10), Qt::Key_Right, QDate(2025, 1, 14)}, // over the weekend and 成人の日
        {QDate(2025, 1, 14), Qt::Key_Left, QDate(2025, 1, 10)},
        {QDate(2025, 2, 4), Qt::Key_Down, QDate(2025, 2, 18)}, // over 建国記念の日
        {QDate(2025, 1, 6), Qt::Key_Left, QDate(2025, 1, 6)},  // 1/1 ... 1/5 closed: it stays
        {QDate(2025, 1, 8), Qt::Key_Home, QDate(2025, 1, 6)},  // Sunday 5th, on to Monday
        {QDate(2025, 1, 8), Qt::Key_End, QDate(2025, 1, 10)},  // Saturday 11th, back to Friday
        {QDate(2025, 1, 27), Qt::Key_Down, QDate(2025, 1, 27)}, // no week row below
        {QDate(2025, 1, 7), Qt::Key_Up, QDate(2025, 1, 7)},    // 12/31 is in another month
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.from.toString(Qt::ISODate).toStdString());
        openOn(EncodeDate(row.from.year(), row.from.month(), row.from.day()));
        QTest::keyClick(grid(), row.key);
        EXPECT_EQ(shown(), row.to);
        EXPECT_EQ(picker->date(), row.to);
        if (popup()->isVisible()) // Home and End choose the day and close it
            press();
    }
    openOn(EncodeDate(2025, 1, 4)); // a Saturday written by the program
    QSignalSpy chosen(picker, &TkzDateEditPicker::dayChosen);
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(popup()->isVisible());
}

// 前月, 翌月, 前年 and 翌年 land on the nearest day of their month the company works, on a
// tie the one in the direction they move; allowed, a closed day is kept.
TEST_F(PickerClosedDaysTest, TheButtonsLandOnTheNearestWorkingDay)
{
    const struct
    {
        QDate from;
        const char *button;
        bool allow;
        QDate to;
    } rows[] = {
        {QDate(2024, 12, 3), "nextMonthButton", false, QDate(2025, 1, 6)},  // 1/1 ... 1/5 closed
        {QDate(2025, 1, 31), "prevMonthButton", false, QDate(2024, 12, 27)}, // 12/28 ... 12/31 closed
        {QDate(2025, 1, 6), "prevYearButton", false, QDate(2024, 1, 5)},    // a Saturday, nearer Friday
        {QDate(2024, 2, 9), "nextYearButton", false, QDate(2025, 2, 10)},   // a Sunday, nearer Monday
        {QDate(2025, 3, 11), "prevMonthButton", false, QDate(2025, 2, 10)}, // 建国記念の日, a day either side
        {QDate(2024, 12, 3), "nextMonthButton", true, QDate(2025, 1, 3)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.from.toString(Qt::ISODate).toStdString() + ' ' + row.button);
        picker->setAllowClosedDays(row.allow);
        openOn(EncodeDate(row.from.year(), row.from.month(), row.from.day()));
        QTest::mouseClick(navButton(row.button), Qt::LeftButton);
        EXPECT_EQ(shown(), row.to);
        EXPECT_EQ(picker->date(), row.to);
        press();
    }
}

// A screen reader hears a closed day refused as disabled, and the others as before.
TEST_F(PickerClosedDaysTest, AScreenReaderHearsClosedDaysAsDisabled)
{
    openOn(EncodeDate(2025, 1, 20));
    EXPECT_TRUE(cellInterface(QDate(2025, 1, 3))->state().disabled);
    EXPECT_TRUE(cellInterface(QDate(2025, 1, 12))->state().disabled);
    EXPECT_FALSE(cellInterface(QDate(2025, 1, 14))->state().disabled);
    picker->setAllowClosedDays(true);
    EXPECT_FALSE(cellInterface(QDate(2025, 1, 3))->state().disabled);
}

TEST_F(PickerClosedDaysTest, ThePropertyIsPublishedAndTrueByDefault)
{
    EXPECT_TRUE(TkzDateEditPicker(static_cast<QWidget *>(nullptr)).AllowClosedDays());
    EXPECT_FALSE(picker->property("AllowClosedDays").toBool());
    EXPECT_TRUE(picker->setProperty("AllowClosedDays", true));
    EXPECT_TRUE(picker->AllowClosedDays());
}

namespace {

using PickerClosedDaysLookTest = UnderLook<PickerClosedDaysTest>;

} // namespace

INSTANTIATE_TEST_SUITE_P(Looks, PickerClosedDaysLookTest, ::testing::Bool(), lookName);

// A closed day refused is drawn unlike one allowed, struck out and greyer, still in the
// closed-day colour's hue and readable; a working day is drawn as before.
TEST_P(PickerClosedDaysLookTest, ClosedDaysRefusedAreDrawnUnavailableInTheirHue)
{
    picker->setClosedDayColor(closedGreen);
    openOn(EncodeDate(2025, 1, 20));
    const QImage refused = grid()->grab().toImage();
    picker->setAllowClosedDays(true);
    const QImage allowed = grid()->grab().toImage();
    const QRect closedDay = inPicture(refused, cellOf(grid(), QDate(2025, 1, 3)).adjusted(2, 2, -2, -2));
    const QRect workingDay = inPicture(refused, cellOf(grid(), QDate(2025, 1, 14)).adjusted(2, 2, -2, -2));
    EXPECT_NE(refused.copy(closedDay), allowed.copy(closedDay));
    EXPECT_EQ(refused.copy(workingDay), allowed.copy(workingDay));
    EXPECT_EQ(inkOf(refused, closedDay), Ink::Green) << inkIn(refused, closedDay).name().toStdString();
    EXPECT_GE(textContrast(refused, closedDay), 3.0);
    EXPECT_LT(inkIn(refused, closedDay).hsvSaturation(), inkIn(allowed, closedDay).hsvSaturation()); // towards grey
}

namespace {

// A picker with marks on days of January 2025.
class PickerDateTextFormatTest : public PickerTest
{
protected:
    QString toolTipOf(QDate date) { return ::toolTipOf(grid(), date); }
    QString descriptionOf(QDate date) const { return accessibleCellOf(grid(), date)->text(QAccessible::Description); }

    static QTextCharFormat withToolTip(const QString &text)
    {
        QTextCharFormat format;
        format.setToolTip(text);
        return format;
    }
};

} // namespace

// The formats are kept by date as QCalendarWidget keeps them; a null date clears them all.
TEST_F(PickerDateTextFormatTest, FormatsAreKeptByDateAndCleared)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    picker->setDateTextFormat(QDate(2025, 1, 7), bold);
    picker->setDateTextFormat(QDate(2025, 1, 8), withToolTip(QStringLiteral("締切")));
    EXPECT_EQ(picker->dateTextFormat(QDate(2025, 1, 7)), bold);
    EXPECT_EQ(picker->dateTextFormat(QDate(2025, 1, 9)), QTextCharFormat());
    EXPECT_EQ(picker->dateTextFormat().keys(), (QList<QDate>{QDate(2025, 1, 7), QDate(2025, 1, 8)}));
    picker->setDateTextFormat(QDate(), bold);
    EXPECT_TRUE(picker->dateTextFormat().isEmpty());
    picker->setDateTextFormat(QDate(2025, 1, 7), bold);
    picker->clearDateTextFormats();
    EXPECT_TRUE(picker->dateTextFormat().isEmpty());
}

// A day's tool tip is shown and read after the holiday's name, set before the pop-up is made
// or while it is open.
TEST_F(PickerDateTextFormatTest, AToolTipIsShownAndReadWithTheHolidaysName)
{
    picker->setDateTextFormat(QDate(2025, 1, 1), withToolTip(QStringLiteral("仕事始めの準備")));
    openOn(EncodeDate(2025, 1, 20));
    picker->setDateTextFormat(QDate(2025, 1, 22), withToolTip(QStringLiteral("先勝　出荷")));
    const struct
    {
        QDate date;
        const char16_t *text;
    } rows[] = {
        {QDate(2025, 1, 1), u"元日\n仕事始めの準備"},
        {QDate(2025, 1, 22), u"先勝　出荷"},
        {QDate(2025, 1, 13), u"成人の日"},
        {QDate(2025, 1, 7), u""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(descriptionOf(row.date), QString::fromUtf16(row.text));
    EXPECT_EQ(toolTipOf(QDate(2025, 1, 1)), u"元日\n仕事始めの準備");
    picker->clearDateTextFormats();
    EXPECT_EQ(descriptionOf(QDate(2025, 1, 22)), QString());
}

namespace {

using PickerDateTextFormatLookTest = UnderLook<PickerDateTextFormatTest>;

} // namespace

INSTANTIATE_TEST_SUITE_P(Looks, PickerDateTextFormatLookTest, ::testing::Bool(), lookName);

// The foreground and background go over the holiday colours, readably; bold and underline
// change the number's drawing; other days stay as they were.
TEST_P(PickerDateTextFormatLookTest, MarksAreDrawnOverTheHolidayColours)
{
    openOn(EncodeDate(2025, 1, 20));
    const QImage before = grid()->grab().toImage();
    QTextCharFormat green, yellow, bold, underlined;
    green.setForeground(closedGreen);
    yellow.setBackground(QColor(255, 240, 120));
    bold.setFontWeight(QFont::Bold);
    underlined.setFontUnderline(true);
    picker->setDateTextFormat(QDate(2025, 1, 12), green); // a Sunday
    picker->setDateTextFormat(QDate(2025, 1, 13), yellow); // a holiday
    picker->setDateTextFormat(QDate(2025, 1, 15), bold);
    picker->setDateTextFormat(QDate(2025, 1, 16), underlined);
    const QImage after = grid()->grab().toImage();
    const auto inside = [&](int day) { return inPicture(after, cellOf(grid(), QDate(2025, 1, day)).adjusted(2, 2, -2, -2)); };

    EXPECT_EQ(inkOf(after, inside(12)), Ink::Green);
    EXPECT_GE(textContrast(after, inside(12)), 3.0);
    EXPECT_EQ(backgroundIn(after, inside(13)), QColor(255, 240, 120));
    EXPECT_EQ(inkOf(after, inside(13)), Ink::Red); // the holiday's red on it, kept readable
    EXPECT_GE(textContrast(after, inside(13)), 3.0);
    for (const int day : {15, 16})
        EXPECT_NE(after.copy(inside(day)), before.copy(inside(day))) << day;
    EXPECT_EQ(after.copy(inside(14)), before.copy(inside(14)));
}

// A closed day typed is refused by the check with its name, where the pop-up refuses it too;
// allowed, without a calendar, or in a layout without a day, it is taken.
TEST_F(PickerClosedDaysTest, TheCheckRefusesATypedClosedDay)
{
    struct Row
    {
        const char *name;
        TkzDateEditStyle style;
        bool gengo, allow, calendar;
        const char16_t *era, *year, *month, *day;
        QString message; // empty: taken
    };
    const Row rows[] = {
        {"a named closed day, in the era", desYearMonthDay, true, false, true, u"令和", u"7", u"1", u"2",
         QStringLiteral("令和7年1月2日（年末年始休業）は休業日です．　　")},
        {"a Saturday has no name", desYearMonthDay, false, false, true, u"西暦", u"2025", u"1", u"4",
         QStringLiteral("2025年1月4日は休業日です．　　")},
        {"a national holiday is named", desYearMonthDayHM, false, false, true, u"西暦", u"2025", u"2", u"11",
         QStringLiteral("2025年2月11日（建国記念の日）は休業日です．　　")},
        {"year 1 as the range messages write it, without Gannen", desYearMonthDay, true, false, true, u"令和", u"1", u"12", u"29",
         QStringLiteral("令和1年12月29日（年末年始休業）は休業日です．　　")},
        {"a working day", desYearMonthDay, false, false, true, u"西暦", u"2025", u"1", u"6", QString()},
        {"closed days allowed", desYearMonthDay, false, true, true, u"西暦", u"2025", u"1", u"2", QString()},
        {"no calendar", desYearMonthDay, false, false, false, u"西暦", u"2025", u"1", u"2", QString()},
        {"a year and month layout has no day to refuse", desYearMonth, false, false, true, u"西暦", u"2025", u"1",
         nullptr, QString()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        picker->SetEditStyle(row.style);
        picker->setGengo(row.gengo);
        picker->setAllowClosedDays(row.allow);
        if (row.calendar)
            picker->setBusinessCalendar(companyCalendar());
        else
            picker->clearBusinessCalendar();
        picker->GengoCombo()->setCurrentIndex(picker->GengoCombo()->findText(QString::fromUtf16(row.era)));
        picker->YearEdit()->setText(QString::fromUtf16(row.year));
        picker->MonthEdit()->setText(QString::fromUtf16(row.month));
        if (row.day)
            picker->DayEdit()->setText(QString::fromUtf16(row.day));
        if (row.style == desYearMonthDayHM) {
            picker->HourEdit()->setText(QStringLiteral("9"));
            picker->MinuteEdit()->setText(QStringLiteral("0"));
        }
        messages.clear();
        if (row.message.isEmpty()) {
            EXPECT_EQ(picker->validate(), TkzDateEditErrors());
            EXPECT_NO_THROW(picker->DateTime());
            EXPECT_TRUE(messages.empty());
            continue;
        }
        EXPECT_EQ(picker->validate(), TkzDateEditErrors(derClosedDay));
        EXPECT_FALSE(picker->hasAcceptableInput());
        picker->YearEdit()->setFocus();
        EXPECT_THROW(picker->DateTime(), EAbort);
        EXPECT_EQ(picker->ErrorKinds(), TkzDateEditErrors(derClosedDay));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], row.message);
        EXPECT_EQ(QApplication::focusWidget(), picker->DayEdit());
    }
}

// The pop-up still opens on a closed day the fields hold, to choose another; the check of a
// read refuses it.
TEST_F(PickerClosedDaysTest, ThePopupOpensOnATypedClosedDay)
{
    picker->SetGengo(false);
    picker->YearEdit()->setText(QStringLiteral("2025"));
    picker->MonthEdit()->setText(QStringLiteral("1"));
    picker->DayEdit()->setText(QStringLiteral("2"));
    press();
    ASSERT_TRUE(popup() && popup()->isVisible());
    EXPECT_TRUE(messages.empty());
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_THROW(picker->DateTime(), EAbort);
    EXPECT_EQ(messages.size(), 1u);
}
