/*
 * Checks what the numeric inputs of a date edit hold after text reaches them by key events, the
 * clipboard, a drop or an input method. Two local helpers send Qt events straight to a field, and
 * further helpers paste from the menu and drop. One table of ways is crossed with one table of
 * texts, and each pair starts from a cleared and focused month field. The other tests cover the
 * editing shortcuts, a refused drop and the length limits of the year and month fields.
 */
#include "DateEditFixture.h"
#include "FieldInputEvents.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

using namespace kz;

using DateEditNumericInputTest = DateEditTest;

namespace {

// One key press and release per character, with the given modifiers.
void typeEachCharacter(QLineEdit *field, const QString &text, Qt::KeyboardModifiers modifiers)
{
    for (const QChar c : text) {
        // Qt::Key_unknown leaves the character in the event's text alone, so the field has to
        // judge the text and cannot go by a key code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, modifiers, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// Committed text comes in an event of its own, not as key presses, so a filter on key events alone
// would never see it.
void commitFromInputMethod(QLineEdit *field, const QString &text)
{
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(field, &input);
}

} // namespace

// Whichever way text reaches a numeric field, it holds ASCII digits only: full-width digits
// become ASCII digits, every other character is dropped, and the two characters of the
// month field are two digits.
TEST_F(DateEditNumericInputTest, NumericFieldsTakeOnlyDigitsByEveryPath)
{
    const struct
    {
        const char *name;
        std::function<void(QLineEdit *, const QString &)> bring;
    } paths[] = {
        {"typed", [](QLineEdit *f, const QString &t) { typeEachCharacter(f, t, Qt::NoModifier); }},
        {"typed with Alt", [](QLineEdit *f, const QString &t) { typeEachCharacter(f, t, Qt::AltModifier); }},
        {"typed with AltGr", [](QLineEdit *f, const QString &t) {
             // Windows reports AltGr as Ctrl and Alt together, so this pair has to count as typing
             // and not as a shortcut.
             typeEachCharacter(f, t, Qt::ControlModifier | Qt::AltModifier);
         }},
        {"typed with Meta", [](QLineEdit *f, const QString &t) { typeEachCharacter(f, t, Qt::MetaModifier); }},
        {"Ctrl+V", [](QLineEdit *f, const QString &t) {
             QApplication::clipboard()->setText(t);
             QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert", [](QLineEdit *f, const QString &t) {
             QApplication::clipboard()->setText(t);
             QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the context menu's Paste", [](QLineEdit *f, const QString &t) {
             QApplication::clipboard()->setText(t);
             pasteFromContextMenu(f);
         }},
        {"dropped", [](QLineEdit *f, const QString &t) { dropText(f, t); }},
        {"an input method's commit", [](QLineEdit *f, const QString &t) { commitFromInputMethod(f, t); }},
    };
    const struct
    {
        // The row "1a2" gives "12" because the letter is dropped before the two-character limit
        // counts; cut first, it would leave only "1". Arabic-Indic digits are digits in Unicode
        // too, yet they give nothing. Of "２０２４" the month field keeps the first two digits, "20".
        const char16_t *text, *held;
    } texts[] = {
        {u"１２", u"12"}, {u"ab", u""}, {u"1a2", u"12"}, {u"　", u""}, {u"١٢", u""}, {u"２０２４", u"20"},
    };
    QLineEdit *month = edit->MonthEdit();
    for (const auto &path : paths) {
        for (const auto &row : texts) {
            const QString text = QString::fromUtf16(row.text);
            SCOPED_TRACE(std::string(path.name) + " " + text.toStdString());
            // Without this the digits of the row before would still fill the two-character field
            // and leave no room for the new ones.
            month->clear();
            month->setFocus();
            path.bring(month, text);
            EXPECT_EQ(month->text(), QString::fromUtf16(row.held));
        }
    }

    // What the field took is what the check reads.
    setFields({u"2024", nullptr, u"1"});
    // 西暦 makes 2024 a Gregorian year, so with the month committed below the read gives 1 December
    // 2024.
    chooseEra(QStringLiteral("西暦"));
    month->clear();
    commitFromInputMethod(month, QStringLiteral("１２"));
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 12, 1));
}

TEST_F(DateEditNumericInputTest, ShortcutsStillWorkInNumericFields)
{
    QLineEdit *year = edit->YearEdit();
    year->setFocus();
    year->setText(QStringLiteral("2024"));
    // Each shortcut builds on the one before: the selection is copied, then cut, and the undo
    // brings the cut text back.
    QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(year->selectedText(), u"2024");
    QTest::keyClick(year, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"2024");
    QTest::keyClick(year, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(year->text(), u"");
    QTest::keyClick(year, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(year->text(), u"2024");

    QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
    // Of this text only the full-width 6 is a digit, and it replaces the selected 2024. The paste
    // has to be one undo step, since a single Ctrl+Z must restore the year.
    QApplication::clipboard()->setText(QStringLiteral("令和６年"));
    QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(year->text(), u"6");
    QTest::keyClick(year, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(year->text(), u"2024");
}

// A drop that brings no digit is refused, so a move leaves its source as it was.
TEST_F(DateEditNumericInputTest, ADropWithoutDigitsIsRefused)
{
    QLineEdit *day = edit->DayEdit();
    EXPECT_FALSE(dropText(day, QStringLiteral("ab"), Qt::MoveAction).accepted);
    EXPECT_EQ(day->text(), u"");
}

TEST_F(DateEditNumericInputTest, YearFieldLengthFollowsYeardigit)
{
    EXPECT_EQ(edit->YearEdit()->maxLength(), 4);
    EXPECT_EQ(edit->MonthEdit()->maxLength(), 2);
    // The year input has already been asked for above, so the new limit must reach a field that
    // exists.
    edit->SetYeardigit(yddigit2);
    EXPECT_EQ(edit->YearEdit()->maxLength(), 2);
}
