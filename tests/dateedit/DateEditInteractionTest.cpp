/*
 * Drives a TkzDateEdit with synthetic keys, clicks and focus changes, then checks the text, focus,
 * colours and host events that follow. Most tests place the control between two buttons, so the
 * focus has somewhere to come from and go to. Host callbacks are lambdas that add to local vectors
 * or counters, which are compared after the step under test. A move that goes through a posted
 * event needs settle() before the focus is examined. Tests of the exit check empty `messages` just
 * before the step that should, or should not, add to it.
 */
#include "DateEditFixture.h"

#include <kzDateEdit/dateedit/kzDateEditLabel.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

using namespace kz;

namespace {

// Records what the key filter made of each typed character.
class RecordingDateEdit : public TkzDateEdit
{
public:
    using TkzDateEdit::TkzDateEdit;
    // A null second half means that the filter swallowed the character.
    std::vector<std::pair<QChar, QChar>> typed; // as typed, as left by the filter

protected:
    // Runs the real filter and notes both sides of it, so the control behaves as it would without
    // the recording.
    void FieldKeyPress(QObject *Sender, QChar &Key) override
    {
        // Key is a reference that the base filter may overwrite, so the typed character has to be
        // copied first.
        const QChar before = Key;
        TkzDateEdit::FieldKeyPress(Sender, Key);
        typed.emplace_back(before, Key);
    }
};

// Reads the colour for the widget's current state. The disabled colours are checked by naming the
// Disabled group instead, so that the test does not depend on that state.
QColor background(const QWidget *widget)
{
    return widget->palette().color(QPalette::Base);
}

// Lets queued events (the Tab that Enter posts) arrive.
void settle()
{
    // The second pass takes whatever is still queued after the first.
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace

// A window of: a button, the date edit, another button.
class DateEditFocusTest : public DateEditTest
{
protected:
    // The base SetUp has to run first: window, button and edit are used straight after it.
    void SetUp() override
    {
        DateEditTest::SetUp();
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(button);
        layout->addWidget(edit);
        after = new QPushButton(QStringLiteral("next"), window.get());
        layout->addWidget(after);
        // Joins just the two ends: the button leads into the era box, and the last label leads out
        // to `after`. The order of the fields in between is not set here, so the Tab test checks
        // the control's own. All the widgets must already be in the same window for setTabOrder to
        // link them.
        QWidget::setTabOrder(button, edit->GengoCombo());
        QWidget::setTabOrder(edit->SecondLabel(), after);
        settle();
    }

    // Null when nothing has the focus, which is why the Tab test guards its failure messages.
    QWidget *focused() const { return QApplication::focusWidget(); }

    // Owned by the window, its parent.
    QPushButton *after = nullptr;
};

// Looks at the filter from two sides: the text that a field ends up with, and the character pairs
// that the recording subclass collects.
TEST_F(DateEditFocusTest, NumericFieldsTakeDigitsBackspaceAndEscapeOnly)
{
    edit->YearEdit()->setFocus();
    // The letters, the space and the minus drop out, which leaves 2, 0, 2, 4.
    QTest::keyClicks(edit->YearEdit(), QStringLiteral("2a0 2-4x"));
    // A full-width 2 is a digit to QChar::isDigit but not one of ASCII 0 to 9, and it must leave
    // the text as it was. The event is built by hand because the character has no Qt::Key.
    QKeyEvent fullWidth(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("２"));
    QApplication::sendEvent(edit->YearEdit(), &fullWidth);
    EXPECT_EQ(edit->YearEdit()->text(), u"2024");
    QTest::keyClick(edit->YearEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit->YearEdit()->text(), u"202");

    auto *recording = new RecordingDateEdit(window.get());
    recording->SetParent(window.get());
    recording->show();
    recording->MonthEdit()->setFocus();
    // QTest supplies the text that goes with each key: Key_A without Shift arrives as a small a,
    // Escape as character 27, Backspace as \b.
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_A, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Space})
        QTest::keyClick(recording->MonthEdit(), key);
    // One pair for each key, in order: the digit, Escape and Backspace come through unchanged,
    // while the letter and the space become null.
    const std::vector<std::pair<QChar, QChar>> expected = {
        {u'5', u'5'}, {u'a', QChar()}, {QChar(27), QChar(27)}, {u'\b', u'\b'}, {u' ', QChar()}};
    EXPECT_EQ(recording->typed, expected);

    // Combo boxes take only Backspace and Escape as characters.
    recording->typed.clear();
    // A letter that got through would start QComboBox's own search by typed text.
    recording->GengoCombo()->setFocus();
    QTest::keyClick(recording->GengoCombo(), Qt::Key_R);
    QTest::keyClick(recording->GengoCombo(), Qt::Key_Escape);
    const std::vector<std::pair<QChar, QChar>> comboExpected = {{u'r', QChar()}, {QChar(27), QChar(27)}};
    EXPECT_EQ(recording->typed, comboExpected);
}

// OnKeyPress runs before the digit filter and may replace the character in place. Of "a2", the a
// becomes 1, which the filter accepts, so the field holds 12; after the filter the handler would
// have found a null instead of the a.
TEST_F(DateEditFocusTest, TheHostSeesEveryKeyAndMayChangeIt)
{
    std::vector<QObject *> senders;
    edit->OnKeyPress = [&](QObject *sender, QChar &key) {
        senders.push_back(sender);
        if (key == u'a')
            key = u'1';
    };
    // Starts at 0 so that the later match with VK_LEFT must come from the handler. The host
    // receives virtual-key codes, not Qt::Key values.
    quint16 lastDown = 0;
    edit->OnKeyDown = [&](QObject *, quint16 &key, TShiftState) { lastDown = key; };
    edit->DayEdit()->setFocus();
    QTest::keyClicks(edit->DayEdit(), QStringLiteral("a2"));
    EXPECT_EQ(edit->DayEdit()->text(), u"12");
    EXPECT_EQ(senders, (std::vector<QObject *>{edit->DayEdit(), edit->DayEdit()}));
    // An arrow key types no character, so OnKeyDown is where the host learns of it.
    QTest::keyClick(edit->DayEdit(), Qt::Key_Left);
    EXPECT_EQ(lastDown, VK_LEFT);
}

// Enter queues a Tab rather than moving the focus itself, so the focus is checked both before and
// after settle().
TEST_F(DateEditFocusTest, EnterMovesLikeTabAndIsNeverTyped)
{
    edit->YearEdit()->setFocus();
    edit->YearEdit()->setText(QStringLiteral("6"));
    QTest::keyClick(edit->YearEdit(), Qt::Key_Return);
    EXPECT_EQ(focused(), edit->YearEdit()); // the Tab arrives later, like a typed key
    settle();
    EXPECT_EQ(focused(), edit->MonthEdit());
    EXPECT_EQ(edit->YearEdit()->text(), u"6");

    // Key_Enter is the keypad key and Key_Return the main one; both move, and Shift turns the
    // direction round.
    QTest::keyClick(edit->MonthEdit(), Qt::Key_Enter, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(focused(), edit->YearEdit());

    edit->SetEnterNext(false);
    QTest::keyClick(edit->YearEdit(), Qt::Key_Return);
    // Still needed although no move is expected: without it a Tab wrongly queued would go
    // unnoticed.
    settle();
    EXPECT_EQ(focused(), edit->YearEdit());
}

TEST_F(DateEditFocusTest, TabLeavesTheControlAtItsEnds)
{
    button->setFocus();
    // The time inputs are missing because the initial layout shows just the date. Captions are no
    // stops either.
    const QWidget *forward[] = {edit->GengoCombo(), edit->YearEdit(), edit->MonthEdit(), edit->DayEdit(), after};
    for (const QWidget *next : forward) {
        // Each key goes to whatever has the focus at that moment, so one wrong step also upsets
        // the steps after it.
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), next) << (focused() ? focused()->objectName().toStdString() : "none");
    }
    const QWidget *backward[] = {edit->DayEdit(), edit->MonthEdit(), edit->YearEdit(), edit->GengoCombo(), button};
    for (const QWidget *previous : backward) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are given.
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), previous) << (focused() ? focused()->objectName().toStdString() : "none");
    }
}

TEST_F(DateEditFocusTest, DownOpensTheComboList)
{
    edit->GengoCombo()->setFocus();
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Down);
    EXPECT_TRUE(edit->GengoCombo()->view()->isVisible());
    // Closes the list so that the second half starts from a hidden one.
    edit->GengoCombo()->hidePopup();

    edit->SetDropDownKey(false);
    // A known start: Down then has to lead from item 0 to item 1.
    edit->GengoCombo()->setCurrentIndex(0);
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Down);
    EXPECT_FALSE(edit->GengoCombo()->view()->isVisible());
    EXPECT_EQ(edit->GengoCombo()->currentIndex(), 1); // Qt's own handling: the next item
}

TEST_F(DateEditFocusTest, DeleteClearsAComboBox)
{
    std::vector<QObject *> changes;
    edit->OnChange = [&](QObject *sender) { changes.push_back(sender); };
    edit->GengoCombo()->setFocus();
    // The handler is already installed, so selecting by code and then pressing Delete may together
    // leave one entry, not two.
    edit->GengoCombo()->setCurrentIndex(2);
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Delete);
    // -1 is QComboBox's index for no selection.
    EXPECT_EQ(edit->GengoCombo()->currentIndex(), -1);
    EXPECT_EQ(changes, std::vector<QObject *>{edit->GengoCombo()});
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Delete);
    EXPECT_EQ(changes.size(), 1u); // nothing was selected: no event
}

// The sender is the input itself, not the date edit, so a host with one handler can tell the
// inputs apart.
TEST_F(DateEditFocusTest, ChildEventsReachTheHostWithTheChildAsSender)
{
    std::vector<QObject *> changes, clicks;
    edit->OnChange = [&](QObject *sender) { changes.push_back(sender); };
    edit->OnClick = [&](QObject *sender) { clicks.push_back(sender); };
    QTest::mouseClick(edit->MonthEdit(), Qt::LeftButton);
    EXPECT_EQ(clicks, std::vector<QObject *>{edit->MonthEdit()});
    QTest::keyClick(edit->MonthEdit(), Qt::Key_4);
    EXPECT_EQ(changes, std::vector<QObject *>{edit->MonthEdit()});

    changes.clear();
    clicks.clear();
    edit->GengoCombo()->setFocus();
    // Starts on another item than the one picked below, so that the pick is a real change.
    edit->GengoCombo()->setCurrentIndex(1);
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Down, Qt::AltModifier); // Qt's own popup key
    QAbstractItemView *list = edit->GengoCombo()->view();
    // This just moves the highlight in the list; Return, sent to the list, makes the choice.
    list->setCurrentIndex(list->model()->index(3, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(edit->GengoCombo()->currentIndex(), 3);
    // Picking from the list counts as one click and one change, both sent by the box.
    EXPECT_EQ(clicks, std::vector<QObject *>{edit->GengoCombo()});
    EXPECT_EQ(changes, std::vector<QObject *>{edit->GengoCombo()});
}

TEST_F(DateEditFocusTest, FocusColourAndAutoSelect)
{
    // The text is there before the focus arrives, because entering the field is what selects it.
    edit->YearEdit()->setText(QStringLiteral("2024"));
    edit->YearEdit()->setFocus();
    EXPECT_EQ(background(edit->YearEdit()), ToQColor(clAqua));
    EXPECT_EQ(edit->YearEdit()->selectedText(), u"2024");
    EXPECT_TRUE(edit->Focused());
    edit->MonthEdit()->setFocus();
    EXPECT_EQ(background(edit->YearEdit()), ToQColor(clWhite));
    EXPECT_EQ(background(edit->MonthEdit()), ToQColor(clAqua));

    // Takes effect at the next entry, so the year field is entered again from the month field.
    // Nothing of the earlier full selection may remain.
    edit->SetAutoSelect(false);
    edit->YearEdit()->setFocus();
    EXPECT_EQ(edit->YearEdit()->selectedText(), u"");
    EXPECT_EQ(edit->YearEdit()->cursorPosition(), 0);
}

// Qt gives the focus to the list of an open combo box; the box is still the one being edited.
TEST_F(DateEditFocusTest, AComboBoxKeepsTheFocusColourWhileItsListIsOpen)
{
    // A hidden box cannot take the focus, so the layout needs a time part and the AM/PM box
    // switched on.
    edit->SetEditStyle(desYearMonthDayHMS);
    edit->SetEditAmpm(true);
    for (QComboBox *combo : {edit->GengoCombo(), edit->AmpmCombo()}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        // If the list had not opened, the colour checks below would prove nothing.
        ASSERT_TRUE(combo->view()->isVisible());
        EXPECT_EQ(background(combo), ToQColor(clAqua));
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        EXPECT_FALSE(combo->view()->isVisible());
        EXPECT_EQ(background(combo), ToQColor(clAqua));
        // Here the focus really leaves the box, and the colour goes back.
        after->setFocus();
        EXPECT_EQ(background(combo), ToQColor(clWhite));
    }
}

TEST_F(DateEditFocusTest, DisabledColours)
{
    edit->setEnabled(false);
    EXPECT_FALSE(edit->GengoCombo()->isEnabled());
    // The AM/PM box and the seconds field are hidden in this layout, yet they must follow the
    // control's state too.
    EXPECT_FALSE(edit->AmpmCombo()->isEnabled());
    for (QWidget *input : {static_cast<QWidget *>(edit->GengoCombo()), static_cast<QWidget *>(edit->YearEdit()),
                           static_cast<QWidget *>(edit->SecondEdit())}) {
        EXPECT_EQ(input->palette().color(QPalette::Disabled, QPalette::Base), ToQColor(clGray));
        EXPECT_EQ(input->palette().color(QPalette::Disabled, QPalette::Text), ToQColor(clWhite));
    }
    // Set while the control is disabled, and expected to show at once.
    edit->SetDisableColor(clRed);
    EXPECT_EQ(edit->DayEdit()->palette().color(QPalette::Disabled, QPalette::Base), ToQColor(clRed));

    edit->setEnabled(true);
    EXPECT_TRUE(edit->GengoCombo()->isEnabled());
    EXPECT_TRUE(edit->AmpmCombo()->isEnabled());
    EXPECT_EQ(background(edit->YearEdit()), ToQColor(clWhite));
    // The text colour is no longer the disabled white but that of the control's own palette.
    EXPECT_EQ(edit->YearEdit()->palette().color(QPalette::Text), edit->palette().color(QPalette::Text));
    // This test focuses no field, so aqua here comes from SetColor and not from the focus colour,
    // which is aqua as well.
    edit->SetColor(clAqua);
    EXPECT_EQ(background(edit->MonthEdit()), ToQColor(clAqua));
}

TEST_F(DateEditFocusTest, WithoutTabStopTheFieldsJoinTheTabOrderOnlyWhileFocused)
{
    edit->SetTabStop(false);
    button->setFocus();
    // Tab passes over the whole control.
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_EQ(focused(), after);

    // A click still gets in, and from then on Tab steps through the fields: month, day, then out.
    QTest::mouseClick(edit->MonthEdit(), Qt::LeftButton);
    EXPECT_EQ(focused(), edit->MonthEdit());
    QTest::keyClick(edit->MonthEdit(), Qt::Key_Tab);
    EXPECT_EQ(focused(), edit->DayEdit());
    QTest::keyClick(edit->DayEdit(), Qt::Key_Tab);
    EXPECT_EQ(focused(), after);
    // Once the focus has left, the fields are back to taking it by click alone.
    EXPECT_EQ(edit->YearEdit()->focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(edit->Focused());
}

TEST_F(DateEditFocusTest, FocusOnTheControlGoesToItsFirstUsableField)
{
    edit->setFocus();
    EXPECT_EQ(focused(), edit->GengoCombo());
    edit->SetEditGengo(false);
    // Moves the focus out first, so that the next setFocus is a fresh entry.
    button->setFocus();
    edit->setFocus();
    EXPECT_EQ(focused(), edit->YearEdit());
}

TEST_F(DateEditFocusTest, EnterAndExitOfTheWholeControl)
{
    int enters = 0, exits = 0;
    // Adds 1 when the sender is the control itself, unlike the child events, whose sender is the
    // input.
    edit->OnEnter = [&](QObject *sender) { enters += sender == edit; };
    edit->OnExit = [&](QObject *sender) { exits += sender == edit; };
    button->setFocus();
    edit->YearEdit()->setFocus();
    // Moving between two fields of the same control is neither an enter nor an exit.
    edit->MonthEdit()->setFocus();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
    after->setFocus();
    EXPECT_EQ(exits, 1);
}

TEST_F(DateEditFocusTest, ExitCheckReportsTheErrorAndTakesTheFocusBack)
{
    edit->SetExitCheck(true);
    edit->YearEdit()->setFocus();
    // 31 April does not exist, so the fields hold digits that make no date.
    setFields({u"2024", u"4", u"31"});
    chooseEra(QStringLiteral("西暦"));
    messages.clear();
    after->setFocus();
    // Asserted because the next line reads the first message.
    ASSERT_EQ(messages.size(), 1u);
    // The three full-width spaces at the end are part of the text compared.
    EXPECT_EQ(messages[0].text, u"日付に変換できない値です.　　　");
    EXPECT_EQ(focused(), edit->YearEdit());
    EXPECT_EQ(edit->ErrorKinds(), derDateError);
}

// Disabling takes the focus from the field: the user has left the control, once, and no exit
// check runs for it then or later.
TEST_F(DateEditFocusTest, DisablingTheFocusedControlLeavesItWithoutAnExitCheck)
{
    int exits = 0;
    edit->OnExit = [&](QObject *) { ++exits; };
    edit->SetExitCheck(true);
    // Makes the focus policy show whether leaving was handled: the fields must be back to
    // ClickFocus afterwards.
    edit->SetTabStop(false);
    edit->DayEdit()->setFocus();
    // 30 February would be reported if an exit check ran.
    setFields({u"2024", u"2", u"30"});
    chooseEra(QStringLiteral("西暦"));
    messages.clear();
    edit->setEnabled(false);
    EXPECT_FALSE(edit->Focused());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(edit->YearEdit()->focusPolicy(), Qt::ClickFocus);
    // Later focus moves outside the control must not count as a second exit.
    button->setFocus();
    after->setFocus();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
}

TEST_F(DateEditFocusTest, LeavingOneInvalidControlForAnotherShowsOneMessage)
{
    auto *other = new TkzDateEdit(window.get());
    other->SetParent(window.get());
    window->layout()->addWidget(other);
    for (TkzDateEdit *each : {edit, other}) {
        each->SetExitCheck(true);
        // Both controls get 30 February 2024, a date that even a leap year lacks, so either would
        // complain if its exit check ran.
        each->YearEdit()->setText(QStringLiteral("2024"));
        each->MonthEdit()->setText(QStringLiteral("2"));
        each->DayEdit()->setText(QStringLiteral("30"));
        each->GengoCombo()->setCurrentIndex(0);
    }
    settle();
    other->YearEdit()->setFocus();
    messages.clear();
    edit->DayEdit()->setFocus(); // enters edit, leaves other, whose error takes the focus back
    settle();
    // `edit` loses the focus again as soon as `other` takes it back, and that brief visit must not
    // set off its own check.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(focused(), other->YearEdit());
    EXPECT_FALSE(edit->Focused());
}

// Without AutoSelect and with a focus colour other than white, the list shows its selected
// item in the focus colour; otherwise in the platform's highlight.
TEST_F(DateEditTest, ComboListItemColours)
{
    QComboBox *combo = edit->GengoCombo();
    combo->showPopup(); // the list and its item delegate are built at the first drop-down
    combo->hidePopup();
    // Filled with black before each paint, so a colour left over from the previous call cannot
    // pass.
    QImage image(60, 20, QImage::Format_RGB32);
    // Paints item 1 through the delegate alone, without the list, and returns one pixel of its
    // background.
    const auto paintItem = [&](bool selected) {
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.palette = combo->palette();
        option.state = selected ? QStyle::State_Selected : QStyle::State_None;
        combo->itemDelegate()->paint(&painter, option, combo->model()->index(1, 0));
        return image.pixelColor(1, 1); // left of the text
    };
    const QColor highlight = combo->palette().color(QPalette::Highlight);
    EXPECT_EQ(paintItem(true), highlight);
    edit->SetAutoSelect(false);
    EXPECT_EQ(paintItem(true), ToQColor(clAqua));
    EXPECT_EQ(paintItem(false), ToQColor(clWhite));
    // In white the selected item would look like the unselected ones, so the highlight comes back.
    edit->SetFocusedColor(clWhite);
    EXPECT_EQ(paintItem(true), highlight);
}
