#include "PeriodPickerFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace kz;

namespace {

QString nameOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(none)");
}

} // namespace

// A screen reader hears each input as the period's and its end's: "期間 開始 年".
TEST_F(PeriodPickerTest, InputsAreNamedAfterThePeriodAndTheirEnd)
{
    EXPECT_EQ(nameOf(start()->GengoCombo()), u"期間 開始 元号");
    EXPECT_EQ(nameOf(start()->YearEdit()), u"期間 開始 年");
    EXPECT_EQ(nameOf(start()->DayEdit()), u"期間 開始 日");
    EXPECT_EQ(nameOf(end()->MonthEdit()), u"期間 終了 月");
    EXPECT_EQ(nameOf(period->calendarButton()), u"期間 カレンダーを開く");
}

// The control's own name, given after it is shown, names its inputs by the time one of them
// takes the focus.
TEST_F(PeriodPickerTest, InputsFollowTheControlsAccessibleName)
{
    period->setAccessibleName(QStringLiteral("検索期間"));
    end()->MonthEdit()->setFocus();
    EXPECT_EQ(nameOf(end()->MonthEdit()), u"検索期間 終了 月");
    EXPECT_EQ(nameOf(start()->YearEdit()), u"検索期間 開始 年");
}

// A label given to the shown control, and then a name of its own, rename the ends and their
// inputs for a screen reader that asks, with no input taking the focus in between.
TEST_F(PeriodPickerTest, EndsFollowALabelAndANameGivenLater)
{
    auto *label = new QLabel(QStringLiteral("契約期間(&K)"), window.get());
    label->setBuddy(period);
    EXPECT_EQ(nameOf(start()), u"契約期間(K) 開始");
    EXPECT_EQ(nameOf(end()->YearEdit()), u"契約期間(K) 終了 年");

    period->setAccessibleName(QStringLiteral("検索期間"));
    EXPECT_EQ(nameOf(end()), u"検索期間 終了");
    EXPECT_EQ(nameOf(start()->GengoCombo()), u"検索期間 開始 元号");
}

// A label whose buddy the control is names it, and its mnemonic takes the focus to the
// start's first input.
TEST(PeriodPickerLabel, ALabelNamesThePeriodAndItsMnemonicEntersTheStart)
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("受注日(&D)"), &window);
    auto *period = new TkzDatePeriodPicker(&window);
    period->move(80, 0);
    label->setBuddy(period);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_EQ(nameOf(period->startEdit()->YearEdit()), u"受注日(D) 開始 年");
    EXPECT_EQ(nameOf(period->endEdit()->DayEdit()), u"受注日(D) 終了 日");
    QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), period->startEdit()->GengoCombo());
}

// The parts carry the names tests and programs find them by. Until touched the ends paint
// their fields and the control its button; the first touch makes the button.
TEST(PeriodPickerParts, PartsAreFoundByName)
{
    QWidget window;
    auto *first = new QLineEdit(&window); // takes the focus as the window is activated
    auto *period = new TkzDatePeriodPicker(&window);
    period->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), first);

    TkzDateEdit *start = period->findChild<TkzDateEdit *>(QStringLiteral("startEdit"));
    TkzDateEdit *end = period->findChild<TkzDateEdit *>(QStringLiteral("endEdit"));
    EXPECT_EQ(start, period->startEdit());
    EXPECT_EQ(end, period->endEdit());
    EXPECT_EQ(period->findChild<QToolButton *>(QStringLiteral("calendarButton")), nullptr);
    EXPECT_TRUE(start->findChildren<QWidget *>().isEmpty()) << "the ends are left untouched";
    EXPECT_TRUE(end->findChildren<QWidget *>().isEmpty());

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(period, &enter);
    QToolButton *button = period->findChild<QToolButton *>(QStringLiteral("calendarButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button, period->calendarButton());
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->geometry(), QRect(end->geometry().right() + 1, 0, button->width(), period->height()));
    EXPECT_TRUE(end->findChildren<QWidget *>().isEmpty());
}

// The control asks for the room of its ends, "〜" and the button, on one line.
TEST_F(PeriodPickerTest, SizeHintIsTheEndsTheSeparatorAndTheButton)
{
    const QSize hint = period->sizeHint();
    EXPECT_EQ(hint.height(), start()->height());
    EXPECT_GT(hint.width(), start()->width() + end()->width());
    EXPECT_EQ(period->size(), hint); // a fixed size policy: what layouts give it
    EXPECT_EQ(start()->pos(), QPoint(0, 0));
    EXPECT_GT(end()->x(), start()->width() + period->fontMetrics().horizontalAdvance(u'〜') - 1);
    EXPECT_EQ(period->calendarButton()->geometry().right(), hint.width() - 1);
}
