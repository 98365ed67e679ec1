// An untouched picker paints its calendar button with its inputs: pixel for pixel as the
// same picker draws once its button and inputs are widgets.
#include "kzQStringPrinter.h"
#include "kzRenderedPixels.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzDateEditLabel.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace kz;

namespace {

// One named setup for the comparison below. The test runs setUp on both pickers of a pair before
// it shows them, so the only intended difference between the two is whether their child widgets
// exist.
struct PickerState
{
    const char *name;
    std::function<void(TkzDateEditPicker &)> setUp;
};

const PickerState pickerStates[] = {
    {"Today", [](TkzDateEditPicker &) {}},
    {"EmptyWithoutEra",
     [](TkzDateEditPicker &picker) {
         picker.SetEditGengo(false);
         picker.SetEditEmpty();
     }},
    {"DateAndTime",
     [](TkzDateEditPicker &picker) {
         picker.SetEditStyle(desYearMonthDayHM);
         picker.SetDateTime(EncodeDate(2024, 5, 3) + EncodeTime(14, 5, 0, 0));
     }},
    {"Disabled", [](TkzDateEditPicker &picker) { picker.setEnabled(false); }},
    {"ReadOnly", [](TkzDateEditPicker &picker) { picker.SetReadOnly(true); }},
    {"Weekday",
     [](TkzDateEditPicker &picker) {
         picker.SetShowWeekday(true);
         picker.SetDateTime(EncodeDate(2025, 5, 3));
     }},
};

} // namespace

using PickerPaintedTest = PaintedLookTest;

TEST_P(PickerPaintedTest, UntouchedPaintsItsButtonAsTheButtonDoes)
{
    for (const PickerState &state : pickerStates) {
        SCOPED_TRACE(state.name);
        auto *untouched = new TkzDateEditPicker(window.get());
        // Both pickers share one parent window, so they take their surroundings from the same
        // place. The second stands 100 pixels lower, clear of the first.
        auto *real = new TkzDateEditPicker(window.get());
        real->move(0, 100);
        for (TkzDateEditPicker *picker : {untouched, real}) {
            state.setUp(*picker);
            picker->show();
        }
        // The calls from here to DayLabel() are made for their side effect: asking for a part
        // turns it into a widget, which is why the label results are dropped. None of them may be
        // made on the untouched picker.
        ASSERT_NE(real->CalendarButton(), nullptr);
        real->YearLabel();
        real->MonthLabel();
        real->DayLabel();
        // Without this check the test could pass by comparing two pickers that both have real
        // widgets.
        ASSERT_TRUE(untouched->findChildren<QWidget *>().isEmpty());
        const QImage realPicture = grabbed(real);
        EXPECT_EQ(pixelDifference(grabbed(untouched), realPicture), QString());
        EXPECT_TRUE(untouched->findChildren<QWidget *>().isEmpty()) << "painting touches nothing";
        // The window outlives the loop, so each pair is removed here; otherwise it would still lie
        // under the next state's pair at the same positions.
        delete untouched;
        delete real;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, PickerPaintedTest, paintedLooks(), paintedLookName);

// A press where the untouched picker paints its button opens the pop-up, as a press on the
// button does.
TEST(PickerTouch, APressOnThePaintedButtonOpensThePopup)
{
    QCursor::setPos(3000, 3000);
    QWidget window;
    (new QLineEdit(&window))->move(0, 50); // the window's first focus, which would touch the picker
    auto *picker = new TkzDateEditPicker(&window);
    picker->SetDateTime(EncodeDate(2024, 5, 3));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // With no child widgets, the press below can only land on the picker itself.
    ASSERT_TRUE(picker->findChildren<QWidget *>().isEmpty());
    // Ten pixels in from the right edge, at half height: in a picker 120 wide that is x = 110.
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(picker->width() - 10, picker->height() / 2));
    const auto *popup = picker->findChild<QWidget *>(QStringLiteral("calendarForm"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // QRect::right() is the last column inside the rectangle, so the button ends flush with the
    // picker: 119 for a width of 120.
    EXPECT_EQ(picker->CalendarButton()->geometry().right(), picker->width() - 1);
}

// The press, and its release, go on to a disabled button, which leaves them to the parents.
TEST(PickerTouch, APressOnThePaintedButtonOfADisabledPickerOpensNothing)
{
    QCursor::setPos(3000, 3000);
    QWidget window;
    (new QLineEdit(&window))->move(0, 50);
    // The picker is disabled through its parent, not by a call of its own.
    auto *group = new QWidget(&window);
    auto *picker = new TkzDateEditPicker(group);
    group->setEnabled(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(picker->findChildren<QWidget *>().isEmpty());
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(picker->width() - 10, picker->height() / 2));
    // Null means that the pop-up was not even built, which is stricter than being hidden.
    EXPECT_EQ(picker->findChild<QWidget *>(QStringLiteral("calendarForm")), nullptr);
    // Asked last, since CalendarButton() would create the child that the check before the press
    // rules out.
    EXPECT_FALSE(picker->CalendarButton()->isEnabled());
}
