// An untouched date edit is one widget that paints its inputs and captions: pixel for pixel
// as the same control draws once all its inputs and captions are widgets, in every state it
// can be in without a touch, under Fusion and Qt's Windows style, a light and a dark
// palette, at the screen's device pixel ratio (CTest runs them at 1 and
// at 2).
#include "kzQStringPrinter.h"
#include "kzRenderedPixels.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/dateedit/kzDateEditLabel.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kz;

namespace {

// Every input and caption asked for, so that each is a widget.
void makeEveryFieldReal(TkzDateEdit &edit)
{
    // The results are dropped on purpose: an accessor creates its input when it is first asked
    // for, and only that effect is wanted.
    edit.GengoCombo();
    edit.AmpmCombo();
    // An ASSERT in a void helper returns from the helper alone, so a null input is recorded as a
    // failure while the calling test still goes on.
    for (QLineEdit *input : {edit.YearEdit(), edit.MonthEdit(), edit.DayEdit(), edit.HourEdit(), edit.MinuteEdit(), edit.SecondEdit()})
        ASSERT_NE(input, nullptr);
    for (TkzDateEditLabel *caption : {edit.YearLabel(), edit.MonthLabel(), edit.DayLabel(), edit.HourLabel(),
                                      edit.MinuteLabel(), edit.SecondLabel()})
        ASSERT_NE(caption, nullptr);
}

// One row of the table of looks. The setUp runs on both controls of a pair, so it may use setters
// only: asking for an input would create a child widget and the control would no longer count as
// untouched.
struct PaintedState
{
    const char *name;
    std::function<void(TkzDateEdit &)> setUp;
};

// 14:05:09 on 3 May 2024, as a day number plus a fraction of a day. It lies in the afternoon,
// which gives a shown AM/PM box something to tell, and it is a public holiday in Japan, which the
// weekday state below relies on.
const TDateTime aDateTime = EncodeDate(2024, 5, 3) + EncodeTime(14, 5, 9, 0);

// The returned function keeps copies of the three arguments, since it runs long after this call
// has ended. The value is set last, into the finished layout.
std::function<void(TkzDateEdit &)> layoutWithValue(TkzDateEditStyle style, bool era, bool ampm)
{
    return [=](TkzDateEdit &edit) {
        edit.SetEditStyle(style);
        edit.SetEditGengo(era);
        edit.SetEditAmpm(ampm);
        edit.SetDateTime(aDateTime);
    };
}

const PaintedState paintedStates[] = {
    {"YearMonthDayHMS", layoutWithValue(desYearMonthDayHMS, true, true)},
    {"YearMonthDayHM", layoutWithValue(desYearMonthDayHM, true, false)},
    {"YearMonthDayH", layoutWithValue(desYearMonthDayH, false, true)},
    {"YearMonthDay", layoutWithValue(desYearMonthDay, true, false)},
    {"YearMonth", layoutWithValue(desYearMonth, true, false)},
    {"YearMonthWithoutEra", layoutWithValue(desYearMonth, false, false)},
    {"Year", layoutWithValue(desYear, true, false)},
    {"HourMinuteSecond", layoutWithValue(desHourMinuteSecond, false, true)},
    {"HourMinute", layoutWithValue(desHourMinute, false, false)},
    {"Hour", layoutWithValue(desHour, false, true)},
    {"EmptyDefault", [](TkzDateEdit &) {}},
    {"EmptyEightFields",
     [](TkzDateEdit &edit) {
         edit.SetEditStyle(desYearMonthDayHMS);
         edit.SetEditAmpm(true);
     }},
    {"EraYear",
     [](TkzDateEdit &edit) {
         // 1 May 2019 is the first day of 令和, so the year to paint is year 1 of that era and not
         // 2019.
         edit.SetGengo(true);
         edit.SetDateTime(EncodeDate(2019, 5, 1));
     }},
    {"Gannen",
     [](TkzDateEdit &edit) {
         // The same first day of 令和, but with Gannen on the year is written 元 instead of 1.
         edit.SetGengo(true);
         edit.SetGannen(true);
         edit.SetDateTime(EncodeDate(2019, 5, 1));
     }},
    {"TwoDigitYear",
     [](TkzDateEdit &edit) {
         edit.SetYeardigit(yddigit2);
         edit.SetDateTime(aDateTime);
     }},
    {"TwoRows",
     [](TkzDateEdit &edit) {
         edit.SetEditStyle(desYearMonthDayHMS);
         edit.SetSpaceWidth(-4);
         edit.SetDateTime(aDateTime);
     }},
    {"Disabled",
     [](TkzDateEdit &edit) {
         edit.SetEditStyle(desYearMonthDayHM);
         edit.SetEditAmpm(true);
         edit.SetDateTime(aDateTime);
         edit.setEnabled(false);
     }},
    {"DisabledOwnColours",
     [](TkzDateEdit &edit) {
         edit.SetDateTime(aDateTime);
         edit.SetDisableColor(clBlue);
         edit.SetDisableFontColor(clAqua);
         edit.setEnabled(false);
     }},
    {"OwnColour",
     [](TkzDateEdit &edit) {
         edit.SetEditStyle(desYearMonthDayHM);
         edit.SetEditAmpm(true);
         edit.SetColor(clAqua);
         edit.SetDateTime(aDateTime);
     }},
    {"OwnFont",
     [](TkzDateEdit &edit) {
         QFont font = edit.font();
         font.setPointSize(15);
         font.setBold(true);
         edit.setFont(font);
         edit.SetDateTime(aDateTime);
     }},
    {"ReadOnly",
     [](TkzDateEdit &edit) {
         edit.SetEditAmpm(true);
         edit.SetEditStyle(desYearMonthDayHM);
         edit.SetDateTime(aDateTime);
         edit.SetReadOnly(true);
     }},
    {"OwnCaptions",
     [](TkzDateEdit &edit) {
         edit.SetLabelYear(QStringLiteral("ねん"));
         edit.SetLabelDay(QString());
         edit.SetDateTime(aDateTime);
     }},
    {"WeekdayOfAHolidayBeforeTheTime",
     [](TkzDateEdit &edit) {
         // 3 May is a holiday, and this layout has time fields after the day, so the weekday
         // stands between the two.
         edit.SetShowWeekday(true);
         edit.SetEditStyle(desYearMonthDayHM);
         edit.SetDateTime(aDateTime);
     }},
    {"WeekdaySaturday",
     [](TkzDateEdit &edit) {
         edit.SetShowWeekday(true);
         // 11 May 2024 is a Saturday, while 8 May in the next state is a Wednesday and no holiday.
         edit.SetDateTime(EncodeDate(2024, 5, 11));
     }},
    {"WeekdayPlain",
     [](TkzDateEdit &edit) {
         edit.SetShowWeekday(true);
         edit.SetDateTime(EncodeDate(2024, 5, 8));
     }},
    {"WeekdayOfNoDay", [](TkzDateEdit &edit) { edit.SetShowWeekday(true); }},
};

} // namespace

// Runs once for each look. The base fixture supplies the window that the controls are placed in.
class DateEditPaintedTest : public PaintedLookTest
{
protected:
    // Two controls in one state, one left untouched and one made real.
    std::pair<TkzDateEdit *, TkzDateEdit *> pairIn(const PaintedState &state)
    {
        auto *untouched = new TkzDateEdit(window.get());
        auto *real = new TkzDateEdit(window.get());
        // Moved down so that the two controls lie apart in the one window.
        real->move(0, 150);
        for (TkzDateEdit *edit : {untouched, real}) {
            state.setUp(*edit);
            edit->show();
        }
        // Done after the state is set and the control shown, so the widgets are created from a
        // finished state and must take over all of it at once.
        makeEveryFieldReal(*real);
        return {untouched, real};
    }
};

TEST_P(DateEditPaintedTest, UntouchedPaintsAsItsWidgets)
{
    for (const PaintedState &state : paintedStates) {
        SCOPED_TRACE(state.name);
        const auto [untouched, real] = pairIn(state);
        // The precondition of the comparison: had setting up or showing created a child, widgets
        // would be compared with widgets and the painting would go untested. On failure the test
        // returns before the deletes below, and the window, as parent, frees the pair.
        ASSERT_TRUE(untouched->findChildren<QWidget *>().isEmpty());
        EXPECT_EQ(untouched->size(), real->size());
        // The difference comes as text, and a null QString equals an empty one, so a mismatch
        // shows up as its description in the failure.
        EXPECT_EQ(pixelDifference(grabbed(untouched), grabbed(real)), QString());
        EXPECT_TRUE(untouched->findChildren<QWidget *>().isEmpty()) << "painting touches nothing";
        // The next state puts its pair at the same two places, so this one has to go first.
        delete untouched;
        delete real;
    }
}

// Every look is a test of its own that walks the whole state table: the test name tells the look
// of a failure and the trace tells the state.
INSTANTIATE_TEST_SUITE_P(Looks, DateEditPaintedTest, paintedLooks(), paintedLookName);
