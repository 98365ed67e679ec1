#pragma once

// Conversions between proleptic Gregorian dates and serial day numbers. The year is
// shifted to begin in March, so the leap day is the last day of its year, and time is
// split into cycles of 400 years (146097 days). Day 0 is 30 December 1899.

#include <cstdint>

namespace kz::civil {

struct Date
{
    int year;
    unsigned month; // [1, 12]
    unsigned day;   // [1, 31]
};

// Days from 1970-01-01 to 1899-12-30, the zero of the day numbering.
inline constexpr int epochShift = 25569;

constexpr bool isLeapYear(int y) noexcept
{
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

constexpr unsigned lastDayOfMonth(int y, unsigned m) noexcept
{
    constexpr unsigned char lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : lengths[m - 1];
}

// After Howard Hinnant's "chrono-Compatible Low-Level Date Algorithms". Valid for every
// year of int's range divided by 366.
constexpr int dayNumber(int y, unsigned m, unsigned d) noexcept
{
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);            // [0, 399]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1; // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
    return era * 146097 + static_cast<int>(doe) - 719468 + epochShift;
}

// The inverse, after Neri and Schneider's "Euclidean affine functions and their application
// to calendar algorithms": the same March-based year and 400-year cycles, with the
// divisions replaced by multiplications. Valid for the years -32800 ... 1 000 000.
constexpr Date fromDayNumber(int n) noexcept
{
    constexpr std::uint32_t shiftCycles = 82; // keeps every value below unsigned
    constexpr std::uint32_t shiftDays = 719468 + 146097 * shiftCycles - epochShift;
    const std::uint32_t days = static_cast<std::uint32_t>(n) + shiftDays; // from 0000-03-01, shifted

    const std::uint32_t n1 = 4 * days + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t dayOfCentury = n1 % 146097 / 4;               // [0, 36524]

    const std::uint64_t p2 = std::uint64_t(2939745) * (4 * dayOfCentury + 3);
    const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);  // [0, 99]
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4; // [0, 365], from March

    const std::uint32_t n3 = 2141 * dayOfYear + 197913;
    const std::uint32_t month = n3 >> 16;                             // [3, 14]
    const std::uint32_t day = (n3 & 0xFFFF) / 2141;                   // [0, 30]
    const bool afterNewYear = dayOfYear >= 306;                      // January or February

    return {static_cast<int>(100 * century + yearOfCentury) - static_cast<int>(400 * shiftCycles) + afterNewYear,
            afterNewYear ? month - 12 : month, day + 1};
}

// 1 = Sunday ... 7 = Saturday, for the day numbers from 0001-01-01 (-693593, a Monday) on.
constexpr int dayOfWeek(int n) noexcept
{
    return static_cast<int>(static_cast<unsigned>(n + 693594) % 7) + 1;
}

inline constexpr int firstDayNumber = dayNumber(1, 1, 1);     // 0001-01-01
inline constexpr int lastDayNumber = dayNumber(9999, 12, 31); // 9999-12-31

static_assert(dayNumber(1899, 12, 30) == 0);
static_assert(dayNumber(1873, 1, 1) == -9859);
static_assert(dayNumber(1970, 1, 1) == epochShift);
static_assert(firstDayNumber == -693593 && lastDayNumber == 2958465);
static_assert(fromDayNumber(-9860).year == 1872 && fromDayNumber(-9860).day == 31);
static_assert(dayOfWeek(0) == 7 && dayOfWeek(1) == 1 && dayOfWeek(-9859) == 4);
static_assert(dayOfWeek(firstDayNumber) == 2); // 0001-01-01 was a Monday

} // namespace kz::civil
