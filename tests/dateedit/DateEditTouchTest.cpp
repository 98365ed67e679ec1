// An untouched date edit is one widget. Each way a person or a program touches it makes its
// inputs real, and the control then behaves as one that had its widgets from the start: the
// focus colour, OnEnter, the selection of AutoSelect, typed keys going in, the tab order.
#include "kzQStringPrinter.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzApplication.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kz;

namespace {

QColor background(const QWidget *input)
{
    return input->palette().color(QPalette::Base);
}

// The centre of an input in the default layout, where an untouched control paints it: as a
// control that has its widgets places it.
QPoint centreOf(QLineEdit *(TkzDateEdit::*input)() const)
{
    QWidget form;
    TkzDateEdit measured(&form);
    return (measured.*input)()->geometry().center();
}

} // namespace

// A shown window: a button, an untouched date edit showing 3 May 2024 in the default layout,
// and another button.
class DateEditTouchTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_previousHandler = TApplication::SetMessageBoxHandler([this](const QString &text, const QString &, int) {
            messages.push_back(text);
            return IDOK;
        });
        QCursor::setPos(3000, 3000); // the mouse over the control would touch it
        window = std::make_unique<QWidget>();
        window->resize(500, 120);
        before = new QPushButton(QStringLiteral("前"), window.get());
        edit = new TkzDateEdit(window.get());
        edit->move(10, 40);
        edit->SetGengo(false); // Gregorian years in the year field
        edit->SetDateTime(EncodeDate(2024, 5, 3));
        edit->OnEnter = [this](QObject *sender) { entered.push_back(sender); };
        after = new QPushButton(QStringLiteral("後"), window.get());
        after->move(10, 80);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(untouched()) << "showing and painting touch nothing";
    }

    void TearDown() override { TApplication::SetMessageBoxHandler(m_previousHandler); }

    bool untouched() const { return edit->findChildren<QWidget *>().isEmpty(); }

    // The focus is in the input, in the focus colour, and the control told OnEnter once.
    void expectEnteredAt(QWidget *input)
    {
        EXPECT_EQ(QApplication::focusWidget(), input)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_EQ(background(input), ToQColor(clAqua));
        EXPECT_EQ(entered, std::vector<QObject *>{edit});
        EXPECT_TRUE(edit->Focused());
    }

    std::unique_ptr<QWidget> window;
    QPushButton *before = nullptr;
    QPushButton *after = nullptr;
    TkzDateEdit *edit = nullptr;
    std::vector<QObject *> entered;
    std::vector<QString> messages;

private:
    TMessageBoxHandler m_previousHandler;
};

// A touch that gives the focus: it enters at an input, and the control then works on.
struct FocusingTouch
{
    const char *name;
    std::function<void(DateEditTouchTest &)> touch;
    std::function<QWidget *(const TkzDateEdit &)> input; // where it enters
    std::function<void(DateEditTouchTest &)> then;       // what works on from there
};

class DateEditFocusingTouchTest : public DateEditTouchTest, public ::testing::WithParamInterface<FocusingTouch>
{
};

TEST_P(DateEditFocusingTouchTest, EntersAtItsInput)
{
    const FocusingTouch &c = GetParam();
    c.touch(*this);
    ASSERT_FALSE(untouched());
    expectEnteredAt(c.input(*edit));
    c.then(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, DateEditFocusingTouchTest,
    ::testing::Values(
        // Tab enters at the first input, typing goes in, and Tab goes on through the fields.
        FocusingTouch{"Tab",
                      [](DateEditTouchTest &t) {
                          t.before->setFocus();
                          QTest::keyClick(t.before, Qt::Key_Tab);
                      },
                      [](const TkzDateEdit &e) { return e.GengoCombo(); },
                      [](DateEditTouchTest &t) {
                          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                          EXPECT_EQ(QApplication::focusWidget(), t.edit->YearEdit());
                          EXPECT_EQ(t.edit->YearEdit()->selectedText(), u"2024");
                          QTest::keyClicks(t.edit->YearEdit(), QStringLiteral("2025"));
                          EXPECT_EQ(t.edit->date(), QDate(2025, 5, 3));
                      }},
        // Shift+Tab enters at the last field, with the selection.
        FocusingTouch{"ShiftTab",
                      [](DateEditTouchTest &t) {
                          t.after->setFocus();
                          QTest::keyClick(t.after, Qt::Key_Backtab, Qt::ShiftModifier);
                      },
                      [](const TkzDateEdit &e) { return e.DayEdit(); },
                      [](DateEditTouchTest &t) { EXPECT_EQ(t.edit->DayEdit()->selectedText(), u"3"); }},
        // A press on a painted field goes to its field.
        FocusingTouch{"APressOnAPaintedField",
                      [](DateEditTouchTest &t) {
                          QTest::mouseClick(t.edit, Qt::LeftButton, Qt::NoModifier, centreOf(&TkzDateEdit::YearEdit));
                      },
                      [](const TkzDateEdit &e) { return e.YearEdit(); },
                      [](DateEditTouchTest &t) {
                          QTest::keyClick(t.edit->YearEdit(), Qt::Key_End);
                          QTest::keyClick(t.edit->YearEdit(), Qt::Key_Backspace);
                          QTest::keyClick(t.edit->YearEdit(), Qt::Key_7);
                          EXPECT_EQ(t.edit->date(), QDate(2027, 5, 3));
                      }},
        // The focus given by the program goes to the first field.
        FocusingTouch{"FocusGivenByTheProgram", [](DateEditTouchTest &t) { t.edit->setFocus(); },
                      [](const TkzDateEdit &e) { return e.GengoCombo(); },
                      [](DateEditTouchTest &t) { EXPECT_TRUE(t.edit->hasFocus()); }},
        // An input error focuses its field, the first empty input.
        FocusingTouch{"AnInputError",
                      [](DateEditTouchTest &t) {
                          t.edit->SetCanEmpty(false);
                          t.edit->SetEditEmpty();
                          t.before->setFocus();
                          EXPECT_THROW(t.edit->DateTime(), EAbort);
                      },
                      [](const TkzDateEdit &e) { return e.GengoCombo(); },
                      [](DateEditTouchTest &t) { EXPECT_EQ(t.messages.size(), 1u); }}),
    [](const ::testing::TestParamInfo<FocusingTouch> &info) { return std::string(info.param.name); });

TEST_F(DateEditTouchTest, AKeySentToTheControlGoesToItsFirstField)
{
    edit->SetEditGengo(false);
    edit->SetEditEmpty();
    QTest::keyClick(edit, Qt::Key_9);
    ASSERT_FALSE(untouched());
    EXPECT_EQ(edit->YearEdit()->text(), u"9");
}

// Each of these makes the control real, and leaves the value and the focus as they were.
TEST_F(DateEditTouchTest, TheMouseADragTheWheelAContextMenuAQueryOrAnAccessorMakeItReal)
{
    const QPoint year = centreOf(&TkzDateEdit::YearEdit);
    const std::pair<const char *, std::function<void()>> touches[] = {
        {"the mouse entering", [&] {
             QEnterEvent enter(year, edit->mapTo(window.get(), year), edit->mapToGlobal(year));
             QApplication::sendEvent(edit, &enter);
         }},
        {"a drag entering", [&] {
             QMimeData text;
             text.setText(QStringLiteral("2024/05/04"));
             QDragEnterEvent drag(year, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &drag);
         }},
        {"an input method's question", [&] { static_cast<QWidget *>(edit)->inputMethodQuery(Qt::ImEnabled); }},
        {"an accessor", [&] { edit->AmpmCombo(); }},
        {"a label accessor", [&] { edit->DayLabel(); }},
    };
    for (const auto &[name, touch] : touches) {
        SCOPED_TRACE(name);
        delete edit;
        edit = new TkzDateEdit(window.get());
        edit->SetGengo(false);
        edit->SetDateTime(EncodeDate(2024, 5, 3));
        edit->show();
        ASSERT_TRUE(untouched());
        touch();
        EXPECT_NE(edit->findChild<QLineEdit *>(QStringLiteral("yearEdit")), nullptr);
        EXPECT_EQ(edit->YearEdit()->text(), u"2024");
        EXPECT_EQ(edit->GengoCombo()->currentText(), u"西暦");
        EXPECT_EQ(edit->date(), QDate(2024, 5, 3));
        EXPECT_FALSE(edit->Focused());
    }
}

// Making the widgets changes nothing a program reads: the value, the texts, the size. A style
// written while the control reads its form is laid out at the next layout, not at the touch.
TEST_F(DateEditTouchTest, TheFirstTouchChangesNothingAProgramReads)
{
    const struct
    {
        const char *name;
        std::function<void()> prepare;
    } rows[] = {
        {"a style stored while reading", [&] {
             edit->SetComponentState(csReading);
             edit->SetEditStyle(desYear);
             edit->SetComponentState({});
         }},
        {"the year alone, its hidden month and day from the value", [&] {
             edit->SetEditStyle(desYear);
             edit->SetDateTime(EncodeDate(2024, 5, 3));
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        delete edit;
        edit = new TkzDateEdit(window.get());
        edit->SetGengo(false);
        edit->SetDateTime(EncodeDate(2024, 5, 3));
        row.prepare();
        edit->show();
        const QSize size = edit->size();
        const QDateTime value = edit->dateTime();
        const QString yearStr = edit->YearStr(), monthStr = edit->MonthStr(), dayStr = edit->DayStr();
        ASSERT_TRUE(untouched());
        ASSERT_EQ(value, QDateTime(QDate(2024, 5, 3), QTime(0, 0)));

        QLineEdit *month = edit->MonthEdit(); // the touch
        EXPECT_EQ(edit->size(), size);
        EXPECT_EQ(edit->dateTime(), value);
        EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 5, 3));
        EXPECT_EQ(month->text(), u"5");
        EXPECT_EQ(edit->DayEdit()->text(), u"3");
        EXPECT_EQ(edit->YearStr(), yearStr);
        EXPECT_EQ(edit->MonthStr(), monthStr);
        EXPECT_EQ(edit->DayStr(), dayStr);
    }

    // The style stored while reading is laid out by the next layout, as a caption's write.
    edit->SetLabelYear(QStringLiteral("年度"));
    EXPECT_FALSE(edit->MonthEdit()->isVisibleTo(edit));
    EXPECT_TRUE(edit->YearEdit()->isVisibleTo(edit));
}

// A field without the focus takes no step: the wheel goes on to the parents (a scroll
// area scrolls), as over a field that has its widget.
TEST_F(DateEditTouchTest, TheWheelOverAPaintedFieldGoesOnAsOverItsField)
{
    const QPoint day = centreOf(&TkzDateEdit::DayEdit);
    edit->SetUpDownKeys(udkStep);
    QWheelEvent wheel(day, edit->mapToGlobal(day), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &wheel);
    ASSERT_FALSE(untouched());
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(edit->date(), QDate(2024, 5, 3));
    // With the focus in the field, the wheel steps it.
    edit->DayEdit()->setFocus();
    QApplication::sendEvent(edit->DayEdit(), &wheel);
    EXPECT_EQ(edit->DayEdit()->text(), u"4");
}

TEST_F(DateEditTouchTest, AContextMenuOnAPaintedFieldIsTheFieldsOwn)
{
    const QPoint year = centreOf(&TkzDateEdit::YearEdit);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, year, edit->mapToGlobal(year));
    QApplication::sendEvent(edit, &menu);
    ASSERT_FALSE(untouched());
    QWidget *popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->parent(), edit->YearEdit());
    popup->close();
}

// A style sheet the control's own, an ancestor's or the application's: drawn by its rules
// from the start, the control has its widgets from its showing on.
TEST_F(DateEditTouchTest, AStyleSheetThatReachesTheControlMakesItRealAtItsShowing)
{
    const QString sheet = QStringLiteral("QComboBox { padding: 4px 12px; }");
    const std::pair<const char *, std::function<void(QWidget &, TkzDateEdit &)>> sheets[] = {
        {"its own", [&](QWidget &, TkzDateEdit &control) { control.setStyleSheet(sheet); }},
        {"an ancestor's", [&](QWidget &form, TkzDateEdit &) { form.setStyleSheet(sheet); }},
        {"the application's", [&](QWidget &, TkzDateEdit &) { qApp->setStyleSheet(sheet); }},
    };
    for (const auto &[name, apply] : sheets) {
        SCOPED_TRACE(name);
        QWidget form;
        auto *control = new TkzDateEdit(&form);
        apply(form, *control);
        form.show();
        EXPECT_FALSE(control->findChildren<QWidget *>().isEmpty());
        qApp->setStyleSheet(QString());
    }
    // A sheet that reaches a shown, untouched control later makes it real then.
    window->setStyleSheet(sheet);
    EXPECT_FALSE(untouched());
    window->setStyleSheet(QString());
}

TEST_F(DateEditTouchTest, AnActiveAssistiveTechnologySeesRealInputsFromTheShowing)
{
    QAccessible::setActive(true);
    QWidget form;
    auto *control = new TkzDateEdit(&form);
    form.show();
    EXPECT_NE(control->findChild<QComboBox *>(QStringLiteral("gengoCombo")), nullptr);
    QAccessible::setActive(false);
}

// Tab and Shift+Tab through a form of untouched controls visit the fields that a form of
// real controls visits, in the same order: with a tab order set as uic sets it, and a
// control that is no tab stop.
TEST(DateEditTabOrder, AFormOfUntouchedControlsIsWalkedAsAFormOfRealOnes)
{
    QCursor::setPos(3000, 3000);
    const auto walk = [](bool real) {
        QWidget form;
        auto *first = new QPushButton(QStringLiteral("1"), &form);
        auto *a = new TkzDateEdit(&form);
        auto *b = new TkzDateEdit(&form);
        auto *noStop = new TkzDateEdit(&form);
        auto *last = new QPushButton(QStringLiteral("2"), &form);
        a->setObjectName(QStringLiteral("a"));
        b->setObjectName(QStringLiteral("b"));
        noStop->setObjectName(QStringLiteral("noStop"));
        b->SetEditStyle(desHourMinute);
        noStop->SetTabStop(false);
        for (int i = 0; i < 3; ++i)
            (i == 0 ? a : i == 1 ? b : noStop)->move(0, 30 * (i + 1));
        last->move(0, 150);
        if (real) {
            for (TkzDateEdit *control : {a, b, noStop})
                control->YearEdit();
        }
        // As uic writes a form's tab order: b before a.
        QWidget::setTabOrder(first, b);
        QWidget::setTabOrder(b, a);
        QWidget::setTabOrder(a, noStop);
        QWidget::setTabOrder(noStop, last);
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        first->setFocus();
        QStringList visited;
        const auto name = [] {
            QWidget *focus = QApplication::focusWidget();
            return focus->parentWidget()->objectName() + u'/' + focus->objectName();
        };
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(name());
        }
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            visited.append(name());
        }
        return visited;
    };
    const QStringList real = walk(true);
    EXPECT_EQ(walk(false), real);
    EXPECT_EQ(real.mid(0, 6), (QStringList{QStringLiteral("b/hourEdit"), QStringLiteral("b/minuteEdit"),
                                           QStringLiteral("a/gengoCombo"), QStringLiteral("a/yearEdit"),
                                           QStringLiteral("a/monthEdit"), QStringLiteral("a/dayEdit")}))
        << real.join(u' ').toStdString();
    EXPECT_FALSE(real.join(u' ').contains(QStringLiteral("noStop/"))) << "Tab goes past a control without TabStop";
}
