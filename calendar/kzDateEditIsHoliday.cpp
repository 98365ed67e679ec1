#include "kzDateEditIsHoliday.h"

#include "kzCivil_p.h"
#include "kzDateTimeDecode_p.h"
#include "kzHolidaysOfYear_p.h"
#include "kzNationalHolidays_p.h"

#include <QStringView>

#include <array>
#include <bit>
#include <iterator>
#include <utility>

namespace kz {

namespace {

constexpr int Sunday = 1;
constexpr int Monday = 2;

// A day as the holiday rules see it.
struct RuleDay
{
    civil::Date date;
    int number; // day number
    // The value is the day at 00:00. Holidays that move are found by comparing the whole
    // value with a computed day, so only a whole day can be one of them.
    bool whole;
};

RuleDay ruleDay(int number, bool whole)
{
    return {civil::fromDayNumber(number), number, whole};
}

// The day of the month of the n-th weekday w of the day's month.
unsigned NthWeekdayOfMonth(const RuleDay &day, unsigned n, int w)
{
    const int f = civil::dayOfWeek(day.number - static_cast<int>(day.date.day) + 1); // weekday of the 1st
    if (w >= f)
        --n;
    return 7 * n + static_cast<unsigned>(w - f + 1);
}

// The day of the month of an equinox by the usual approximation
// floor(0.242194 y + K - floor(y / 4)) with y = year - 1980, where y / 4 is a real
// division: before 1980 integer division would give the wrong day. 0 where the formula
// runs past the month (March from 4652, September from 4960): that year has no such holiday.
unsigned equinoxDay(int year, unsigned month, double k)
{
    const int y = year - 1980;                            // [-1979, 8019]
    const int quarter = y >= 0 ? y / 4 : -((3 - y) / 4);  // floor(y / 4)
    const double x = 0.242194 * y + k - quarter;
    int day = static_cast<int>(x);                        // floor(x), without a library call
    if (day > x)
        --day;
    return day >= 1 && day <= static_cast<int>(civil::lastDayOfMonth(year, month)) ? day : 0;
}

unsigned VernalEquinoxDay(int year)
{
    return equinoxDay(year, 3, year >= 2100 ? 21.851 : year >= 1980 ? 20.8431 : 20.8357);
}

unsigned AutumnalEquinoxDay(int year)
{
    return equinoxDay(year, 9, year >= 2100 ? 24.2488 : year >= 1980 ? 23.2488 : 23.2588);
}

// The national holidays: each rule names a day of a month in a span of years, a fixed day,
// the n-th Monday or an equinox. Within a month the first rule that holds names the day.
// The law took effect on 1948-07-20, so the holidays of early 1948 are not counted; 2020 and
// 2021 moved 海の日, スポーツの日 and 山の日 for the Olympic Games.
enum class HolidayDay { Fixed, NthMonday, VernalEquinox, AutumnalEquinox };

struct NationalHolidayRule
{
    unsigned month;
    HolidayDay kind;
    unsigned day; // the day of the month, or n of the n-th Monday
    int firstYear, lastYear;
    const char16_t *name;
};

constexpr int lastYear = 9999;
constexpr NationalHolidayRule nationalHolidayRules[] = {
    {1, HolidayDay::Fixed, 1, 1949, lastYear, u"元日"},
    {1, HolidayDay::Fixed, 15, 1949, 1999, u"成人の日"},
    {1, HolidayDay::NthMonday, 2, 2000, lastYear, u"成人の日"},
    {2, HolidayDay::Fixed, 11, 1967, lastYear, u"建国記念の日"},
    {2, HolidayDay::Fixed, 23, 2020, lastYear, u"天皇誕生日"},
    {2, HolidayDay::Fixed, 24, 1989, 1989, u"昭和天皇の大喪の礼"},
    {3, HolidayDay::VernalEquinox, 0, 1949, lastYear, u"春分の日"},
    {4, HolidayDay::Fixed, 29, 1949, 1988, u"天皇誕生日"},
    {4, HolidayDay::Fixed, 29, 1989, 2006, u"みどりの日"},
    {4, HolidayDay::Fixed, 29, 2007, lastYear, u"昭和の日"},
    {4, HolidayDay::Fixed, 10, 1959, 1959, u"皇太子明仁親王の結婚の儀"},
    {5, HolidayDay::Fixed, 1, 2019, 2019, u"天皇の即位"},
    {5, HolidayDay::Fixed, 3, 1949, lastYear, u"憲法記念日"},
    {5, HolidayDay::Fixed, 4, 2007, lastYear, u"みどりの日"},
    {5, HolidayDay::Fixed, 5, 1949, lastYear, u"こどもの日"},
    {6, HolidayDay::Fixed, 9, 1993, 1993, u"皇太子徳仁親王の結婚の儀"},
    {7, HolidayDay::Fixed, 20, 1996, 2002, u"海の日"},
    {7, HolidayDay::Fixed, 23, 2020, 2020, u"海の日"},
    {7, HolidayDay::Fixed, 22, 2021, 2021, u"海の日"},
    {7, HolidayDay::NthMonday, 3, 2003, 2019, u"海の日"},
    {7, HolidayDay::NthMonday, 3, 2022, lastYear, u"海の日"},
    {7, HolidayDay::Fixed, 24, 2020, 2020, u"スポーツの日"},
    {7, HolidayDay::Fixed, 23, 2021, 2021, u"スポーツの日"},
    {8, HolidayDay::Fixed, 11, 2016, 2019, u"山の日"},
    {8, HolidayDay::Fixed, 10, 2020, 2020, u"山の日"},
    {8, HolidayDay::Fixed, 8, 2021, 2021, u"山の日"},
    {8, HolidayDay::Fixed, 11, 2022, lastYear, u"山の日"},
    {9, HolidayDay::Fixed, 15, 1966, 2002, u"敬老の日"},
    {9, HolidayDay::NthMonday, 3, 2003, lastYear, u"敬老の日"},
    {9, HolidayDay::AutumnalEquinox, 0, 1948, lastYear, u"秋分の日"},
    {10, HolidayDay::Fixed, 10, 1966, 1999, u"体育の日"},
    {10, HolidayDay::Fixed, 22, 2019, 2019, u"即位礼正殿の儀"},
    {10, HolidayDay::NthMonday, 2, 2000, 2019, u"体育の日"},
    {10, HolidayDay::NthMonday, 2, 2022, lastYear, u"スポーツの日"},
    {11, HolidayDay::Fixed, 3, 1948, lastYear, u"文化の日"},
    {11, HolidayDay::Fixed, 23, 1948, lastYear, u"勤労感謝の日"},
    {11, HolidayDay::Fixed, 12, 1990, 1990, u"即位礼正殿の儀"},
    {12, HolidayDay::Fixed, 23, 1989, 2018, u"天皇誕生日"},
};

// Where each month's rules begin in the table, which lists them month by month.
constexpr std::array<unsigned char, 14> monthStarts = [] {
    std::array<unsigned char, 14> starts{};
    unsigned char i = 0;
    for (unsigned month = 1; month <= 13; ++month) {
        while (i < std::size(nationalHolidayRules) && nationalHolidayRules[i].month < month)
            ++i;
        starts[month] = i;
    }
    return starts;
}();

// For each day of each month, the rules of the month that can fall on it, one bit each in
// the order of the month's rules: a fixed day on its day, the n-th Monday on days
// 7(n - 1) + 1 ... 7n, an equinox on any day. Most days have none, and need no rule tested.
constexpr std::array<std::array<unsigned char, 32>, 13> possibleRules = [] {
    std::array<std::array<unsigned char, 32>, 13> masks{};
    for (unsigned month = 1; month <= 12; ++month) {
        for (unsigned i = monthStarts[month]; i < monthStarts[month + 1]; ++i) {
            const NationalHolidayRule &rule = nationalHolidayRules[i];
            for (unsigned d = 1; d <= 31; ++d) {
                const bool possible = rule.kind == HolidayDay::Fixed       ? d == rule.day
                                      : rule.kind == HolidayDay::NthMonday ? d > 7 * (rule.day - 1) && d <= 7 * rule.day
                                                                           : true;
                if (possible)
                    masks[month][d] |= static_cast<unsigned char>(1u << (i - monthStarts[month]));
            }
        }
    }
    return masks;
}();
static_assert([] {
    for (unsigned month = 1; month <= 12; ++month) {
        if (monthStarts[month + 1] - monthStarts[month] > 8)
            return false;
    }
    return true;
}(), "a month's rules must fit in the bits of possibleRules");

// The day of the month on which the rule falls in the year, or 0 where it falls on none
// (an equinox beyond the formula's reach).
unsigned dayOfRule(const NationalHolidayRule &rule, const RuleDay &dayInMonth)
{
    switch (rule.kind) {
    case HolidayDay::Fixed:
        return rule.day;
    case HolidayDay::NthMonday:
        return NthWeekdayOfMonth(dayInMonth, rule.day, Monday);
    case HolidayDay::VernalEquinox:
        return VernalEquinoxDay(dayInMonth.date.year);
    case HolidayDay::AutumnalEquinox:
        return AutumnalEquinoxDay(dayInMonth.date.year);
    }
    return 0;
}

// Whether the rule, one of those possible on the day's day of the month, names the day.
// Only a whole day is one of the days that move: their days are found by comparing the
// whole value with a computed day.
bool ruleHolds(const NationalHolidayRule &rule, const RuleDay &day)
{
    const int y = day.date.year;
    if (y < rule.firstYear || y > rule.lastYear)
        return false;
    return rule.kind == HolidayDay::Fixed || (day.whole && day.date.day == dayOfRule(rule, day));
}

// The name of the national holiday on the day, or an empty view.
QStringView NationalHolidayName(const RuleDay &day)
{
    const unsigned first = monthStarts[day.date.month];
    for (unsigned mask = possibleRules[day.date.month][day.date.day]; mask; mask &= mask - 1) {
        const NationalHolidayRule &rule = nationalHolidayRules[first + std::countr_zero(mask)];
        if (ruleHolds(rule, day))
            return rule.name;
    }
    return {};
}

// The holiday that a day which is no national holiday can be by the national holidays
// around it, since 1973-04-12: 振替休日 on the Monday after a Sunday holiday, 国民の休日
// between two national holidays, and since 2008-05-06 振替休日 on a weekday when every day
// back to the Sunday of its week is a national holiday. isNational(offset) tells whether the
// day offset days from it (-6 ... 1) is a national holiday. Empty when it is none of them.
template <typename IsNational>
QStringView holidayAfterNationalHoliday(int day, IsNational isNational)
{
    // Each rule needs the day before to be a national holiday, so most days end here.
    if (day < civil::dayNumber(1973, 4, 12) || !isNational(-1))
        return {};
    const int w = civil::dayOfWeek(day);
    if (w == Monday)
        return u"振替休日";
    if (w == Sunday)
        return {};
    if (day >= civil::dayNumber(1988, 5, 4) && isNational(1))
        return u"国民の休日";
    if (day < civil::dayNumber(2008, 5, 6))
        return {};
    for (int i = 2; i <= w - 1; ++i) {
        if (!isNational(-i))
            return {};
    }
    return u"振替休日";
}

// Whether the day offset (-6 ... 1) days from the asked one is a national holiday. The
// neighbours of a whole day are whole days and need no decoding. Outside the date range
// there is no holiday, so the first and the last day get answers too.
bool isNationalHoliday(TDateTime value, const RuleDay &asked, int offset)
{
    if (!asked.whole) {
        const auto decoded = tryDecodeDateTime(value + offset);
        return decoded && !NationalHolidayName(ruleDay(decoded->day, false)).isEmpty();
    }
    const int n = asked.number + offset;
    const int d = static_cast<int>(asked.date.day) + offset;
    if (d >= 1 && (offset < 0 || d <= static_cast<int>(civil::lastDayOfMonth(asked.date.year, asked.date.month)))) {
        const civil::Date date{asked.date.year, asked.date.month, static_cast<unsigned>(d)};
        return !NationalHolidayName({date, n, true}).isEmpty();
    }
    return n >= civil::firstDayNumber && n <= civil::lastDayNumber
        && !NationalHolidayName(ruleDay(n, true)).isEmpty();
}

// Whole days, as callers pass them, need no decoding.
RuleDay askedDay(TDateTime value)
{
    if (value >= civil::firstDayNumber && value <= civil::lastDayNumber) {
        const int n = static_cast<int>(value);
        if (n == value)
            return ruleDay(n, true);
    }
    return ruleDay(decodeDateTime(value).day, false);
}

} // namespace

bool IsHoliday(TDateTime Date, QString &Name)
{
    Name.clear();
    const RuleDay asked = askedDay(Date);
    if (const auto loaded = loadedNationalHolidays(); loaded && loaded->covers(asked.date.year)) {
        const HolidayOfYear *holiday = loaded->find(asked.number);
        if (holiday)
            Name = holiday->name;
        return holiday;
    }
    if (const QStringView national = NationalHolidayName(asked); !national.isEmpty()) {
        Name = national.toString();
        return true;
    }

    const QStringView following = holidayAfterNationalHoliday(
        asked.number, [&](int offset) { return isNationalHoliday(Date, asked, offset); });
    if (following.isEmpty())
        return false;
    Name = following.toString();
    return true;
}

} // namespace kz

namespace kz {

namespace {

struct MonthDay
{
    unsigned month, day;
};

// The days of the year on which a rule of NationalHolidayName holds for its years, not in
// order and not each once.
QVarLengthArray<MonthDay, 40> nationalHolidayCandidates(int year)
{
    QVarLengthArray<MonthDay, 40> days;
    for (const NationalHolidayRule &rule : nationalHolidayRules) {
        if (year < rule.firstYear || year > rule.lastYear)
            continue;
        const RuleDay first{{year, rule.month, 1}, civil::dayNumber(year, rule.month, 1), true};
        if (const unsigned day = dayOfRule(rule, first))
            days.append({rule.month, day});
    }
    return days;
}

// Adds the holiday in order of date, unless its day is there already.
void insertInOrder(HolidaysOfYear &holidays, const HolidayOfYear &holiday)
{
    qsizetype at = holidays.size();
    while (at > 0 && holidays[at - 1].day > holiday.day)
        --at;
    if (at > 0 && holidays[at - 1].day == holiday.day)
        return;
    holidays.append(holiday);
    for (qsizetype i = holidays.size() - 1; i > at; --i)
        std::swap(holidays[i], holidays[i - 1]);
}

} // namespace

HolidaysOfYear holidaysOfYearByTheRules(int year)
{
    HolidaysOfYear national;
    if (year < 1 || year > 9999)
        return national;
    constexpr int daysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int newYear = civil::dayNumber(year, 1, 1);
    const bool leap = civil::isLeapYear(year);
    for (const MonthDay &candidate : nationalHolidayCandidates(year)) {
        const int number = newYear + daysBeforeMonth[candidate.month - 1] + (leap && candidate.month > 2)
                         + static_cast<int>(candidate.day) - 1;
        const RuleDay day{{year, candidate.month, candidate.day}, number, true};
        if (const QStringView name = NationalHolidayName(day); !name.isEmpty())
            insertInOrder(national, {number, QString::fromRawData(name.data(), name.size())});
    }

    // The other holidays each follow a national holiday. None follows 31 December, which is
    // never a national holiday.
    HolidaysOfYear all;
    int runStart = 0; // the first day of the run of national holidays up to the current one
    for (qsizetype i = 0; i < national.size(); ++i) {
        const int holiday = national[i].day;
        if (i == 0 || national[i - 1].day != holiday - 1)
            runStart = holiday;
        all.append(national[i]);

        const int next = holiday + 1;
        const int following = i + 1 < national.size() ? national[i + 1].day : 0;
        if (following == next)
            continue;
        // Around the day after the run, the national holidays are the run and the one after.
        const QStringView name = holidayAfterNationalHoliday(next, [&](int offset) {
            return offset > 0 ? following == next + offset : next + offset >= runStart;
        });
        if (!name.isEmpty())
            all.append({next, QString::fromRawData(name.data(), name.size())});
    }
    return all;
}

HolidaysOfYear holidaysOfYear(int year)
{
    const auto loaded = loadedNationalHolidays();
    if (!loaded || !loaded->covers(year))
        return holidaysOfYearByTheRules(year);
    HolidaysOfYear holidays;
    const int nextNewYear = civil::dayNumber(year + 1, 1, 1);
    for (auto it = loaded->firstFrom(civil::dayNumber(year, 1, 1)); it != loaded->days.cend() && it->day < nextNewYear; ++it)
        holidays.append(*it);
    return holidays;
}

} // namespace kz
