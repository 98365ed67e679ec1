// A read-only date edit: every way the user changes a field, tried with ReadOnly off (the
// field changes) and on (nothing changes, no edited()); what still works (selecting, copying,
// Tab, the program's reads and writes); what screen readers are told.
#include "DateEditFixture.h"
#include "FieldInputEvents.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QWheelEvent>

#include <optional>

using namespace kz;

namespace {

// What the user sees of the inputs: their texts and whether a list is open.
struct Shown
{
    // One text for each input, in the order of inputs().
    QStringList texts;
    bool listOpen = false;
    // The defaulted comparison covers both members, so a list that opens counts as a change even
    // while the texts stay the same.
    bool operator==(const Shown &) const = default;
};

// Goes into failure messages, with the texts joined by a bar so that an empty field remains
// visible.
std::string describe(const Shown &shown)
{
    return shown.texts.join(u'|').toStdString() + (shown.listOpen ? " (a list open)" : "");
}

// A delta of 120 is one notch of an ordinary wheel, and a positive one turns away from the user.
// The event goes straight to the input, wherever the mouse pointer is.
void sendWheel(QWidget *input, int delta)
{
    const QPointF at = input->rect().center();
    QWheelEvent wheel(at, input->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(input, &wheel);
}

// Delivers finished text as an input method does at the end of a composition. Sending the event
// directly reaches the widget even though input methods are switched off in the fields.
void commitInputMethod(QWidget *input, const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(input, &commit);
}

// Opens the field's context menu and chooses its Paste, where it has one.
void pasteFromMenuIfAny(QLineEdit *field)
{
    const QPoint at = field->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &request);
    // QLineEdit creates its context menu as its own child and opens it without blocking, so it can
    // be found here as soon as the event has been handled.
    QMenu *menu = field->findChild<QMenu *>();
    ASSERT_TRUE(menu);
    for (QAction *action : menu->actions()) {
        // The label goes on with the shortcut, so its beginning is compared. A read-only QLineEdit
        // offers no Paste, and then the loop triggers nothing.
        if (action->text().startsWith(u"&Paste"))
            action->trigger();
    }
    // The menu must go before the next request, or findChild could return this old one.
    delete menu;
}

// The interface belongs to Qt's accessibility cache; callers must not delete it.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// A date edit with every input, both boxes included, showing 令和6年5月3日 午後2時25分36秒.
class DateEditReadOnlyTest : public DateEditTest
{
protected:
    void SetUp() override
    {
        // The base class runs first, as the lines below already use its control and window.
        DateEditTest::SetUp();
        edit->SetEditStyle(desYearMonthDayHMS);
        edit->SetEditAmpm(true);
        edit->SetDateTime(at(2024, 5, 3, 14, 25, 36));
        window->resize(600, 100);
        // The window is the context object, so the connection ends with it and the lambda is not
        // called later on a destroyed test.
        QObject::connect(edit, &TkzDateEdit::edited, window.get(), [this] { ++edits; });
    }

    // The order is the one Tab follows, from the era box to the seconds. shown() relies on all of
    // these existing, which the full layout set in SetUp provides.
    std::vector<QWidget *> inputs() const
    {
        return {edit->GengoCombo(), edit->YearEdit(),  edit->MonthEdit(),  edit->DayEdit(),
                edit->AmpmCombo(),  edit->HourEdit(), edit->MinuteEdit(), edit->SecondEdit()};
    }

    Shown shown() const
    {
        Shown now;
        for (QWidget *input : inputs()) {
            if (auto *box = qobject_cast<QComboBox *>(input)) {
                now.texts << box->currentText();
                // The flag is gathered over both boxes, so a closed second list does not hide an
                // open first one.
                now.listOpen = now.listOpen || box->view()->isVisible();
            } else {
                now.texts << static_cast<QLineEdit *>(input)->text();
            }
        }
        return now;
    }

    // Counts edited(), the signal for changes by the user. Writes by the program must leave it
    // alone.
    int edits = 0;
};

// Every path by which the user changes a field or opens a box's list.
TEST_F(DateEditReadOnlyTest, NoEntryPathChangesAReadOnlyField)
{
    const struct
    {
        const char *name;
        // A pointer to a getter is enough here: std::function calls it on the control and converts
        // the line edit or combo box it returns to QWidget.
        std::function<QWidget *(TkzDateEdit *)> input; // focused before the path runs
        std::function<void(QWidget *)> path;
    } rows[] = {
        {"a digit typed", &TkzDateEdit::YearEdit, [](QWidget *w) { QTest::keyClicks(w, QStringLiteral("7")); }},
        {"a full-width digit typed", &TkzDateEdit::DayEdit,
         [](QWidget *w) {
             // With Key_unknown the digit travels in the event's text alone, so the field has to
             // judge the character and not the key code.
             QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("７"));
             QApplication::sendEvent(w, &key);
         }},
        {"Backspace", &TkzDateEdit::DayEdit, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Backspace); }},
        {"Delete in a field", &TkzDateEdit::MonthEdit, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Delete); }},
        {"Up stepping a field", &TkzDateEdit::DayEdit, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Up); }},
        {"Page Up stepping the year", &TkzDateEdit::YearEdit, [](QWidget *w) { QTest::keyClick(w, Qt::Key_PageUp); }},
        {"the wheel stepping a field", &TkzDateEdit::MonthEdit, [](QWidget *w) { sendWheel(w, 120); }},
        {"Ctrl+X", &TkzDateEdit::MinuteEdit, [](QWidget *w) { QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier); }},
        {"Ctrl+V of digits", &TkzDateEdit::DayEdit,
         [](QWidget *w) {
             QApplication::clipboard()->setText(QStringLiteral("12"));
             QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert of a whole date", &TkzDateEdit::HourEdit,
         [](QWidget *w) {
             // A whole date is spread over the fields from whichever one receives it. It differs
             // from the value shown in every part, so a paste that slips through is seen.
             QApplication::clipboard()->setText(QStringLiteral("2020/01/02 9:08:07"));
             QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the context menu's Paste", &TkzDateEdit::SecondEdit,
         [](QWidget *w) {
             QApplication::clipboard()->setText(QStringLiteral("59"));
             pasteFromMenuIfAny(static_cast<QLineEdit *>(w));
         }},
        {"a drop of digits", &TkzDateEdit::MonthEdit,
         [](QWidget *w) { dropText(static_cast<QLineEdit *>(w), QStringLiteral("11")); }},
        {"a drop of a whole date", &TkzDateEdit::YearEdit,
         [](QWidget *w) { dropText(static_cast<QLineEdit *>(w), QStringLiteral("H31/4/30")); }},
        {"an input method's commit", &TkzDateEdit::DayEdit,
         [](QWidget *w) { commitInputMethod(w, QStringLiteral("9")); }},
        {"a value a screen reader writes", &TkzDateEdit::DayEdit,
         [](QWidget *w) { accessible(w)->setText(QAccessible::Value, QStringLiteral("9")); }},
        {"text a screen reader inserts", &TkzDateEdit::MonthEdit,
         [](QWidget *w) { accessible(w)->editableTextInterface()->insertText(0, QStringLiteral("1")); }},
        {"text a screen reader deletes", &TkzDateEdit::HourEdit,
         [](QWidget *w) { accessible(w)->editableTextInterface()->deleteText(0, 1); }},
        {"Delete in the era box", &TkzDateEdit::GengoCombo, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Delete); }},
        {"Delete in the AM/PM box", &TkzDateEdit::AmpmCombo, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Delete); }},
        {"Down with DropDownKey", &TkzDateEdit::GengoCombo, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Down); }},
        {"Up in the era box", &TkzDateEdit::GengoCombo, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Up); }},
        {"Home in the era box", &TkzDateEdit::GengoCombo, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Home); }},
        {"Up in the AM/PM box", &TkzDateEdit::AmpmCombo, [](QWidget *w) { QTest::keyClick(w, Qt::Key_Up); }},
        {"F4 in the era box", &TkzDateEdit::GengoCombo, [](QWidget *w) { QTest::keyClick(w, Qt::Key_F4); }},
        {"Alt+Down in the AM/PM box", &TkzDateEdit::AmpmCombo,
         [](QWidget *w) { QTest::keyClick(w, Qt::Key_Down, Qt::AltModifier); }},
        {"the wheel over the era box", &TkzDateEdit::GengoCombo, [](QWidget *w) { sendWheel(w, 120); }},
        {"the wheel over the AM/PM box", &TkzDateEdit::AmpmCombo, [](QWidget *w) { sendWheel(w, 120); }},
        {"a click on the era box", &TkzDateEdit::GengoCombo,
         [](QWidget *w) { QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center()); }},
        {"a screen reader opening the AM/PM box", &TkzDateEdit::AmpmCombo,
         [](QWidget *w) {
             // Assistive tools open a box through this action without any key or mouse event, so
             // blocking those events alone would not be enough.
             accessible(w)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
         }},
    };
    edit->SetUpDownKeys(udkStep); // the arrow keys and the wheel step the fields
    // The editable pass comes first and proves that each path really works. Without it a path that
    // does nothing at all would pass the read-only check.
    for (const bool readOnly : {false, true}) {
        edit->setReadOnly(readOnly);
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(row.name) + (readOnly ? ", read-only" : ", editable"));
            edit->clear(); // a write of the value shown already would not show it again
            edit->SetDateTime(at(2024, 5, 3, 14, 25, 36));
            QWidget *input = row.input(edit);
            input->setFocus();
            // Taken after the focus has moved, so that effects of entering the input are not
            // counted as effects of the path.
            const Shown before = shown();
            edits = 0;
            row.path(input);
            settle();
            const Shown after = shown();
            // Read-only demands both: the same texts with no list open, and no edited(). A signal
            // without a visible change would still mislead the program.
            if (readOnly) {
                EXPECT_EQ(after, before) << describe(after);
                EXPECT_EQ(edits, 0);
            } else {
                // Some paths just open a list and edit nothing, so any visible difference is
                // accepted here and edited() is not counted.
                EXPECT_NE(after, before) << describe(after);
            }
            // A list left open would make the next row start with listOpen already set, and a path
            // that opens the same list would then seem to change nothing.
            edit->GengoCombo()->hidePopup();
            edit->AmpmCombo()->hidePopup();
            settle();
        }
    }
}

// The text can be selected and copied, by keys and from the context menu.
TEST_F(DateEditReadOnlyTest, TheTextIsSelectedAndCopied)
{
    edit->setReadOnly(true);
    // Empties the clipboard, which keeps its contents between tests, so that the 5 found below
    // comes from Ctrl+C.
    QApplication::clipboard()->clear();
    edit->MonthEdit()->setFocus(); // AutoSelect selects it all
    EXPECT_EQ(edit->MonthEdit()->selectedText(), QStringLiteral("5"));
    QTest::keyClick(edit->MonthEdit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5"));

    edit->MinuteEdit()->setFocus();
    // The minutes are 25. End drops the selection made on entering and puts the cursor after the
    // 5; Shift+Left then selects that one character.
    QTest::keyClick(edit->MinuteEdit(), Qt::Key_End);
    QTest::keyClick(edit->MinuteEdit(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(edit->MinuteEdit()->selectedText(), QStringLiteral("5"));
    const QPoint at = edit->MinuteEdit()->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit->MinuteEdit()->mapToGlobal(at));
    QApplication::sendEvent(edit->MinuteEdit(), &request);
    QMenu *menu = edit->MinuteEdit()->findChild<QMenu *>();
    ASSERT_TRUE(menu);
    QAction *copy = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(u"&Copy"))
            copy = action;
    }
    ASSERT_TRUE(copy);
    // Copy is enabled in this menu only while something is selected, so this also shows that
    // opening the menu kept the selection.
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    delete menu;
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5"));
}

// Tab and Shift+Tab walk every input as in an editable control, and leaving the control ends
// its editing as before; Enter still moves on.
TEST_F(DateEditReadOnlyTest, TabEntersEveryInputAndLeaves)
{
    const auto walk = [this](Qt::KeyboardModifiers modifiers) {
        std::vector<QWidget *> visited;
        button->setFocus();
        // Nine steps make a full round: the eight inputs and then the button again. Each key goes
        // to whichever widget has the focus at that moment.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab, modifiers);
            visited.push_back(focused());
        }
        return visited;
    };
    // Both directions are recorded while the control is editable and serve as the reference for
    // the read-only walks.
    const std::vector<QWidget *> editable = walk(Qt::NoModifier), editableBack = walk(Qt::ShiftModifier);
    edit->setReadOnly(true);
    QSignalSpy finished(edit, &TkzDateEdit::editingFinished);
    const std::vector<QWidget *> readOnly = walk(Qt::NoModifier);
    // Moving between the inputs does not finish editing; stepping from the last one to the button
    // does, once. The count is read before the backward walk, which leaves the control again.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(readOnly, editable);
    EXPECT_EQ(readOnly.front(), edit->GengoCombo());
    EXPECT_EQ(readOnly.back(), button);
    EXPECT_EQ(walk(Qt::ShiftModifier), editableBack);

    edit->YearEdit()->setFocus();
    QTest::keyClick(edit->YearEdit(), Qt::Key_Return);
    settle();
    EXPECT_EQ(focused(), edit->MonthEdit());
}

// The program writes and reads as before, through both interfaces, and is told of changes.
TEST_F(DateEditReadOnlyTest, TheProgramReadsAndWritesAsBefore)
{
    edit->setReadOnly(true);
    QSignalSpy changed(edit, &TkzDateEdit::dateTimeChanged);
    edit->setDate(QDate(2019, 5, 1));
    EXPECT_EQ(edit->GengoCombo()->currentText(), QStringLiteral("令和"));
    EXPECT_EQ(edit->YearEdit()->text(), QStringLiteral("1"));
    // setDate replaces the date and keeps the time of day, here 14:25:36 from SetUp.
    EXPECT_EQ(edit->DateTime(), at(2019, 5, 1, 14, 25, 36));
    // 7 January 1989 is the last day of 昭和, and 9 o'clock turns the box from 午後 to 午前, so both
    // boxes must follow a write while read-only.
    edit->SetDateTime(at(1989, 1, 7, 9, 0, 0));
    EXPECT_EQ(edit->GengoCombo()->currentText(), QStringLiteral("昭和"));
    EXPECT_EQ(edit->AmpmCombo()->currentText(), QStringLiteral("午前"));
    edit->setValue(QStringLiteral("2025-12-31T10:00:00.000"));
    EXPECT_EQ(edit->value(), QVariant(QDateTime(QDate(2025, 12, 31), QTime(10, 0))));
    edit->clear();
    EXPECT_TRUE(edit->IsEmpty());
    // One signal for each of the four writes: setDate, SetDateTime, setValue and clear. The reads
    // between them add none.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(edits, 0);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->ReadOnly());
}

// Fields that a new layout shows for the first time are read-only too, and a box's list that
// is open when the control becomes read-only closes.
TEST_F(DateEditReadOnlyTest, InputsMadeLaterAndOpenListsFollow)
{
    auto *later = new TkzDateEdit(window.get());
    // ReadOnly is set before the layout and the AM/PM box are chosen, so the control has to
    // remember it and apply it to inputs that appear afterwards.
    later->setReadOnly(true);
    later->SetEditStyle(desYearMonthDayHMS);
    later->SetEditAmpm(true);
    later->show();
    EXPECT_TRUE(later->SecondEdit()->isReadOnly());
    // The program itself asks for the list here, and even then it stays closed.
    later->AmpmCombo()->showPopup();
    EXPECT_FALSE(later->AmpmCombo()->view()->isVisible());

    edit->GengoCombo()->showPopup();
    ASSERT_TRUE(edit->GengoCombo()->view()->isVisible());
    // The list was opened while the control was editable. Left open, it would still let the user
    // choose an era.
    edit->setReadOnly(true);
    EXPECT_FALSE(edit->GengoCombo()->view()->isVisible());
    for (QLineEdit *field : fields())
        EXPECT_TRUE(field->isReadOnly());
}

// Editable again, the fields take digits, and the input method stays off in them as before.
TEST_F(DateEditReadOnlyTest, EditableAgainTheFieldsTakeDigitsWithoutAnInputMethod)
{
    edit->setReadOnly(true);
    edit->setReadOnly(false);
    for (QLineEdit *field : fields()) {
        EXPECT_FALSE(field->isReadOnly());
        // QLineEdit sets this attribute itself when its read-only state changes, and turns it on
        // for an editable field. The control therefore has to switch it off again after the
        // change.
        EXPECT_FALSE(field->testAttribute(Qt::WA_InputMethodEnabled)) << field->objectName().toStdString();
        EXPECT_FALSE(field->inputMethodQuery(Qt::ImEnabled).toBool());
    }
    edit->DayEdit()->setFocus();
    // Entering the field selects its 3, so the typed 9 replaces it and does not make 39. One key
    // gives one edited(), and the two ReadOnly switches gave none.
    QTest::keyClicks(edit->DayEdit(), QStringLiteral("9"));
    EXPECT_EQ(edit->DayEdit()->text(), QStringLiteral("9"));
    EXPECT_EQ(edits, 1);
}

// Screen readers hear the fields and the boxes as read-only, and as editable again after.
TEST_F(DateEditReadOnlyTest, ScreenReadersHearTheInputsReadOnly)
{
    // Read-only comes first, so that the second pass shows the state being taken back and not
    // merely its default.
    for (const bool readOnly : {true, false}) {
        edit->setReadOnly(readOnly);
        for (QWidget *input : inputs()) {
            SCOPED_TRACE(input->objectName().toStdString() + (readOnly ? ", read-only" : ", editable"));
            const QAccessible::State state = accessible(input)->state();
            // The state's members are one-bit fields, so they are converted to bool before the
            // comparison.
            EXPECT_EQ(bool(state.readOnly), readOnly);
            if (qobject_cast<QLineEdit *>(input)) {
                EXPECT_EQ(bool(state.editable), !readOnly);
                // Holds in both passes: a screen reader can still select text in a read-only
                // field, as needed for copying.
                EXPECT_TRUE(state.selectableText);
            }
        }
    }
}
