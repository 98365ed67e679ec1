/*
 * Checks the geometry of the date picker and its calendar button, in Qt's layouts and standing
 * free in a window. The layout test builds each form through a table of functions, shows it, and
 * compares rectangles in screen coordinates before and after the layout moves the picker. The
 * other tests change the edit style or the weekday caption and check that size, size hint and
 * button position follow. Every test makes its own windows, so no state passes between them.
 */
#include "kzQStringPrinter.h"

#include <kzDateEdit/dateedit/kzDateEditLabel.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kz;

namespace {

// The button's geometry is relative to the picker and the neighbours' to the window; only in
// screen coordinates can they be compared.
QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// A window whose layout holds a picker and neighbours on every side of it.
struct LaidOutPicker
{
    // The window must be declared before the picker, whose initializer uses it as parent. It owns
    // the picker and, once a layout has taken them in, the neighbours; the other pointers own
    // nothing.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TkzDateEditPicker *picker = new TkzDateEditPicker(window.get());
    QList<QWidget *> neighbours;

    // Returns its argument so that a widget can be recorded inside the call that adds it to a
    // layout.
    QWidget *neighbour(QWidget *widget)
    {
        neighbours.append(widget);
        return widget;
    }
};

} // namespace

// In Qt's layouts the picker takes room for its calendar button: the button is inside the
// window, overlaps no neighbour, and moves with the picker.
TEST(PickerLayout, TheButtonHasRoomInQtLayouts)
{
    const struct
    {
        const char *name;
        std::function<void(LaidOutPicker &)> build;
    } layouts[] = {
        {"QFormLayout",
         [](LaidOutPicker &p) {
             auto *form = new QFormLayout(p.window.get());
             form->addRow(p.neighbour(new QLabel(QStringLiteral("氏名"))), p.neighbour(new QLineEdit));
             form->addRow(p.neighbour(new QLabel(QStringLiteral("生年月日"))), p.picker);
             form->addRow(p.neighbour(new QLabel(QStringLiteral("備考"))), p.neighbour(new QLineEdit));
         }},
        {"QGridLayout",
         [](LaidOutPicker &p) {
             auto *grid = new QGridLayout(p.window.get());
             grid->addWidget(p.neighbour(new QLineEdit), 0, 0);
             grid->addWidget(p.picker, 0, 1);
             grid->addWidget(p.neighbour(new QLineEdit), 0, 2);
             grid->addWidget(p.neighbour(new QLineEdit), 1, 1);
         }},
        {"QHBoxLayout",
         [](LaidOutPicker &p) {
             auto *row = new QHBoxLayout(p.window.get());
             // With no spacing the captions touch the picker, so a button reaching even slightly
             // past the picker's edge would overlap one.
             row->setSpacing(0);
             row->addWidget(p.neighbour(new QLabel(QStringLiteral("開始日"))));
             row->addWidget(p.picker);
             row->addWidget(p.neighbour(new QLabel(QStringLiteral("〜"))));
         }},
    };
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.name);
        LaidOutPicker p;
        layout.build(p);
        p.window->show();
        // The layout has placed its widgets by the time the window is exposed; rectangles read
        // earlier could be stale.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.window.get()));

        auto *button = p.picker->CalendarButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(p.picker->sizeHint(), p.picker->size());
        // The rectangles are read anew at each call, so the same checks serve before and after the
        // move.
        const auto expectRoom = [&] {
            const QRect buttonRect = globalRect(button);
            EXPECT_TRUE(globalRect(p.window.get()).contains(buttonRect));
            EXPECT_TRUE(globalRect(p.picker).contains(buttonRect));
            EXPECT_GE(buttonRect.left(), globalRect(p.picker->YearEdit()).right()); // right of the fields
            for (const QWidget *neighbour : p.neighbours)
                EXPECT_FALSE(globalRect(neighbour).intersects(buttonRect)) << neighbour->metaObject()->className();
        };
        expectRoom();

        // The layout moves the picker; the button goes with it.
        const QPoint pickerBefore = globalRect(p.picker).topLeft();
        const QRect buttonInPicker = button->geometry();
        // The margins push the layout's contents right and down. The layout acts on them through
        // an event, so events are processed before anything is measured.
        p.window->setContentsMargins(30, 20, 0, 0);
        QApplication::processEvents();
        // Without a real move the two checks that follow would pass for nothing.
        EXPECT_NE(globalRect(p.picker).topLeft(), pickerBefore);
        EXPECT_EQ(button->geometry(), buttonInPicker);
        expectRoom();
    }
}

TEST(PickerLayout, TheSizeHintIsTheSizeTheFieldsNeed)
{
    QWidget window;
    TkzDateEdit edit(&window);
    TkzDateEditPicker picker(&window);
    // The cast gives both pointers one type, as the list needs. The plain edit and the picker must
    // keep the same rules.
    for (TkzDateEdit *control : {&edit, static_cast<TkzDateEdit *>(&picker)}) {
        EXPECT_EQ(control->sizeHint(), control->size());
        EXPECT_EQ(control->minimumSizeHint(), control->size());
        const QSize before = control->sizeHint();
        control->SetEditStyle(desYearMonthDayHMS);
        EXPECT_GT(control->sizeHint().width(), before.width());
        // No layout is at work here: the control resizes itself when its style changes.
        EXPECT_EQ(control->sizeHint(), control->size());
    }
    // The picker's fields end where its button begins.
    EXPECT_EQ(picker.SecondLabel()->geometry().right() + 1 + 28, picker.width());
}

// The weekday caption comes before the button: the picker grows by the caption's width, and
// its button moves over by as much, after the caption.
TEST(PickerLayout, TheButtonStandsAfterTheWeekday)
{
    QWidget window;
    TkzDateEditPicker picker(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int width = picker.width(), buttonBefore = picker.CalendarButton()->x();
    // QRect::right() is the last column inside, so one more is the first free one: x = 100 with
    // width 20 gives right() = 119 and an end of 120.
    const int dayCaptionEnd = picker.DayLabel()->geometry().right() + 1;
    EXPECT_EQ(buttonBefore, dayCaptionEnd);
    picker.setShowWeekday(true);
    // The weekday's width is taken from the picker's growth, then used to predict where the button
    // goes.
    const int weekdayWidth = picker.width() - width;
    EXPECT_GT(weekdayWidth, picker.DayLabel()->width());
    EXPECT_EQ(picker.CalendarButton()->x(), dayCaptionEnd + weekdayWidth);
    // The day caption stays put, so the new room lies between it and the button.
    EXPECT_EQ(picker.DayLabel()->geometry().right() + 1, dayCaptionEnd);
}
