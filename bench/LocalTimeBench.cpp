// What building local times costs: ToQDateTime beside a plain local QDateTime, the value read
// through the Qt interface beside QDateTimeEdit's, and a repaint of the picker's day grid
// beside QCalendarWidget's. Run it in the zone it is meant for, e.g. TZ=Asia/Tokyo: since Qt
// 6.7 a local QDateTime asks the C library's mktime twice.
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzQDateTime.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/picker/kzDateEditCalendar.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QTest>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

// The same moment, 14:25:36 on 15 March 2024, is spelled out again in the Qt benchmarks below;
// change them together, or the pairs no longer measure equal work.
const kz::TDateTime value = kz::EncodeDate(2024, 3, 15) + kz::EncodeTime(14, 25, 36, 0);

void LocalQDateTime(benchmark::State &state)
{
    // DoNotOptimize makes the result count as used, so that the compiler can't drop the conversion
    // being timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(QDateTime(QDate(2024, 3, 15), QTime(14, 25, 36)));
}
BENCHMARK(LocalQDateTime);

void ToQDateTime(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kz::ToQDateTime(value));
}
BENCHMARK(ToQDateTime);

// Both edits are children of the one window, which deletes them when it is destroyed; the raw
// pointers own nothing.
struct Edits
{
    Edits()
    {
        edit = new kz::TkzDateEdit(&window);
        edit->SetEditStyle(kz::desYearMonthDayHMS);
        edit->SetDateTime(value);
        qtEdit = new QDateTimeEdit(QDateTime(QDate(2024, 3, 15), QTime(14, 25, 36)), &window);
        // Shown last, since showing a parent shows the children it already has, while a child
        // added later would stay hidden.
        window.show();
    }
    QWidget window;
    kz::TkzDateEdit *edit;
    QDateTimeEdit *qtEdit;
};

void ReadDateTime(benchmark::State &state)
{
    // Built before the loop, so that only the reading is timed.
    Edits edits;
    for (auto _ : state)
        benchmark::DoNotOptimize(edits.edit->dateTime());
}
BENCHMARK(ReadDateTime);

void ReadDateTimeOfQDateTimeEdit(benchmark::State &state)
{
    Edits edits;
    for (auto _ : state)
        benchmark::DoNotOptimize(edits.qtEdit->dateTime());
}
BENCHMARK(ReadDateTimeOfQDateTimeEdit);

void ReadDate(benchmark::State &state)
{
    Edits edits;
    for (auto _ : state)
        benchmark::DoNotOptimize(edits.edit->date());
}
BENCHMARK(ReadDate);

void ReadDateOfQDateTimeEdit(benchmark::State &state)
{
    Edits edits;
    for (auto _ : state)
        benchmark::DoNotOptimize(edits.qtEdit->date());
}
BENCHMARK(ReadDateOfQDateTimeEdit);

void RepaintGrid(benchmark::State &state)
{
    QWidget window;
    auto *picker = new kz::TkzDateEditPicker(&window);
    window.show();
    picker->SetDateTime(value);
    QTest::mouseClick(picker->CalendarButton(), Qt::LeftButton);
    auto *grid = picker->findChild<kz::TkzDateEditCalendar *>();
    // The null check comes first because grid->window() needs a grid. Waiting for exposure matters
    // too: repaint() does nothing on a hidden widget, and the loop would time empty calls.
    if (!grid || !QTest::qWaitForWindowExposed(grid->window())) {
        state.SkipWithError("the pop-up did not open");
        return;
    }
    // repaint() paints before it returns, whereas update() would only queue a paint event.
    for (auto _ : state)
        grid->repaint();
}
BENCHMARK(RepaintGrid);

void RepaintQCalendarWidget(benchmark::State &state)
{
    QCalendarWidget calendar;
    // Puts the calendar on March 2024, the month of the picker's value.
    calendar.setSelectedDate(QDate(2024, 3, 15));
    calendar.show();
    if (!QTest::qWaitForWindowExposed(&calendar)) {
        state.SkipWithError("the calendar did not show");
        return;
    }
    // An item view paints its cells on its viewport, so that is the widget to repaint.
    QWidget *grid = calendar.findChild<QAbstractItemView *>()->viewport();
    for (auto _ : state)
        grid->repaint();
}
BENCHMARK(RepaintQCalendarWidget);

} // namespace
