// A slot of any of the picker's signals and events may delete the picker, its pop-up or the
// window it stands on, on every path through the pop-up, as QCalendarWidget::activated
// allows. Under the sanitizer build a use of what was deleted fails the test.
#include "kzQStringPrinter.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/picker/kzDateEditCalendar.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace kz;

namespace {

// Deleting one takes along what hangs below it: the form takes the picker, and the picker its
// pop-up.
enum class Victim { Picker, Popup, Form };

const char *nameOf(Victim victim)
{
    switch (victim) {
    case Victim::Picker:
        return "the picker";
    case Victim::Popup:
        return "the pop-up";
    case Victim::Form:
        return "the form";
    }
    return "";
}

// A shown, active form with a picker whose pop-up is open on a date.
struct OpenForm
{
    // Both are QPointers, so a deletion shows as null. The form is declared first because the
    // picker's initializer takes it as parent, and members are initialized in order of
    // declaration.
    QPointer<QWidget> form = new QWidget;
    QPointer<TkzDateEditPicker> picker = new TkzDateEditPicker(form.data());

    explicit OpenForm(TDateTime date)
    {
        form->resize(400, 300);
        picker->move(20, 30);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        // The test connects its slot only after this constructor, so setting the date and opening
        // the pop-up never run it.
        picker->SetDateTime(date);
        QTest::mouseClick(picker->CalendarButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(popup() && popup()->isVisible());
    }
    // After the form was the victim the pointer is null, and the delete does nothing.
    ~OpenForm() { delete form; }

    // Searched for on each call, so the result is null once the picker or its pop-up is gone.
    // grid() lacks that check and needs a living picker.
    QWidget *popup() const { return picker ? picker->findChild<QWidget *>(QStringLiteral("calendarForm")) : nullptr; }
    TkzDateEditCalendar *grid() const { return picker->findChild<TkzDateEditCalendar *>(); }

    void deleteIt(Victim victim)
    {
        switch (victim) {
        case Victim::Picker:
            delete picker;
            break;
        case Victim::Popup:
            delete popup();
            break;
        case Victim::Form:
            delete form;
            break;
        }
    }

    // What the slot deleted is gone, and nothing else: a picker that lost its pop-up opens a
    // new one.
    void expectGone(Victim victim, const std::string &row)
    {
        EXPECT_EQ(form.isNull(), victim == Victim::Form) << row;
        // The picker dies with its form too, so it survives only when the pop-up was the victim.
        EXPECT_EQ(picker.isNull(), victim != Victim::Popup) << row;
        if (victim != Victim::Popup)
            return;
        EXPECT_EQ(popup(), nullptr) << row;
        // The slot is still connected here, but it deletes on its first run only, so the new
        // pop-up stays.
        QTest::mouseClick(picker->CalendarButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(popup() && popup()->isVisible()) << row;
    }
};

// Connects a slot that runs `deleteIt` to one signal or event of the picker.
using Connect = std::function<void(TkzDateEditPicker *, std::function<void()> deleteIt)>;

// A path refers to an entry by its name. The signals are connected with the picker as context, so
// the connection ends with it; the events are plain assignments, which replace any handler set
// before.
const struct
{
    const char *name;
    Connect connect;
} signalsAndEvents[] = {
    {"dayChosen", [](TkzDateEditPicker *p, auto f) { QObject::connect(p, &TkzDateEditPicker::dayChosen, p, f); }},
    {"dateTimeChanged", [](TkzDateEditPicker *p, auto f) { QObject::connect(p, &TkzDateEdit::dateTimeChanged, p, f); }},
    {"dateChanged", [](TkzDateEditPicker *p, auto f) { QObject::connect(p, &TkzDateEdit::dateChanged, p, f); }},
    {"OnCloseUpCalendar", [](TkzDateEditPicker *p, auto f) { p->OnCloseUpCalendar = [f](QObject *) { f(); }; }},
    {"OnChange", [](TkzDateEditPicker *p, auto f) { p->OnChange = [f](QObject *) { f(); }; }},
};

const TDateTime may3 = EncodeDate(2024, 5, 3);

// A path through the pop-up open on a date, and the signals and events it runs.
const struct
{
    const char *name;
    TDateTime opensOn;
    std::function<void(OpenForm &)> run;
    // Each must equal a name in signalsAndEvents, because the test dereferences the result of its
    // search directly.
    std::vector<std::string> runs;
} paths[] = {
    {"Enter on the shown day", may3, [](OpenForm &f) { QTest::keyClick(f.grid(), Qt::Key_Return); },
     {"dayChosen", "OnCloseUpCalendar"}},
    {"Enter after → to the next day", may3,
     [](OpenForm &f) {
         QTest::keyClick(f.grid(), Qt::Key_Right);
         // The arrow key changes the date, so a slot on one of the change signals may already have
         // deleted the pop-up. Enter is sent only if there is still a grid to take it.
         if (f.picker && f.popup())
             QTest::keyClick(f.grid(), Qt::Key_Return);
     },
     {"dayChosen", "OnCloseUpCalendar", "dateTimeChanged", "dateChanged", "OnChange"}},
    {"a click on the 15th", may3,
     [](OpenForm &f) {
         TkzDateEditCalendar *grid = f.grid();
         // May 2024 begins on a Wednesday: the 15th stands in row 3, column 3.
         const QPoint cell(3 * ((grid->width() - 6) / 7 + 1) + 2, 3 * ((grid->height() - 6) / 7 + 1) + 2);
         // The point lies 2 pixels into the cell, and cells repeat every (size - 6) / 7 + 1
         // pixels: a width of 188 would give 182 / 7 + 1 = 27 and x = 3 * 27 + 2 = 83. With Sunday
         // as column 0, 1 May stands in row 1 and the 15th two rows below.
         QTest::mouseClick(grid, Qt::LeftButton, {}, cell);
     },
     {"dayChosen", "OnCloseUpCalendar", "dateTimeChanged", "dateChanged", "OnChange"}},
    {"Esc", may3, [](OpenForm &f) { QTest::keyClick(f.grid(), Qt::Key_Escape); }, {"OnCloseUpCalendar"}},
    {"Esc on the next-month button", may3,
     [](OpenForm &f) {
         auto *next = f.picker->findChild<QToolButton *>(QStringLiteral("nextMonthButton"));
         next->setFocus();
         QTest::keyClick(next, Qt::Key_Escape);
     },
     {"OnCloseUpCalendar"}},
    {"↓ in the grid", may3, [](OpenForm &f) { QTest::keyClick(f.grid(), Qt::Key_Down); },
     {"dateTimeChanged", "dateChanged", "OnChange"}},
    // The step writes the 28th first, then the year.
    {"the next-year button from 29 February", EncodeDate(2024, 2, 29),
     [](OpenForm &f) {
         // 2025 has no 29 February, hence the two writes; a slot run by the first one deletes its
         // victim while the second is still to come.
         QTest::mouseClick(f.picker->findChild<QToolButton *>(QStringLiteral("nextYearButton")), Qt::LeftButton);
     },
     {"dateTimeChanged", "dateChanged", "OnChange"}},
    {"a year chosen with Enter in the caption's list", may3,
     [](OpenForm &f) {
         QTest::mouseClick(f.picker->findChild<QWidget *>(QStringLiteral("monthCaption")), Qt::LeftButton);
         auto *years = f.picker->findChild<QWidget *>(QStringLiteral("yearList"));
         // A failure leaves only this lambda; the test goes on and also reports that the slot
         // never ran.
         ASSERT_TRUE(years->isVisible());
         QTest::keyClick(years, Qt::Key_Down);
         QTest::keyClick(years, Qt::Key_Return);
     },
     {"dateTimeChanged", "dateChanged", "OnChange"}},
    {"the calendar button, closing the pop-up", may3,
     [](OpenForm &f) {
         // Press and release are sent apart because a slot run by the press may delete the button
         // along with the picker or the form.
         const QPointer<QToolButton> button = f.picker->CalendarButton();
         QTest::mousePress(button, Qt::LeftButton);
         if (button)
             QTest::mouseRelease(button, Qt::LeftButton);
     },
     {"OnCloseUpCalendar"}},
};

} // namespace

// Takes every path with each signal it runs and each victim: 24 pairs of path and signal, times 3
// victims, make 72 rows, each on a fresh form.
TEST(PickerDeletedBySlotTest, ASlotMayDeleteThePickerThePopupOrTheFormOnEveryPath)
{
    for (const auto &path : paths) {
        for (const std::string &signal : path.runs) {
            const auto &connector = *std::find_if(std::begin(signalsAndEvents), std::end(signalsAndEvents),
                                                  [&](const auto &s) { return s.name == signal; });
            for (Victim victim : {Victim::Picker, Victim::Popup, Victim::Form}) {
                const std::string row = std::string(path.name) + ", " + signal + " deletes " + nameOf(victim);
                OpenForm f(path.opensOn);
                int runs = 0;
                connector.connect(f.picker, [&f, &runs, victim] {
                    // A path may run the signal more than once, and expectGone opens the pop-up
                    // again; only the first run deletes.
                    if (runs++ == 0)
                        f.deleteIt(victim);
                });
                path.run(f);
                // Delivers the events the path left posted, so that a late use of a deleted object
                // falls within this row.
                QApplication::processEvents();
                // Without this a row whose signal never ran could not be told from one that
                // deleted nothing.
                EXPECT_GE(runs, 1) << row;
                f.expectGone(victim, row);
            }
        }
    }
}
