/*
 * Drives the calendar pop-up with key presses and checks where the focus lands. A typical test
 * focuses a field, opens the pop-up, sends keys to the widget that holds the focus, then compares
 * the grid's date, the picker's value or the count of close-up events. SetUp gives the tests the
 * same start, so expected values count from 3 May 2024, 14:05:09. Focus exists only in an active
 * window, so these checks depend on the window or its pop-up being active.
 */
#include "PickerFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

using namespace kz;

namespace {

struct DropDownKey
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const DropDownKey dropDownKeys[] = {
    {"F4", Qt::Key_F4, Qt::NoModifier},
    {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
};

} // namespace

// A picker with every field shown, its window active, and a way to wait for the focus.
class PickerKeyboardTest : public PickerTest
{
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        picker->SetEditStyle(desYearMonthDayHMS);
        picker->SetEditAmpm(true);
        picker->SetDateTime(EncodeDate(2024, 5, 3) + EncodeTime(14, 5, 9, 0));
    }

    // Opens the pop-up from a field with a key, as a keyboard user does.
    void openFrom(QWidget *field, Qt::Key key = Qt::Key_F4, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        field->setFocus();
        QTest::keyClick(field, key, modifiers);
        // The pop-up does not exist before its first opening, so the pointer is tested before its
        // visibility. A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(popup() && popup()->isVisible());
        ASSERT_TRUE(focusComesTo(grid())) << focusName().toStdString();
    }

    static bool focusComesTo(QWidget *w)
    {
        // Handles events while it waits, up to two seconds, and returns as soon as the focus is
        // there. The pointers must match: focus on a child of the widget does not count.
        return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; }, 2000);
    }

    static QString focusName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing");
    }
};

TEST_F(PickerKeyboardTest, DropDownKeysOpenThePopupFromEveryNumericField)
{
    for (const DropDownKey &key : dropDownKeys) {
        for (QLineEdit *field : {picker->YearEdit(), picker->MonthEdit(), picker->DayEdit(), picker->HourEdit(),
                                 picker->MinuteEdit(), picker->SecondEdit()}) {
            SCOPED_TRACE(std::string(key.name) + " in " + field->objectName().toStdString());
            openFrom(field, key.key, key.modifiers);
            EXPECT_EQ(grid()->CalendarDate(), EncodeDate(2024, 5, 3) + EncodeTime(14, 5, 9, 0));
            QTest::keyClick(grid(), Qt::Key_Escape);
            EXPECT_FALSE(popup()->isVisible());
            EXPECT_TRUE(focusComesTo(field)) << focusName().toStdString();
        }
    }
}

TEST_F(PickerKeyboardTest, DropDownKeysOpenTheOwnListOfTheEraAndAmPmBoxes)
{
    for (const DropDownKey &key : dropDownKeys) {
        for (QComboBox *box : {picker->GengoCombo(), picker->AmpmCombo()}) {
            SCOPED_TRACE(std::string(key.name) + " in " + box->objectName().toStdString());
            box->setFocus();
            QTest::keyClick(box, key.key, key.modifiers);
            EXPECT_TRUE(box->view()->isVisible());
            EXPECT_FALSE(popup() && popup()->isVisible());
            // Closed again, because the second key visits the same box and a list still open would
            // satisfy the visibility check without that key.
            box->hidePopup();
        }
    }
}

TEST_F(PickerKeyboardTest, KeysTheFieldsAlreadyUseOpenNothing)
{
    // A plain Down in a numeric field stays the field's, and a handler that swallows F4 keeps it.
    QTest::keyClick(picker->DayEdit(), Qt::Key_Down);
    EXPECT_EQ(popup(), nullptr);
    picker->OnKeyDown = [](QObject *, quint16 &key, TShiftState) {
        if (key == VK_F4)
            key = 0;
    };
    QTest::keyClick(picker->DayEdit(), Qt::Key_F4);
    EXPECT_EQ(popup(), nullptr);
    // Without this reset the handler could still swallow F4, and the Ctrl+F4 check below would
    // prove nothing about the modifier.
    picker->OnKeyDown = nullptr;
    // F4 with a modifier is not the drop-down key.
    QTest::keyClick(picker->DayEdit(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(popup(), nullptr);
}

// Stepping or moving with the arrows leaves F4 and Alt+Down to the pop-up.
TEST_F(PickerKeyboardTest, DropDownKeysStayWithUpDownKeys)
{
    for (const TkzUpDownKeys mode : {udkStep, udkMove}) {
        picker->SetUpDownKeys(mode);
        for (const DropDownKey &key : dropDownKeys) {
            SCOPED_TRACE(std::string(key.name) + " with UpDownKeys " + std::to_string(mode));
            openFrom(picker->DayEdit(), key.key, key.modifiers);
            QTest::keyClick(grid(), Qt::Key_Escape);
            EXPECT_TRUE(focusComesTo(picker->DayEdit())) << focusName().toStdString();
            // Still 3: the Down in Alt+Down opened the pop-up and did not also step the day.
            EXPECT_EQ(picker->DayEdit()->text(), u"3");
        }
    }
    // The loop ended in udkMove, so stepping is set again; a plain Down then takes the day from 3
    // to 2. The pop-up has been built by now, so the last check asks for hidden, not for null.
    picker->SetUpDownKeys(udkStep);
    QTest::keyClick(picker->DayEdit(), Qt::Key_Down);
    EXPECT_EQ(picker->DayEdit()->text(), u"2");
    EXPECT_EQ(popup()->isVisible(), false);
}

TEST_F(PickerKeyboardTest, TabGoesThroughTheFiveButtonsAndBackToTheGrid)
{
    openFrom(picker->DayEdit());
    const char *forward[] = {"prevYearButton", "prevMonthButton", "todayButton", "nextMonthButton",
                             "nextYearButton", "monthCaption",    "calendarGrid"};
    for (const char *name : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusName(), QLatin1String(name));
    }
    // The forward loop ended in the grid, index 6, so the first step back must reach index 5, the
    // month caption, and the last one index 0, prevYearButton.
    for (int i = 5; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusName(), QLatin1String(forward[i]));
    }
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(picker->DateTime(), EncodeDate(2024, 5, 3) + EncodeTime(14, 5, 9, 0)); // Tab picked nothing
}

TEST_F(PickerKeyboardTest, AYearAMonthAndADayChosenWithTheKeyboardAlone)
{
    openFrom(picker->DayEdit());
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    // From the grid the first Tab wraps round to prevYearButton, so the fifth lands on
    // nextYearButton.
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("nextYearButton"));
    key(Qt::Key_Space);
    // After a button step the grid's date has no time part, yet the picker's value at the end of
    // the test still has 14:05:09.
    EXPECT_EQ(grid()->CalendarDate(), EncodeDate(2025, 5, 3));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focusName(), QStringLiteral("nextMonthButton"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid()->CalendarDate(), EncodeDate(2025, 6, 3));
    EXPECT_TRUE(popup()->isVisible()); // a button leaves the pop-up open
    key(Qt::Key_Tab);
    key(Qt::Key_Tab); // the month caption
    key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("calendarGrid"));
    key(Qt::Key_Right);
    // Counted after the Right key, since moving by arrow fires the close-up event too while the
    // pop-up stays open. The difference of one below therefore belongs to Return alone.
    const size_t closeUpsBefore = closeUps.size();
    key(Qt::Key_Return);

    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(closeUps.size(), closeUpsBefore + 1);
    EXPECT_TRUE(focusComesTo(picker->DayEdit())) << focusName().toStdString();
    EXPECT_EQ(picker->DayEdit()->selectedText(), QStringLiteral("4")); // entered as a field is entered
    EXPECT_EQ(picker->DateTime(), EncodeDate(2025, 6, 4) + EncodeTime(14, 5, 9, 0));
}

TEST_F(PickerKeyboardTest, EveryKeyThatClosesThePopupReturnsTheFocusToItsField)
{
    const struct
    {
        const char *name;
        const char *target; // where the key is pressed
        Qt::Key key;
    } rows[] = {
        {"Esc in the grid", "calendarGrid", Qt::Key_Escape},
        {"Enter in the grid", "calendarGrid", Qt::Key_Return},
        {"End in the grid, which picks Saturday", "calendarGrid", Qt::Key_End},
        {"Esc on a button", "todayButton", Qt::Key_Escape},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Opened with the mouse this time, the focus in the month field.
        picker->MonthEdit()->setFocus();
        press();
        ASSERT_TRUE(popup()->isVisible());
        ASSERT_TRUE(focusComesTo(grid()));
        QWidget *target = popup()->findChild<QWidget *>(QLatin1String(row.target));
        // The grid already has the focus; this matters for the button row, where Esc must work
        // from a button as well.
        target->setFocus();
        const size_t closeUpsBefore = closeUps.size();
        QTest::keyClick(target, row.key);
        EXPECT_FALSE(popup()->isVisible());
        EXPECT_EQ(closeUps.size(), closeUpsBefore + 1);
        EXPECT_TRUE(focusComesTo(picker->MonthEdit())) << focusName().toStdString();
    }
}
