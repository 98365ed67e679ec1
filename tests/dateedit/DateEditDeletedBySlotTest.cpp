// A slot of any of the date edit's signals and events may delete the control or the window
// it stands on, on every path that runs it, as Qt's own widgets allow. Under the sanitizer
// build a use of what was deleted fails the test.
#include "kzQStringPrinter.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace kz;

namespace {

// A shown, active form with a button before a date edit of date and time on 2024-05-03
// 10:20:30, with the focus in its day field; or with the date edit untouched, painted by
// itself without its inputs' widgets.
struct Form
{
    QPointer<QWidget> form = new QWidget;
    QPointer<QPushButton> button = new QPushButton(QStringLiteral("OK"), form.data());
    QPointer<TkzDateEdit> edit = new TkzDateEdit(form.data());

    explicit Form(bool touched)
    {
        edit->move(0, 40);
        edit->SetEditStyle(desYearMonthDayHMS);
        edit->SetUpDownKeys(udkStep);
        edit->SetExitCheck(true);
        edit->SetDateTime(EncodeDate(2024, 5, 3) + EncodeTime(10, 20, 30, 0));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        if (touched)
            edit->DayEdit()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    ~Form() { delete form; }

    // A key pressed and released in the focused widget, which may go meanwhile. (QTest would
    // send a modifier's own press first, and then the key to what that press deleted.)
    static void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        const QPointer<QWidget> target = QApplication::focusWidget();
        if (modifiers == Qt::NoModifier) {
            QTest::keyPress(target, key);
        } else {
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QApplication::sendEvent(target, &press);
        }
        if (target)
            QTest::keyRelease(target, key, modifiers);
    }
};

using Connect = std::function<void(TkzDateEdit *, std::function<void()> deleteIt)>;

const struct
{
    const char *name;
    Connect connect;
} signalsAndEvents[] = {
    {"dateTimeChanged", [](TkzDateEdit *e, auto f) { QObject::connect(e, &TkzDateEdit::dateTimeChanged, e, f); }},
    {"dateChanged", [](TkzDateEdit *e, auto f) { QObject::connect(e, &TkzDateEdit::dateChanged, e, f); }},
    {"timeChanged", [](TkzDateEdit *e, auto f) { QObject::connect(e, &TkzDateEdit::timeChanged, e, f); }},
    {"edited", [](TkzDateEdit *e, auto f) { QObject::connect(e, &TkzDateEdit::edited, e, f); }},
    {"editingFinished", [](TkzDateEdit *e, auto f) { QObject::connect(e, &TkzDateEdit::editingFinished, e, f); }},
    {"OnKeyDown", [](TkzDateEdit *e, auto f) { e->OnKeyDown = [f](QObject *, quint16 &, TShiftState) { f(); }; }},
    {"OnKeyPress", [](TkzDateEdit *e, auto f) { e->OnKeyPress = [f](QObject *, QChar &) { f(); }; }},
    {"OnChange", [](TkzDateEdit *e, auto f) { e->OnChange = [f](QObject *) { f(); }; }},
    {"OnClick", [](TkzDateEdit *e, auto f) { e->OnClick = [f](QObject *) { f(); }; }},
    {"OnExit", [](TkzDateEdit *e, auto f) { e->OnExit = [f](QObject *) { f(); }; }},
};

// A path through the control, and the signals and events it runs. Where the focus moves to
// another widget of the form, Qt goes on with that widget once the focus-change signals are
// done (a QDateEdit whose editingFinished deletes the form crashes there too), so those paths
// delete the control alone.
const struct
{
    const char *name;
    std::function<void(Form &)> run;
    std::vector<std::string> runs;
    bool focusMoves = false;
    bool untouched = false;
} paths[] = {
    {"typing a digit", [](Form &) { Form::type(Qt::Key_4); }, {"OnKeyDown", "OnKeyPress", "OnChange", "edited"}},
    {"typing a full-width digit",
     [](Form &f) {
         QKeyEvent fullWidth(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("４"));
         QApplication::sendEvent(f.edit->DayEdit(), &fullWidth);
     },
     {"OnKeyPress", "OnChange", "edited"}},
    {"Enter", [](Form &) { Form::type(Qt::Key_Return); }, {"OnKeyDown", "OnKeyPress"}},
    {"Esc", [](Form &) { Form::type(Qt::Key_Escape); }, {"OnKeyDown", "OnKeyPress"}},
    {"↑ steps the day", [](Form &) { Form::type(Qt::Key_Up); }, {"OnKeyDown", "OnChange", "edited"}},
    {"Ctrl+V of a whole date",
     [](Form &) {
         QApplication::clipboard()->setText(QStringLiteral("2025/6/7 8:09:10"));
         Form::type(Qt::Key_V, Qt::ControlModifier);
     },
     {"OnKeyDown", "OnChange", "edited"}},
    {"a click on the month field", [](Form &f) { QTest::mouseClick(f.edit->MonthEdit(), Qt::LeftButton); },
     {"OnClick"}},
    {"a click where the untouched control paints its month field",
     [](Form &f) {
         ASSERT_TRUE(f.edit->findChildren<QWidget *>().isEmpty());
         TkzDateEdit twin(static_cast<QWidget *>(nullptr));
         twin.SetEditStyle(desYearMonthDayHMS);
         QTest::mouseClick(f.edit, Qt::LeftButton, {}, twin.MonthEdit()->geometry().center());
     },
     {"OnClick"}, false, true},
    {"Delete in the era box",
     [](Form &f) {
         f.edit->GengoCombo()->setFocus();
         Form::type(Qt::Key_Delete);
     },
     {"OnKeyDown", "OnChange", "edited"}},
    {"↑ in the era box",
     [](Form &f) {
         f.edit->GengoCombo()->setFocus();
         Form::type(Qt::Key_Up);
     },
     {"OnClick", "OnChange", "edited"}},
    {"Tab out of the last field after typing, with the exit check",
     [](Form &f) {
         f.edit->SecondEdit()->setFocus(Qt::TabFocusReason);
         Form::type(Qt::Key_4);
         Form::type(Qt::Key_Tab);
     },
     {"OnExit", "editingFinished", "dateTimeChanged", "timeChanged"}, true},
    {"a click on the button", [](Form &f) { f.button->setFocus(Qt::MouseFocusReason); }, {"OnExit", "editingFinished"}, true},
    {"disabling the control", [](Form &f) { f.edit->setEnabled(false); }, {"OnExit", "editingFinished"}, true},
    {"a written value", [](Form &f) { f.edit->SetDateTime(EncodeDate(2025, 6, 7) + EncodeTime(8, 9, 10, 0)); },
     {"OnChange", "dateTimeChanged", "dateChanged", "timeChanged"}},
    {"emptied", [](Form &f) { f.edit->clear(); }, {"OnChange", "dateTimeChanged", "dateChanged", "timeChanged"}},
};

class DateEditDeletedBySlotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHandler = TApplication::SetMessageBoxHandler([](const QString &, const QString &, int) { return IDOK; });
    }
    void TearDown() override { TApplication::SetMessageBoxHandler(m_previousHandler); }

private:
    TMessageBoxHandler m_previousHandler;
};

} // namespace

TEST_F(DateEditDeletedBySlotTest, ASlotMayDeleteTheControlOrTheFormOnEveryPath)
{
    for (const auto &path : paths) {
        for (const std::string &signal : path.runs) {
            const auto &connector = *std::find_if(std::begin(signalsAndEvents), std::end(signalsAndEvents),
                                                  [&](const auto &s) { return s.name == signal; });
            for (const bool wholeForm : {false, true}) {
                if (wholeForm && path.focusMoves)
                    continue;
                const std::string row = std::string(path.name) + ", " + signal + " deletes "
                                        + (wholeForm ? "the form" : "the control");
                Form f(!path.untouched);
                int runs = 0;
                connector.connect(f.edit, [&f, &runs, wholeForm] {
                    if (runs++ == 0)
                        wholeForm ? delete f.form : delete f.edit;
                });
                path.run(f);
                QApplication::processEvents();
                EXPECT_GE(runs, 1) << row;
                EXPECT_TRUE(f.edit.isNull()) << row;
                EXPECT_EQ(f.form.isNull(), wholeForm) << row;
                // What is left still works: the button takes the focus and a click.
                if (f.button)
                    f.button->setFocus();
                if (f.button) {
                    QTest::mouseClick(f.button, Qt::LeftButton);
                    EXPECT_TRUE(f.button->hasFocus()) << row;
                }
            }
        }
    }
}
