// Keys and clicks in the inputs: what the fields and boxes make of them, and the events the
// host sees of them.
#include "DateEditFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>

using namespace kz;

using DateEditKeyTest = DateEditTest;

namespace {

// Records what the key filter made of each typed character.
class RecordingDateEdit : public TkzDateEdit
{
public:
    using TkzDateEdit::TkzDateEdit;
    // For example ('a', null) for a rejected letter and ('5', '5') for an accepted digit.
    std::vector<std::pair<QChar, QChar>> typed; // as typed, as left by the filter

protected:
    void FieldKeyPress(QObject *Sender, QChar &Key) override
    {
        // Must precede the base call, which can change Key through the reference.
        const QChar before = Key;
        TkzDateEdit::FieldKeyPress(Sender, Key);
        typed.emplace_back(before, Key);
    }
};

} // namespace

// First checks the resulting text, then each decision of the filter one by one.
TEST_F(DateEditKeyTest, NumericFieldsTakeDigitsBackspaceAndEscapeOnly)
{
    edit->YearEdit()->setFocus();
    QTest::keyClicks(edit->YearEdit(), QStringLiteral("2a0 2-4x"));
    // Sent directly as an event whose text is the full-width digit. The field must still read 2024
    // afterwards.
    QKeyEvent fullWidth(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("２"));
    QApplication::sendEvent(edit->YearEdit(), &fullWidth);
    EXPECT_EQ(edit->YearEdit()->text(), u"2024");
    QTest::keyClick(edit->YearEdit(), Qt::Key_Backspace);
    EXPECT_EQ(edit->YearEdit()->text(), u"202");

    // A second control is needed because the recording sits in an override of FieldKeyPress, which
    // `edit` does not have.
    auto *recording = new RecordingDateEdit(window.get());
    recording->SetParent(window.get());
    recording->show();
    recording->MonthEdit()->setFocus();
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_A, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Space})
        QTest::keyClick(recording->MonthEdit(), key);
    // Rejected characters are replaced by null and still recorded, so the list has one entry for
    // each key pressed.
    const std::vector<std::pair<QChar, QChar>> expected = {
        {u'5', u'5'}, {u'a', QChar()}, {QChar(27), QChar(27)}, {u'\b', u'\b'}, {u' ', QChar()}};
    EXPECT_EQ(recording->typed, expected);

    // Combo boxes take only Backspace and Escape as characters.
    recording->typed.clear();
    // The list of pairs is emptied before this, so the month field's keys do not count here.
    recording->GengoCombo()->setFocus();
    QTest::keyClick(recording->GengoCombo(), Qt::Key_R);
    QTest::keyClick(recording->GengoCombo(), Qt::Key_Escape);
    const std::vector<std::pair<QChar, QChar>> comboExpected = {{u'r', QChar()}, {QChar(27), QChar(27)}};
    EXPECT_EQ(recording->typed, comboExpected);
}

// A digit typed while the era box has the focus starts the year: the year field takes the
// focus and the digit in place of its text, and the host sees the key once, from the year
// field. A read-only control moves nothing.
TEST_F(DateEditKeyTest, ADigitTypedOnTheEraBoxStartsTheYear)
{
    std::vector<QObject *> senders;
    edit->OnKeyPress = [&](QObject *sender, QChar &) { senders.push_back(sender); };
    for (const QString &digit : {QStringLiteral("7"), QStringLiteral("７")}) {
        senders.clear();
        edit->YearEdit()->setText(QStringLiteral("2024"));
        edit->GengoCombo()->setCurrentIndex(0); // 西暦 chosen: a blank box would show today's era
        edit->GengoCombo()->setFocus();
        const int era = edit->GengoCombo()->currentIndex();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, digit);
        QApplication::sendEvent(edit->GengoCombo(), &key);
        EXPECT_EQ(focused(), edit->YearEdit()) << digit.toStdString();
        EXPECT_EQ(edit->YearEdit()->text(), u"7") << digit.toStdString();
        EXPECT_EQ(edit->GengoCombo()->currentIndex(), era);
        EXPECT_EQ(senders, std::vector<QObject *>{edit->YearEdit()});
        QTest::keyClick(focused(), Qt::Key_5);
        EXPECT_EQ(edit->YearEdit()->text(), u"75");
    }

    edit->setReadOnly(true);
    edit->GengoCombo()->setFocus();
    QTest::keyClick(edit->GengoCombo(), Qt::Key_3);
    EXPECT_EQ(focused(), edit->GengoCombo());
    EXPECT_EQ(edit->YearEdit()->text(), u"75");
}

// The host's change comes ahead of the filter: "a2" turns into "12", though the filter alone would
// drop the a.
TEST_F(DateEditKeyTest, TheHostSeesEveryKeyAndMayChangeIt)
{
    std::vector<QObject *> senders;
    edit->OnKeyPress = [&](QObject *sender, QChar &key) {
        senders.push_back(sender);
        if (key == u'a')
            key = u'1';
    };
    quint16 lastDown = 0;
    edit->OnKeyDown = [&](QObject *, quint16 &key, TShiftState) { lastDown = key; };
    edit->DayEdit()->setFocus();
    QTest::keyClicks(edit->DayEdit(), QStringLiteral("a2"));
    EXPECT_EQ(edit->DayEdit()->text(), u"12");
    // One call for each character, with the day field and not the control as sender.
    EXPECT_EQ(senders, (std::vector<QObject *>{edit->DayEdit(), edit->DayEdit()}));
    QTest::keyClick(edit->DayEdit(), Qt::Key_Left);
    EXPECT_EQ(lastDown, VK_LEFT);
}

// The move is made by a posted Tab, so the focus stays put until settle() delivers it. The
// unchanged "6" shows that Enter added no text.
TEST_F(DateEditKeyTest, EnterMovesLikeTabAndIsNeverTyped)
{
    edit->YearEdit()->setFocus();
    edit->YearEdit()->setText(QStringLiteral("6"));
    QTest::keyClick(edit->YearEdit(), Qt::Key_Return);
    EXPECT_EQ(focused(), edit->YearEdit()); // the Tab arrives later, like a typed key
    settle();
    EXPECT_EQ(focused(), edit->MonthEdit());
    EXPECT_EQ(edit->YearEdit()->text(), u"6");

    // The keypad's Enter has its own key code and must behave like Return; with Shift it goes back
    // from month to year.
    QTest::keyClick(edit->MonthEdit(), Qt::Key_Enter, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(focused(), edit->YearEdit());

    edit->SetEnterNext(false);
    QTest::keyClick(edit->YearEdit(), Qt::Key_Return);
    // Gives an unwanted Tab the chance to arrive before the focus is checked.
    settle();
    EXPECT_EQ(focused(), edit->YearEdit());
}

// SetDropDownKey decides who handles Down: the control, which opens the list, or QComboBox, which
// steps to the next item.
TEST_F(DateEditKeyTest, DownOpensTheComboList)
{
    edit->GengoCombo()->setFocus();
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Down);
    EXPECT_TRUE(edit->GengoCombo()->view()->isVisible());
    edit->GengoCombo()->hidePopup();

    edit->SetDropDownKey(false);
    edit->GengoCombo()->setCurrentIndex(0);
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Down);
    EXPECT_FALSE(edit->GengoCombo()->view()->isVisible());
    EXPECT_EQ(edit->GengoCombo()->currentIndex(), 1); // Qt's own handling: the next item
}

// Two presses: the first takes the selection from item 2 to none (-1) and reports it, the second
// finds nothing to clear.
TEST_F(DateEditKeyTest, DeleteClearsAComboBox)
{
    std::vector<QObject *> changes;
    edit->OnChange = [&](QObject *sender) { changes.push_back(sender); };
    edit->GengoCombo()->setFocus();
    edit->GengoCombo()->setCurrentIndex(2);
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Delete);
    EXPECT_EQ(edit->GengoCombo()->currentIndex(), -1);
    EXPECT_EQ(changes, std::vector<QObject *>{edit->GengoCombo()});
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Delete);
    EXPECT_EQ(changes.size(), 1u); // nothing was selected: no event
}

// Covers a text field, then a box whose list is opened and used from the keyboard.
TEST_F(DateEditKeyTest, ChildEventsReachTheHostWithTheChildAsSender)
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
    // Set by code before the pick of item 3; `changes` must still end up with a single entry.
    edit->GengoCombo()->setCurrentIndex(1);
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Down, Qt::AltModifier); // Qt's own popup key
    QAbstractItemView *list = edit->GengoCombo()->view();
    list->setCurrentIndex(list->model()->index(3, 0));
    // Goes to the list rather than the box, since the open list is what receives the keys.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(edit->GengoCombo()->currentIndex(), 3);
    EXPECT_EQ(clicks, std::vector<QObject *>{edit->GengoCombo()});
    EXPECT_EQ(changes, std::vector<QObject *>{edit->GengoCombo()});
}

// The fields take digits only, so an input method composes in none of them; a plain line
// edit beside them shows that the question reaches the focused widget.
TEST_F(DateEditKeyTest, TheInputMethodIsOffWhileAnInputHasTheFocus)
{
    // Shows all eight inputs, since a hidden one could not take the focus below.
    edit->SetEditStyle(desYearMonthDayHMS);
    edit->SetEditAmpm(true);
    // Asked as Qt asks whether the focus takes an input method at all.
    const auto inputMethodOn = [] {
        // If nobody answers, the value stays invalid and toBool() gives false.
        QInputMethodQueryEvent query(Qt::ImEnabled);
        // Asks whichever object has the focus at the moment of the call, so each question needs
        // its setFocus first.
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    auto *plain = new QLineEdit(window.get());
    plain->show();
    plain->setFocus();
    ASSERT_TRUE(inputMethodOn());
    QWidget *const inputs[] = {edit->GengoCombo(), edit->YearEdit(),  edit->MonthEdit(),  edit->DayEdit(),
                               edit->AmpmCombo(),  edit->HourEdit(), edit->MinuteEdit(), edit->SecondEdit()};
    for (QWidget *input : inputs) {
        input->setFocus();
        // Asserted before asking: had the focus stayed elsewhere, the answer would be about
        // another widget.
        ASSERT_EQ(QApplication::focusWidget(), input) << input->objectName().toStdString();
        EXPECT_FALSE(inputMethodOn()) << input->objectName().toStdString();
    }
}
