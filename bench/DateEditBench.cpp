// Speed of reading and writing a date edit's value. The floor is what any such control
// must do at least: set and read the same eight field texts directly on the widgets.
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>

#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The control under test in its eight-field layout. Each benchmark builds its own before the timed
// loop, and the window is never shown, so neither construction nor painting enters the figures.
struct Form
{
    Form()
    {
        edit = new kz::TkzDateEdit(&window);
        edit->SetParent(&window);
        edit->SetEditStyle(kz::desYearMonthDayHMS);
        edit->SetEditAmpm(true);
        edit->SetDateTime(kz::EncodeDate(2024, 3, 15) + kz::EncodeTime(14, 25, 36, 0));
    }
    QWidget window;
    // Owned by window as its child, so it needs no delete.
    kz::TkzDateEdit *edit;
};

void ReadDateTime(benchmark::State &state)
{
    Form form;
    for (auto _ : state)
        benchmark::DoNotOptimize(form.edit->DateTime());
}
BENCHMARK(ReadDateTime);

void WriteDateTime(benchmark::State &state)
{
    Form form;
    // The two values differ in era and in half of the day: 0.6 of a day is 14:24, 0.3 is 07:12,
    // and 8 January 1989 is the first day of Heisei. Taking them in turn makes each write change
    // the fields.
    const kz::TDateTime values[] = {kz::EncodeDate(2024, 3, 15) + 0.6, kz::EncodeDate(1989, 1, 8) + 0.3};
    int i = 0;
    for (auto _ : state)
        form.edit->SetDateTime(values[i++ & 1]);
}
BENCHMARK(WriteDateTime);

void SetAndReadFieldTexts(benchmark::State &state)
{
    Form form;
    kz::TkzDateEdit *edit = form.edit;
    // The line edits are fetched once, before timing, so the loop measures their setText and text
    // calls without these accessors.
    QLineEdit *fields[] = {edit->YearEdit(), edit->MonthEdit(),  edit->DayEdit(),
                           edit->HourEdit(), edit->MinuteEdit(), edit->SecondEdit()};
    const QString texts[] = {QStringLiteral("6"), QStringLiteral("3"),  QStringLiteral("15"),
                             QStringLiteral("2"), QStringLiteral("25"), QStringLiteral("36")};
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i) {
            fields[i]->setText(texts[i]);
            benchmark::DoNotOptimize(fields[i]->text());
        }
        for (QComboBox *combo : {edit->GengoCombo(), edit->AmpmCombo()}) {
            combo->setCurrentIndex(1);
            benchmark::DoNotOptimize(combo->currentText());
        }
    }
}
BENCHMARK(SetAndReadFieldTexts);

} // namespace
