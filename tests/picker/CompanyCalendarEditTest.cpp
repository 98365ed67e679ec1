// Edits by mouse and keyboard, each checked day by day over the year against a calendar built
// by hand.
#include "CompanyCalendarFixture.h"
#include "kzQStringPrinter.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QSignalSpy>

#include <functional>

using namespace kz;

namespace {

// One row of the edit table: drive works the widget with mouse or keys, expected makes the same
// change by hand on a copy of the company calendar. TableOfEdits then compares the two.
struct EditCase
{
    const char *name;
    std::function<void(CompanyCalendarTest &)> drive;
    std::function<void(BusinessCalendar &)> expected; // what the company calendar becomes
};

void click(CompanyCalendarTest &t, QDate date, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(t.edit, Qt::LeftButton, modifiers, t.cellCentre(date));
}

// Drags over the days from first to last in date order. With to before from the loop sends no
// moves, only the press and the release.
void drag(CompanyCalendarTest &t, QDate from, QDate to)
{
    QTest::mousePress(t.edit, Qt::LeftButton, {}, t.cellCentre(from));
    for (QDate date = from.addDays(1); date <= to; date = date.addDays(1)) {
        // A move event names no button of its own; the held left button goes in the buttons
        // argument, which is what marks this as a drag.
        QMouseEvent move(QEvent::MouseMove, t.cellCentre(date), t.edit->mapToGlobal(t.cellCentre(date)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(t.edit, &move);
    }
    QTest::mouseRelease(t.edit, Qt::LeftButton, {}, t.cellCentre(to));
}

void keys(CompanyCalendarTest &t, std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses)
{
    for (const auto &[key, modifiers] : presses)
        QTest::keyClick(t.edit, key, modifiers);
}

// At namespace scope, so the lambdas of the table can use it without a capture.
constexpr Qt::KeyboardModifiers none{};

// The days from first to last of a calendar as closed or open days of its own.
void setDays(BusinessCalendar &calendar, QDate first, QDate last, bool closed)
{
    // Both ends are included, so the same date twice sets a single day.
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        if (closed)
            calendar.addClosedDay(date, QString());
        else
            calendar.addWorkingDay(date);
    }
}

// Each row starts from a fresh company calendar, where Saturdays and Sundays are closed, 4/29 is a
// closed holiday and 11/3 is a worked one. The lambdas capture nothing and get all they use from
// their argument.
const EditCase editCases[] = {
    {"a click closes a working day", [](CompanyCalendarTest &t) { click(t, QDate(2025, 4, 8)); },
     [](BusinessCalendar &c) { setDays(c, QDate(2025, 4, 8), QDate(2025, 4, 8), true); }},
    {"a click opens a closed Saturday", [](CompanyCalendarTest &t) { click(t, QDate(2025, 4, 5)); },
     [](BusinessCalendar &c) { c.addWorkingDay(QDate(2025, 4, 5)); }},
    {"a click works a national holiday", [](CompanyCalendarTest &t) { click(t, QDate(2025, 4, 29)); },
     [](BusinessCalendar &c) { c.addWorkingDay(QDate(2025, 4, 29)); }},
    {"a second click takes it back", [](CompanyCalendarTest &t) { click(t, QDate(2025, 4, 29)), click(t, QDate(2025, 4, 29)); },
     [](BusinessCalendar &) {}},
    {"a click closes a worked holiday again", [](CompanyCalendarTest &t) { click(t, QDate(2025, 11, 3)); },
     [](BusinessCalendar &c) { c.removeWorkingDay(QDate(2025, 11, 3)); }},
    {"a drag closes the days it passes", [](CompanyCalendarTest &t) { drag(t, QDate(2025, 7, 22), QDate(2025, 7, 25)); },
     [](BusinessCalendar &c) { setDays(c, QDate(2025, 7, 22), QDate(2025, 7, 25), true); }},
    {"a drag from a closed day opens them all", [](CompanyCalendarTest &t) { drag(t, QDate(2025, 8, 13), QDate(2025, 8, 16)); },
     [](BusinessCalendar &c) { setDays(c, QDate(2025, 8, 13), QDate(2025, 8, 16), false); }},
    {"a Shift+click sets the days to the first one's state",
     [](CompanyCalendarTest &t) { click(t, QDate(2025, 9, 1)), click(t, QDate(2025, 9, 4), Qt::ShiftModifier); },
     [](BusinessCalendar &c) { setDays(c, QDate(2025, 9, 1), QDate(2025, 9, 4), true); }},
    {"a click on the Saturday header opens Saturdays", [](CompanyCalendarTest &t) {
         // Header columns count from Sunday as 0, so 6 is Saturday and 3 is Wednesday, while
         // Qt::Sunday is 7.
         QTest::mouseClick(t.edit, Qt::LeftButton, {}, t.weekdayHeaderOf(6).center());
     },
     [](BusinessCalendar &c) { c.setClosedWeekdays({Qt::Sunday}); }},
    {"a click on the Wednesday header closes Wednesdays", [](CompanyCalendarTest &t) {
         QTest::mouseClick(t.edit, Qt::LeftButton, {}, t.weekdayHeaderOf(3).center());
     },
     [](BusinessCalendar &c) { c.setClosedWeekdays({Qt::Wednesday, Qt::Saturday, Qt::Sunday}); }},
    {"setClosedWeekdays is an edit that undo takes back",
     [](CompanyCalendarTest &t) {
         // Two edits and one undo: Sunday alone must remain. An undo that took back both would
         // close Saturdays again and fail the day by day comparison.
         t.edit->setClosedWeekdays({Qt::Sunday});
         EXPECT_EQ(t.edit->closedWeekdays(), QList<Qt::DayOfWeek>{Qt::Sunday});
         t.edit->setClosedWeekdays({Qt::Monday, Qt::Sunday});
         t.edit->undo();
     },
     [](BusinessCalendar &c) { c.setClosedWeekdays({Qt::Sunday}); }},
    {"arrows move and Space toggles",
     [](CompanyCalendarTest &t) {
         // From 4/1 two steps right reach 4/3, which Space closes. Down goes to 4/10, left to 4/9,
         // up to 4/2 and down again to 4/9, which the second Space closes.
         keys(t, {{Qt::Key_Right, none}, {Qt::Key_Right, none}, {Qt::Key_Space, none}, {Qt::Key_Down, none},
                  {Qt::Key_Left, none}, {Qt::Key_Up, none}, {Qt::Key_Down, none}, {Qt::Key_Space, none}});
     },
     [](BusinessCalendar &c) {
         setDays(c, QDate(2025, 4, 3), QDate(2025, 4, 3), true);
         setDays(c, QDate(2025, 4, 9), QDate(2025, 4, 9), true);
     }},
    {"Page Down moves a month", [](CompanyCalendarTest &t) { keys(t, {{Qt::Key_PageDown, none}, {Qt::Key_Space, none}}); },
     [](BusinessCalendar &c) { setDays(c, QDate(2025, 5, 1), QDate(2025, 5, 1), true); }},
    {"Shift+arrows extend and Space sets the span",
     [](CompanyCalendarTest &t) {
         // The span grows from 4/1 to 4/3 and, a week down, to 4/10. Space closes all ten days,
         // and the weekend of 4/5 inside it stays closed instead of being toggled open.
         keys(t, {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier},
                  {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Space, none}});
     },
     [](BusinessCalendar &c) { setDays(c, QDate(2025, 4, 1), QDate(2025, 4, 10), true); }},
    {"undo takes back the last edit",
     [](CompanyCalendarTest &t) { click(t, QDate(2025, 4, 8)), click(t, QDate(2025, 4, 9)), keys(t, {{Qt::Key_Z, Qt::ControlModifier}}); },
     [](BusinessCalendar &c) { setDays(c, QDate(2025, 4, 8), QDate(2025, 4, 8), true); }},
    {"redo makes it again",
     [](CompanyCalendarTest &t) {
         click(t, QDate(2025, 4, 8)), click(t, QDate(2025, 4, 9));
         // Two undos empty the calendar of both clicks, and the one redo brings back the older,
         // 4/8, not 4/9.
         keys(t, {{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier}});
     },
     [](BusinessCalendar &c) { setDays(c, QDate(2025, 4, 8), QDate(2025, 4, 8), true); }},
    {"a new edit after undo drops the redo",
     [](CompanyCalendarTest &t) {
         click(t, QDate(2025, 4, 8));
         keys(t, {{Qt::Key_Z, Qt::ControlModifier}});
         click(t, QDate(2025, 4, 10));
         // With the redo dropped this key does nothing. Had it survived, 4/8 would be closed
         // beside 4/10.
         keys(t, {{Qt::Key_Y, Qt::ControlModifier}});
     },
     [](BusinessCalendar &c) { setDays(c, QDate(2025, 4, 10), QDate(2025, 4, 10), true); }},
    {"read-only edits nothing",
     [](CompanyCalendarTest &t) {
         t.edit->setReadOnly(true);
         // Made after setReadOnly, so it counts only signals from the attempts below.
         QSignalSpy changed(t.edit, &TkzCompanyCalendarEdit::calendarChanged);
         click(t, QDate(2025, 4, 8));
         drag(t, QDate(2025, 7, 22), QDate(2025, 7, 25));
         click(t, QDate(2025, 9, 4), Qt::ShiftModifier);
         QTest::mouseClick(t.edit, Qt::LeftButton, {}, t.weekdayHeaderOf(6).center());
         keys(t, {{Qt::Key_Space, none}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Space, none}});
         t.edit->undo();
         QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint());
         QApplication::sendEvent(t.edit, &menu);
         EXPECT_EQ(t.edit->findChild<QMenu *>(), nullptr);
         EXPECT_TRUE(changed.isEmpty());
     },
     [](BusinessCalendar &) {}},
};

} // namespace

// Runs every row on a newly set up fixture and compares only whether each day is a business day,
// so names and the way a day is stored don't count here.
TEST_F(CompanyCalendarTest, TableOfEdits)
{
    for (const EditCase &edit : editCases) {
        SCOPED_TRACE(edit.name);
        // gtest has already called SetUp before this body and calls TearDown again after it, so
        // the fixture's two methods must bear these extra calls.
        SetUp();
        BusinessCalendar expected = companyCalendar();
        edit.expected(expected);
        // The loop variable hides the fixture's member edit, hence this->edit. The spy follows
        // SetUp so that it hears only this row's drive.
        QSignalSpy changed(this->edit, &TkzCompanyCalendarEdit::calendarChanged);
        edit.drive(*this);
        const BusinessCalendar result = this->edit->calendar();
        for (QDate date(2025, 4, 1); date <= QDate(2026, 3, 31); date = date.addDays(1))
            EXPECT_EQ(result.isBusinessDay(date), expected.isBusinessDay(date)) << date.toString(Qt::ISODate).toStdString();
        // A row that ends where it began, such as the second click, may have signalled or not, so
        // nothing is asked of it.
        if (result != companyCalendar()) {
            EXPECT_FALSE(changed.isEmpty());
        }
        TearDown();
    }
}

// A day toggled back holds no entry of its own: the calendar is what it was.
TEST_F(CompanyCalendarTest, ToggledBackLeavesNothingBehind)
{
    // A working day, a closed Saturday, a national holiday, the founding day and a day of お盆, so
    // that toggling starts from different reasons for being open or closed.
    for (const QDate date : {QDate(2025, 4, 8), QDate(2025, 4, 5), QDate(2025, 4, 29), QDate(2025, 6, 3), QDate(2025, 8, 14)}) {
        click(*this, date);
        click(*this, date);
    }
    // The stored entries are compared, since a leftover working-day entry for 4/8 would change no
    // day's state and isBusinessDay could not show it.
    EXPECT_EQ(edit->calendar().closedDays(), companyCalendar().closedDays());
    EXPECT_EQ(edit->calendar().workingDays(), companyCalendar().workingDays());
    EXPECT_EQ(edit->calendar().closedSpans(), companyCalendar().closedSpans());
}

// The menu of a closed run names it, makes it yearly or clears the company's days in it, by
// the mouse or the context-menu key; undo takes each back.
TEST_F(CompanyCalendarTest, ClosedRunsAreNamedFromTheirMenu)
{
    // Triggers an action of the open menu by its object name and, if a name is given, answers the
    // dialog that follows. A failed ASSERT leaves only this lambda, not the test.
    const auto choose = [&](const char *action, const QString &name = QString()) {
        QMenu *menu = edit->findChild<QMenu *>(QStringLiteral("closedDaysMenu"));
        ASSERT_NE(menu, nullptr);
        QAction *chosen = menu->findChild<QAction *>(QString::fromLatin1(action));
        ASSERT_NE(chosen, nullptr);
        chosen->trigger();
        menu->close();
        // Deleted at once, so the next findChild can't return this old menu and the last check can
        // expect none.
        delete menu;
        // Only a null name skips the dialog; an empty but non-null one would still be entered.
        if (name.isNull())
            return;
        QInputDialog *dialog = edit->findChild<QInputDialog *>(QStringLiteral("closedDaysNameDialog"));
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue(name);
        dialog->accept();
        delete dialog;
    };

    // お盆 8/13 ... 8/15 with the weekend after it.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, cellCentre(QDate(2025, 8, 14)), QPoint());
    QApplication::sendEvent(edit, &rightClick);
    choose("nameAction", QStringLiteral("夏季休業"));
    // The run is longer than お盆 itself: 8/16 and 8/17 are the weekend, and they take the name too.
    for (QDate date(2025, 8, 13); date <= QDate(2025, 8, 17); date = date.addDays(1))
        EXPECT_EQ(edit->calendar().closedDayName(date), QStringLiteral("夏季休業")) << date.day();
    EXPECT_EQ(edit->calendar().closedDayName(QDate(2025, 8, 12)), QString());
    EXPECT_TRUE(edit->calendar().isBusinessDay(QDate(2025, 8, 18)));

    edit->setCurrentDate(QDate(2025, 5, 4));
    QTest::keyClick(edit, Qt::Key_Menu);
    choose("yearlyAction", QStringLiteral("ゴールデンウィーク"));
    EXPECT_EQ(edit->calendar().yearlyClosedRanges().last(),
              (BusinessCalendar::YearlyClosedRange{5, 3, 5, 6, QStringLiteral("ゴールデンウィーク")}));
    // 2027-05-06 is an ordinary Thursday, so only the new yearly range can close it.
    EXPECT_FALSE(edit->calendar().isBusinessDay(QDate(2027, 5, 6)));

    QContextMenuEvent onFoundingDay(QContextMenuEvent::Mouse, cellCentre(QDate(2025, 6, 3)), QPoint());
    QApplication::sendEvent(edit, &onFoundingDay);
    choose("clearAction");
    EXPECT_TRUE(edit->calendar().isBusinessDay(QDate(2025, 6, 3)));

    // Undo goes backwards through the clearing, the yearly range and the naming. Three undos for
    // three choices, with canUndo false at the end, show that each choice is one step of history.
    edit->undo();
    EXPECT_FALSE(edit->calendar().isBusinessDay(QDate(2025, 6, 3)));
    edit->undo();
    EXPECT_TRUE(edit->calendar().isBusinessDay(QDate(2027, 5, 6)));
    edit->undo();
    EXPECT_EQ(edit->calendar(), companyCalendar());
    EXPECT_FALSE(edit->canUndo());

    // A working day has no menu.
    QContextMenuEvent onWorkingDay(QContextMenuEvent::Mouse, cellCentre(QDate(2025, 8, 18)), QPoint());
    QApplication::sendEvent(edit, &onWorkingDay);
    EXPECT_EQ(edit->findChild<QMenu *>(), nullptr);
}

// A click and Enter tell of the day; setCalendar starts a new history.
TEST_F(CompanyCalendarTest, SignalsAndHistory)
{
    QSignalSpy activated(edit, &TkzCompanyCalendarEdit::dayActivated);
    click(*this, QDate(2025, 10, 7));
    // Enter acts on the day the click left the keyboard on, so both signals carry 10/7.
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(activated.size(), 2);
    EXPECT_EQ(activated[0][0].toDate(), QDate(2025, 10, 7));
    EXPECT_EQ(activated[1][0].toDate(), QDate(2025, 10, 7));
    EXPECT_TRUE(edit->canUndo());
    edit->setCalendar(BusinessCalendar());
    EXPECT_FALSE(edit->canUndo());
    EXPECT_FALSE(edit->canRedo());
}
