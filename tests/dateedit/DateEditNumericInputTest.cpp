#include "DateEditFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

using namespace kz;

namespace {

// One key press and release per character, with the given modifiers.
void typeEachCharacter(QLineEdit *field, const QString &text, Qt::KeyboardModifiers modifiers)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, modifiers, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

void pasteFromContextMenu(QLineEdit *field)
{
    const QPoint at = field->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &request);
    auto *menu = field->findChild<QMenu *>();
    ASSERT_TRUE(menu);
    const QList<QAction *> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(),
                                    [](const QAction *action) { return action->text().startsWith(u"&Paste"); });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    delete menu;
}

void drop(QLineEdit *field, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = field->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &dropped);
}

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
TEST_F(DateEditTest, NumericFieldsTakeOnlyDigitsByEveryPath)
{
    const struct
    {
        const char *name;
        std::function<void(QLineEdit *, const QString &)> bring;
    } paths[] = {
        {"typed", [](QLineEdit *f, const QString &t) { typeEachCharacter(f, t, Qt::NoModifier); }},
        {"typed with Alt", [](QLineEdit *f, const QString &t) { typeEachCharacter(f, t, Qt::AltModifier); }},
        {"typed with AltGr", [](QLineEdit *f, const QString &t) {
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
        {"dropped", [](QLineEdit *f, const QString &t) { drop(f, t); }},
        {"an input method's commit", [](QLineEdit *f, const QString &t) { commitFromInputMethod(f, t); }},
    };
    const struct
    {
        const char16_t *text, *held;
    } texts[] = {
        {u"１２", u"12"}, {u"ab", u""}, {u"1a2", u"12"}, {u"　", u""}, {u"١٢", u""}, {u"２０２４", u"20"},
    };
    QLineEdit *month = edit->MonthEdit();
    for (const auto &path : paths) {
        for (const auto &row : texts) {
            const QString text = QString::fromUtf16(row.text);
            SCOPED_TRACE(std::string(path.name) + " " + text.toStdString());
            month->clear();
            month->setFocus();
            path.bring(month, text);
            EXPECT_EQ(month->text(), QString::fromUtf16(row.held));
        }
    }

    // What the field took is what the check reads.
    setFields({u"2024", nullptr, u"1"});
    chooseEra(QStringLiteral("西暦"));
    month->clear();
    commitFromInputMethod(month, QStringLiteral("１２"));
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 12, 1));
}

TEST_F(DateEditTest, ShortcutsStillWorkInNumericFields)
{
    QLineEdit *year = edit->YearEdit();
    year->setFocus();
    year->setText(QStringLiteral("2024"));
    QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(year->selectedText(), u"2024");
    QTest::keyClick(year, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"2024");
    QTest::keyClick(year, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(year->text(), u"");
    QTest::keyClick(year, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(year->text(), u"2024");

    QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("令和６年"));
    QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(year->text(), u"6");
    QTest::keyClick(year, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(year->text(), u"2024");
}

// A drop that brings no digit is refused, so a move leaves its source as it was.
TEST_F(DateEditTest, ADropWithoutDigitsIsRefused)
{
    QMimeData data;
    data.setText(QStringLiteral("ab"));
    QLineEdit *day = edit->DayEdit();
    const QPoint at = day->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(day, &enter);
    QDropEvent dropped(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(day, &dropped);
    EXPECT_FALSE(dropped.isAccepted());
    EXPECT_EQ(day->text(), u"");
}
