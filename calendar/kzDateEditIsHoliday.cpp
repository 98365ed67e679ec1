#include "kzDateEditIsHoliday.h"

#include "kzCivil_p.h"
#include "kzDateTimeDecode_p.h"
#include "kzHolidaysOfYear_p.h"
#include "kzNationalHolidays_p.h"

#include <QStringView>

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

// The name of the national holiday on the day, or an empty view. The rules of each month
// are tested in order; the first that holds names the day. The law took effect on
// 1948-07-20, so the holidays of early 1948 are not counted.
QStringView NationalHolidayName(const RuleDay &day)
{
    const int y = day.date.year;
    const unsigned d = day.date.day;
    // The n-th Monday falls on day 7(n - 1) + 1 ... 7n: other days need not compute it.
    const auto nthMonday = [&](unsigned n) {
        return d > 7 * (n - 1) && d <= 7 * n && day.whole && d == NthWeekdayOfMonth(day, n, Monday);
    };

    switch (day.date.month) {
    case 1:
        if (d == 1 && y >= 1949)
            return u"元日";
        if (d == 15 && y >= 1949 && y <= 1999)
            return u"成人の日";
        if (y >= 2000 && nthMonday(2))
            return u"成人の日";
        break;
    case 2:
        if (d == 11 && y >= 1967)
            return u"建国記念の日";
        if (d == 23 && y >= 2020)
            return u"天皇誕生日";
        if (d == 24 && y == 1989)
            return u"昭和天皇の大喪の礼";
        break;
    case 3:
        if (y >= 1949 && day.whole && d == VernalEquinoxDay(y))
            return u"春分の日";
        break;
    case 4:
        if (d == 29 && y >= 1949 && y <= 1988)
            return u"天皇誕生日";
        if (d == 29 && y >= 1989 && y <= 2006)
            return u"みどりの日";
        if (d == 29 && y >= 2007)
            return u"昭和の日";
        if (d == 10 && y == 1959)
            return u"皇太子明仁親王の結婚の儀";
        break;
    case 5:
        if (d == 1 && y == 2019)
            return u"天皇の即位";
        if (d == 3 && y >= 1949)
            return u"憲法記念日";
        if (d == 4 && y >= 2007)
            return u"みどりの日";
        if (d == 5 && y >= 1949)
            return u"こどもの日";
        break;
    case 6:
        if (d == 9 && y == 1993)
            return u"皇太子徳仁親王の結婚の儀";
        break;
    case 7:
        // 2020 and 2021 moved 海の日 and スポーツの日 for the Olympic Games.
        if (d == 20 && y >= 1996 && y <= 2002)
            return u"海の日";
        if ((y == 2020 && d == 23) || (y == 2021 && d == 22))
            return u"海の日";
        if (y >= 2003 && y != 2020 && y != 2021 && nthMonday(3))
            return u"海の日";
        if ((y == 2020 && d == 24) || (y == 2021 && d == 23))
            return u"スポーツの日";
        break;
    case 8:
        if (d == 11 && y >= 2016 && y != 2020 && y != 2021)
            return u"山の日";
        if ((y == 2020 && d == 10) || (y == 2021 && d == 8))
            return u"山の日";
        break;
    case 9:
        if (d == 15 && y >= 1966 && y <= 2002)
            return u"敬老の日";
        if (y >= 2003 && nthMonday(3))
            return u"敬老の日";
        if (y >= 1948 && day.whole && d == AutumnalEquinoxDay(y))
            return u"秋分の日";
        break;
    case 10:
        if (d == 10 && y >= 1966 && y <= 1999)
            return u"体育の日";
        if (d == 22 && y == 2019)
            return u"即位礼正殿の儀";
        if (y >= 2000 && y <= 2019 && nthMonday(2))
            return u"体育の日";
        if (y >= 2022 && nthMonday(2))
            return u"スポーツの日";
        break;
    case 11:
        if (d == 3 && y >= 1948)
            return u"文化の日";
        if (d == 23 && y >= 1948)
            return u"勤労感謝の日";
        if (d == 12 && y == 1990)
            return u"即位礼正殿の儀";
        break;
    case 12:
        if (d == 23 && y >= 1989 && y <= 2018)
            return u"天皇誕生日";
        break;
    }
    return {};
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

    // Each rule below needs the day before to be a national holiday (the substitute rules
    // through the Sunday or the run of holidays that ends there), so most days end here.
    if (Date < civil::dayNumber(1973, 4, 12) || !isNationalHoliday(Date, asked, -1))
        return false;

    const int w = civil::dayOfWeek(asked.number);
    if (w == Monday) {
        Name = QStringLiteral("振替休日");
        return true;
    }
    if (Date >= civil::dayNumber(1988, 5, 4) && w != Sunday && isNationalHoliday(Date, asked, 1)) {
        Name = QStringLiteral("国民の休日");
        return true;
    }
    // Since 2008-05-06 a weekday is a substitute holiday when the Sunday that begins its
    // week and every day from that Sunday up to it are national holidays.
    if (Date >= civil::dayNumber(2008, 5, 6) && w != Sunday) {
        for (int i = 2; i <= w - 1; ++i) {
            if (!isNationalHoliday(Date, asked, -i))
                return false;
        }
        Name = QStringLiteral("振替休日");
        return true;
    }
    return false;
}

} // namespace kz

namespace kz {

namespace {

struct MonthDay
{
    unsigned month, day;
};

// The days of the year on which a rule of NationalHolidayName can hold: its fixed days, its
// n-th Mondays and its equinoxes, not in order and not each once. A rule added there needs
// its day here; the test of every year against IsHoliday finds one left out.
QVarLengthArray<MonthDay, 40> nationalHolidayCandidates(int year)
{
    const auto nthMonday = [year](unsigned month, unsigned n) {
        const RuleDay first{{year, month, 1}, civil::dayNumber(year, month, 1), true};
        return MonthDay{month, NthWeekdayOfMonth(first, n, Monday)};
    };
    QVarLengthArray<MonthDay, 40> days = {
        {1, 1},   {1, 15},  nthMonday(1, 2), {2, 11},  {2, 23},  {2, 24},         {4, 10},
        {4, 29},  {5, 1},   {5, 3},          {5, 4},   {5, 5},   {6, 9},          {7, 20},
        {7, 22},  {7, 23},  {7, 24},         nthMonday(7, 3),    {8, 8},          {8, 10},
        {8, 11},  {9, 15},  nthMonday(9, 3), {10, 10}, {10, 22}, nthMonday(10, 2), {11, 3},
        {11, 12}, {11, 23}, {12, 23}};
    if (const unsigned day = VernalEquinoxDay(year))
        days.append({3, day});
    if (const unsigned day = AutumnalEquinoxDay(year))
        days.append({9, day});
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

    // The other holidays each follow a national holiday, by the rules of IsHoliday. None
    // follows 31 December, which is never a national holiday.
    HolidaysOfYear all;
    const int lastDayOfYear = civil::dayNumber(year, 12, 31);
    int runStart = 0; // the first day of the run of national holidays up to the current one
    for (qsizetype i = 0; i < national.size(); ++i) {
        const int holiday = national[i].day;
        if (i == 0 || national[i - 1].day != holiday - 1)
            runStart = holiday;
        all.append(national[i]);

        const int next = holiday + 1;
        const int following = i + 1 < national.size() ? national[i + 1].day : lastDayOfYear + 1;
        if (following == next || next > lastDayOfYear || next < civil::dayNumber(1973, 4, 12))
            continue;
        const int w = civil::dayOfWeek(next);
        if (w == Monday)
            all.append({next, QStringLiteral("振替休日")});
        else if (next >= civil::dayNumber(1988, 5, 4) && w != Sunday && following == next + 1)
            all.append({next, QStringLiteral("国民の休日")});
        else if (next >= civil::dayNumber(2008, 5, 6) && w != Sunday && runStart <= next - (w - 1))
            all.append({next, QStringLiteral("振替休日")}); // the run reaches back to the Sunday of its week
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
