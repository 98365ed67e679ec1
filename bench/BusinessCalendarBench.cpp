// Speed of the business calendar against the plain loop that a program would write
// without it: one IsHoliday call and one weekday test per day.
#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateRules.h>

#include <benchmark/benchmark.h>

namespace {


bool plainIsBusinessDay(QDate date)
{
    QString name;
    return date.dayOfWeek() < Qt::Saturday && !kz::IsHoliday(double(kz::DayNumberOf(date)), name);
}

QDate plainAdvance(QDate date, int n)
{
    while (n > 0) {
        date = date.addDays(1);
        n -= plainIsBusinessDay(date);
    }
    return date;
}

int plainBusinessDaysBetween(QDate from, QDate to)
{
    int count = 0;
    for (QDate date = from; date < to; date = date.addDays(1))
        count += plainIsBusinessDay(date);
    return count;
}

// Closed on weekends, national holidays, 年末年始 and お盆, as most companies are.
kz::BusinessCalendar companyCalendar()
{
    kz::BusinessCalendar calendar;
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    calendar.addYearlyClosedDays(8, 13, 8, 16, QStringLiteral("夏季休業"));
    return calendar;
}

const QDate start(2000, 1, 1);
const QDate end100 = start.addYears(100);

void IsBusinessDay100Years(benchmark::State &state)
{
    const kz::BusinessCalendar calendar = companyCalendar();
    for (auto _ : state) {
        for (QDate date = start; date < end100; date = date.addDays(1))
            benchmark::DoNotOptimize(calendar.isBusinessDay(date));
    }
    state.SetItemsProcessed(state.iterations() * start.daysTo(end100));
}
BENCHMARK(IsBusinessDay100Years)->Unit(benchmark::kMillisecond);

void PlainIsBusinessDay100Years(benchmark::State &state)
{
    for (auto _ : state) {
        for (QDate date = start; date < end100; date = date.addDays(1))
            benchmark::DoNotOptimize(plainIsBusinessDay(date));
    }
    state.SetItemsProcessed(state.iterations() * start.daysTo(end100));
}
BENCHMARK(PlainIsBusinessDay100Years)->Unit(benchmark::kMillisecond);

// Each iteration starts on the next day of a 400-day cycle, so that the start falls on
// every weekday and near every holiday.
void Advance250(benchmark::State &state)
{
    const kz::BusinessCalendar calendar = companyCalendar();
    int offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.advance(start.addDays(offset), 250));
        offset = (offset + 1) % 400;
    }
}
BENCHMARK(Advance250)->Unit(benchmark::kMicrosecond);

void PlainAdvance250(benchmark::State &state)
{
    int offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainAdvance(start.addDays(offset), 250));
        offset = (offset + 1) % 400;
    }
}
BENCHMARK(PlainAdvance250)->Unit(benchmark::kMicrosecond);

// The argument is the span in years: 10 and 1000.
void BusinessDaysBetween(benchmark::State &state)
{
    const kz::BusinessCalendar calendar = companyCalendar();
    const QDate from(1990, 5, 7);
    const QDate to = from.addYears(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(calendar.businessDaysBetween(from, to));
}
BENCHMARK(BusinessDaysBetween)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

void PlainBusinessDaysBetween(benchmark::State &state)
{
    const QDate from(1990, 5, 7);
    const QDate to = from.addYears(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plainBusinessDaysBetween(from, to));
}
BENCHMARK(PlainBusinessDaysBetween)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
