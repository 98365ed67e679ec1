// Speed of the calendar routines. IsHoliday recomputes every answer; the bit table of the
// same days is the yardstick it is measured against.
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

const kz::TDateTime firstDay = kz::EncodeDate(1948, 1, 1);
const kz::TDateTime lastDay = kz::EncodeDate(2150, 12, 31);
// Both ends count, hence the 1 added: the span is 74,145 days. A TDateTime counts in days, so the
// difference of two dates without a time is whole.
const int dayCount = static_cast<int>(lastDay - firstDay) + 1;

void IsHolidayEveryDay(benchmark::State &state)
{
    QString name;
    for (auto _ : state) {
        for (kz::TDateTime day = firstDay; day <= lastDay; ++day)
            benchmark::DoNotOptimize(kz::IsHoliday(day, name));
    }
    state.SetItemsProcessed(state.iterations() * dayCount);
}
BENCHMARK(IsHolidayEveryDay);

std::vector<std::uint64_t> holidayBits()
{
    // Rounds up to whole words: 74,145 days need (74145 + 63) / 64 = 1159 of them. The vector
    // starts zeroed, so only the holidays have to be set below.
    std::vector<std::uint64_t> bits((dayCount + 63) / 64);
    QString name;
    for (int i = 0; i < dayCount; ++i) {
        // Day i is bit i % 64 of word i / 64: day 70 is bit 6 of word 1. Readers of the table must
        // split the index the same way.
        if (kz::IsHoliday(firstDay + i, name))
            bits[i / 64] |= std::uint64_t(1) << (i % 64);
    }
    return bits;
}

void BitTableEveryDay(benchmark::State &state)
{
    // Filled before the loop, so the IsHoliday calls that build the table stay out of its time.
    const std::vector<std::uint64_t> bits = holidayBits();
    for (auto _ : state) {
        for (kz::TDateTime day = firstDay; day <= lastDay; ++day) {
            const auto i = static_cast<unsigned>(day - firstDay);
            // The range test counts as part of a lookup, though no day of this loop fails it. The
            // shift binds tighter than the &, which leaves the one bit of day i.
            benchmark::DoNotOptimize(i < unsigned(dayCount) && (bits[i / 64] >> (i % 64) & 1));
        }
    }
    state.SetItemsProcessed(state.iterations() * dayCount);
}
BENCHMARK(BitTableEveryDay);

// Both passes in turn in every iteration, so that the load of the machine weighs on them
// alike: the ratio is the figure to read.
void IsHolidayAgainstBitTable(benchmark::State &state)
{
    const std::vector<std::uint64_t> bits = holidayBits();
    QString name;
    std::chrono::duration<double> holidayTime{0}, tableTime{0};
    for (auto _ : state) {
        // The clock is read around a whole pass, not around each call, so that its own cost is
        // spread over dayCount days.
        const auto start = std::chrono::steady_clock::now();
        for (kz::TDateTime day = firstDay; day <= lastDay; ++day)
            benchmark::DoNotOptimize(kz::IsHoliday(day, name));
        const auto middle = std::chrono::steady_clock::now();
        for (kz::TDateTime day = firstDay; day <= lastDay; ++day) {
            const auto i = static_cast<unsigned>(day - firstDay);
            benchmark::DoNotOptimize(i < unsigned(dayCount) && (bits[i / 64] >> (i % 64) & 1));
        }
        holidayTime += middle - start;
        tableTime += std::chrono::steady_clock::now() - middle;
    }
    state.counters["ratio"] = holidayTime / tableTime;
    state.counters["IsHoliday_ns"] = 1e9 * holidayTime.count() / (state.iterations() * double(dayCount));
    state.counters["table_ns"] = 1e9 * tableTime.count() / (state.iterations() * double(dayCount));
}
BENCHMARK(IsHolidayAgainstBitTable);

void FormatEraName(benchmark::State &state)
{
    const QString format = QStringLiteral("ggg");
    kz::TDateTime day = kz::EncodeDate(2024, 5, 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(kz::FormatDateTime(format, day));
}
BENCHMARK(FormatEraName);

void EncodeDecodeDate(benchmark::State &state)
{
    quint16 year = 1873, month = 1, day = 1;
    for (auto _ : state) {
        // Each turn starts from the date the last one decoded, one day on, so the calls depend on
        // one another and the dates vary. Past 9990 only the year is set back.
        const kz::TDateTime value = kz::EncodeDate(year, month, day) + 1;
        kz::DecodeDate(value, year, month, day);
        if (year > 9990)
            year = 1873;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EncodeDecodeDate);

} // namespace

BENCHMARK_MAIN();
