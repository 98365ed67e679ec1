// Speed of the fiscal year and payment-term arithmetic per call, beside QDate's own
// addMonths, the step a program computing these by hand would take.
#include <kzDateEdit/calendar/kzFiscalYear.h>
#include <kzDateEdit/calendar/kzPaymentTerms.h>

#include <benchmark/benchmark.h>

namespace {

const QDate start(2019, 1, 1);
constexpr int days = 3287; // 2019 ... 2027

void FiscalYearOf(benchmark::State &state)
{
    const kz::FiscalYear fiscal;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fiscal.yearOf(start.addDays(i)));
        i = (i + 1) % days;
    }
}
BENCHMARK(FiscalYearOf);

void PaymentDateOf(benchmark::State &state)
{
    kz::BusinessCalendar calendar;
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    const kz::PaymentTerms terms = *kz::PaymentTerms::fromText(u"20日締め翌月10日払い");
    const kz::PaymentTerms rolled{terms.closingDay, terms.paymentMonths, terms.paymentDay, kz::Roll::Previous};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rolled.paymentDateOf(start.addDays(i), calendar));
        i = (i + 1) % days;
    }
}
BENCHMARK(PaymentDateOf);

void PaymentTermsFromText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kz::PaymentTerms::fromText(u"20日締め翌月10日払い"));
}
BENCHMARK(PaymentTermsFromText);

// The reference: one QDate step of the kind the others are made of.
void QDateAddMonths(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(start.addDays(i).addMonths(1));
        i = (i + 1) % days;
    }
}
BENCHMARK(QDateAddMonths);

} // namespace

BENCHMARK_MAIN();
