/*
 * Translates between the dates callers use and the day numbers on which the calendar's data is
 * kept. A function given a date first turns it into a day number, which also rejects dates outside
 * the window, then edits or queries the shared data and turns day numbers back into dates. The
 * editing functions keep spans and working days sorted and free of duplicates, because the lookups
 * search them by halves. Rolling, advancing and the first and last business day of a month all
 * rest on nthBusinessDay, and counting rests on countBusinessDays. Copies share one data object
 * until a non-const access through d detaches it.
 */
#include "kzBusinessCalendar.h"

#include "kzBusinessCalendarData_p.h"
#include "kzBusinessDayCount_p.h"
#include "kzCivil_p.h"
#include "kzDateEditIsHoliday.h"

#include <algorithm>
#include <optional>

namespace kz {

namespace {

// The day number of a date of the window.
std::optional<int> dayNumberOf(QDate date)
{
    if (!IsInDateWindow(date))
        return std::nullopt;
    return static_cast<int>(DayNumberOf(date));
}

// A search that found no day becomes the invalid QDate that callers get for no answer.
QDate dateOf(std::optional<int> day)
{
    return day ? DateOfDayNumber(*day) : QDate();
}

// Qt::Monday (1) ... Qt::Sunday (7) as 1 = Sunday ... 7 = Saturday.
int civilWeekday(int qtWeekday)
{
    // Sunday: 7 % 7 + 1 = 1; Monday: 1 % 7 + 1 = 2; Saturday: 6 % 7 + 1 = 7.
    return qtWeekday % 7 + 1;
}

// No day counts as another month, so a modified roll whose first search finds nothing still tries
// the other way.
bool sameMonth(std::optional<int> day, int other)
{
    if (!day)
        return false;
    const civil::Date a = civil::fromDayNumber(*day);
    const civil::Date b = civil::fromDayNumber(other);
    return a.year == b.year && a.month == b.month;
}

// A month of 1 ... 12 and a day that the month has in a leap year.
bool isMonthDay(int month, int day)
{
    // The month is tested first, so lastDayOfMonth is asked only about 1 ... 12. 2/29 passes, 2/30
    // does not.
    return month >= 1 && month <= 12 && day >= 1 && day <= static_cast<int>(civil::lastDayOfMonth(2000, month));
}

} // namespace

BusinessCalendar::BusinessCalendar() : d(new BusinessCalendarData) {}
// Defaulted here and not in the header, where BusinessCalendarData is only declared:
// QSharedDataPointer needs the complete type to copy or delete it.
BusinessCalendar::BusinessCalendar(const BusinessCalendar &other) = default;
// The source is left without data and must be assigned to before its other functions are used.
BusinessCalendar::BusinessCalendar(BusinessCalendar &&other) noexcept = default;
BusinessCalendar &BusinessCalendar::operator=(const BusinessCalendar &other) = default;
BusinessCalendar &BusinessCalendar::operator=(BusinessCalendar &&other) noexcept = default;
BusinessCalendar::~BusinessCalendar() = default;

QList<Qt::DayOfWeek> BusinessCalendar::closedWeekdays() const
{
    QList<Qt::DayOfWeek> days;
    // Walking the week and testing bits gives each day once, from Monday on, whatever order or
    // repeats the setter was given.
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
        if (d->closedWeekdays() >> civilWeekday(weekday) & 1)
            days.append(static_cast<Qt::DayOfWeek>(weekday));
    }
    return days;
}

void BusinessCalendar::setClosedWeekdays(const QList<Qt::DayOfWeek> &days)
{
    // Repeated days set the same bit, values outside the week are skipped, and an empty list
    // leaves all seven weekdays open.
    unsigned closed = 0;
    for (const Qt::DayOfWeek weekday : days) {
        if (weekday >= Qt::Monday && weekday <= Qt::Sunday)
            closed |= 1u << civilWeekday(weekday);
    }
    // Goes through the data's setter because the tables of open weekdays must be rebuilt with the
    // bits.
    d->setClosedWeekdays(closed);
}

bool BusinessCalendar::nationalHolidaysClosed() const
{
    return d->nationalHolidaysClosed;
}

void BusinessCalendar::setNationalHolidaysClosed(bool closed)
{
    d->nationalHolidaysClosed = closed;
}

void BusinessCalendar::addClosedDay(QDate date, const QString &name)
{
    if (const auto day = dayNumberOf(date))
        d->closedDays.insert(*day, name);
}

void BusinessCalendar::removeClosedDay(QDate date)
{
    if (const auto day = dayNumberOf(date))
        d->closedDays.remove(*day);
}

QMap<QDate, QString> BusinessCalendar::closedDays() const
{
    QMap<QDate, QString> days;
    for (auto it = d->closedDays.cbegin(); it != d->closedDays.cend(); ++it)
        days.insert(DateOfDayNumber(it.key()), it.value());
    return days;
}

void BusinessCalendar::addClosedSpan(QDate first, QDate last, const QString &name)
{
    const auto firstDay = dayNumberOf(first);
    const auto lastDay = dayNumberOf(last);
    if (!firstDay || !lastDay || *lastDay < *firstDay)
        return;
    QList<ClosedSpanDays> &spans = d->closedSpans;
    // The name takes no part in the order, so lower_bound lands on a span with the same two dates
    // if there is one. With (10, 12) and (10, 15) held, (10, 13) goes between them.
    const auto byDays = [](const ClosedSpanDays &a, const ClosedSpanDays &b) {
        return std::pair(a.first, a.last) < std::pair(b.first, b.last);
    };
    const ClosedSpanDays span{*firstDay, *lastDay, name};
    const auto at = std::lower_bound(spans.begin(), spans.end(), span, byDays);
    if (at != spans.end() && at->first == span.first && at->last == span.last)
        at->name = name;
    else
        spans.insert(at, span);
}

void BusinessCalendar::removeClosedSpan(QDate first, QDate last)
{
    const auto firstDay = dayNumberOf(first);
    const auto lastDay = dayNumberOf(last);
    if (firstDay && lastDay) {
        // Both ends must match; a span that merely overlaps the dates stays.
        d->closedSpans.removeIf(
            [&](const ClosedSpanDays &span) { return span.first == *firstDay && span.last == *lastDay; });
    }
}

QList<BusinessCalendar::ClosedSpan> BusinessCalendar::closedSpans() const
{
    QList<ClosedSpan> spans;
    for (const ClosedSpanDays &span : d->closedSpans)
        spans.append({DateOfDayNumber(span.first), DateOfDayNumber(span.last), span.name});
    return spans;
}

void BusinessCalendar::addYearlyClosedDays(int firstMonth, int firstDay, int lastMonth, int lastDay,
                                           const QString &name)
{
    if (!isMonthDay(firstMonth, firstDay) || !isMonthDay(lastMonth, lastDay))
        return;
    // A range added again keeps its place in the list and only takes the new name. The place
    // matters: closedDayName takes the first named range that contains the day.
    for (YearlyClosedDays &range : d->yearlyClosedDays) {
        if (range.firstMonth == firstMonth && range.firstDay == firstDay && range.lastMonth == lastMonth
            && range.lastDay == lastDay) {
            range.name = name;
            return;
        }
    }
    d->yearlyClosedDays.append({firstMonth, firstDay, lastMonth, lastDay, name});
}

void BusinessCalendar::removeYearlyClosedDays(int firstMonth, int firstDay, int lastMonth, int lastDay)
{
    d->yearlyClosedDays.removeIf([&](const YearlyClosedDays &range) {
        return range.firstMonth == firstMonth && range.firstDay == firstDay && range.lastMonth == lastMonth
            && range.lastDay == lastDay;
    });
}

QList<BusinessCalendar::YearlyClosedRange> BusinessCalendar::yearlyClosedRanges() const
{
    QList<YearlyClosedRange> ranges;
    for (const YearlyClosedDays &range : d->yearlyClosedDays)
        ranges.append({range.firstMonth, range.firstDay, range.lastMonth, range.lastDay, range.name});
    return ranges;
}

void BusinessCalendar::addWorkingDay(QDate date)
{
    if (const auto day = dayNumberOf(date)) {
        QList<int> &days = d->workingDays;
        // Keeps the list ascending and each day in it once; isWorkingDay and businessDaysOfYear
        // search it by halves.
        const auto at = std::lower_bound(days.begin(), days.end(), *day);
        if (at == days.end() || *at != *day)
            days.insert(at, *day);
    }
}

void BusinessCalendar::removeWorkingDay(QDate date)
{
    // One removal is enough, as addWorkingDay never stores a day twice.
    if (const auto day = dayNumberOf(date))
        d->workingDays.removeOne(*day);
}

QList<QDate> BusinessCalendar::workingDays() const
{
    QList<QDate> days;
    for (const int day : d->workingDays)
        days.append(DateOfDayNumber(day));
    return days;
}

bool BusinessCalendar::isBusinessDay(QDate date) const
{
    const auto day = dayNumberOf(date);
    return day && d->isBusinessDay(*day);
}

QString BusinessCalendar::closedDayName(QDate date) const
{
    const auto day = dayNumberOf(date);
    if (!day || d->isWorkingDay(*day))
        return {};
    // value() gives an empty name for a day that is not in the map, so an unnamed closed day and
    // no closed day both go on to the spans.
    if (const QString name = d->closedDays.value(*day); !name.isEmpty())
        return name;
    // Where named spans overlap, the one that starts first gives the name, since the list is
    // sorted.
    for (const ClosedSpanDays &span : d->closedSpans) {
        if (span.contains(*day) && !span.name.isEmpty())
            return span.name;
    }
    const civil::Date civilDate = civil::fromDayNumber(*day);
    for (const YearlyClosedDays &range : d->yearlyClosedDays) {
        if (range.contains(civilDate.month, civilDate.day) && !range.name.isEmpty())
            return range.name;
    }
    QString name;
    if (d->nationalHolidaysClosed && IsHoliday(*day, name))
        return name;
    return {};
}

QDate BusinessCalendar::adjust(QDate date, Roll roll) const
{
    const auto day = dayNumberOf(date);
    if (!day)
        return {};
    // The search counts the start day itself, so a business day is its own first hit. As lambdas,
    // only the searches that the roll needs are run.
    const auto following = [&] { return nthBusinessDay(*d, *day, 1, 1); };
    const auto preceding = [&] { return nthBusinessDay(*d, *day, 1, -1); };
    switch (roll) {
    case Following:
        return dateOf(following());
    case Preceding:
        return dateOf(preceding());
    case ModifiedFollowing:
        // On the default calendar, Saturday 2025-05-31 would roll on to Monday 2 June; that is
        // another month, so it goes back to Friday 30 May.
        if (const auto next = following(); sameMonth(next, *day))
            return dateOf(next);
        return dateOf(preceding());
    case ModifiedPreceding:
        // The mirror case: Sunday 2025-06-01 would roll back to Friday 30 May, so it goes on to
        // Monday 2 June.
        if (const auto previous = preceding(); sameMonth(previous, *day))
            return dateOf(previous);
        return dateOf(following());
    case Unadjusted:
        // Returned even when closed; a date outside the window has already given an invalid one
        // above.
        return date;
    }
    return {};
}

QDate BusinessCalendar::advance(QDate date, int n) const
{
    const auto day = dayNumberOf(date);
    if (!day)
        return {};
    if (n == 0)
        return adjust(date, Following);
    const int step = n > 0 ? 1 : -1;
    // Starting one step away keeps the date itself out of the count: one day on from a Friday
    // starts at Saturday and gives Monday if that is open. Widening n before negating it lets even
    // the smallest int change sign without overflow.
    return dateOf(nthBusinessDay(*d, *day + step, n > 0 ? qint64(n) : -qint64(n), step));
}

int BusinessCalendar::businessDaysBetween(QDate from, QDate to, bool includeFirst, bool includeLast) const
{
    const auto first = dayNumberOf(from);
    const auto last = dayNumberOf(to);
    if (!first || !last)
        return 0;
    // The flags are not swapped with the dates, so here includeFirst governs the earlier date,
    // which is to.
    if (*first > *last)
        return -businessDaysBetween(to, from, includeFirst, includeLast);
    // Handled apart because leaving out an end below would put the start of the range after its
    // end.
    if (*first == *last)
        return includeFirst && includeLast && d->isBusinessDay(*first);
    // Each flag that is off moves its end inward by one day. From Monday 2025-06-02 to Friday 6
    // June the default calendar gives 4 with the default flags and 5 with both set.
    return countBusinessDays(*d, *first + !includeFirst, *last - !includeLast);
}

QDate BusinessCalendar::firstBusinessDayOfMonth(QDate date) const
{
    const auto day = dayNumberOf(date);
    if (!day)
        return {};
    // Day 20 of a month less 20 plus 1 is its day 1. The search may run on into a later month,
    // which sameMonth then turns into an invalid date.
    const auto first = nthBusinessDay(*d, *day - static_cast<int>(civil::fromDayNumber(*day).day) + 1, 1, 1);
    return sameMonth(first, *day) ? dateOf(first) : QDate();
}

QDate BusinessCalendar::lastBusinessDayOfMonth(QDate date) const
{
    const auto day = dayNumberOf(date);
    if (!day)
        return {};
    const auto [year, month, dayOfMonth] = civil::fromDayNumber(*day);
    // For 2024-02-15 this is the day less 15 plus 29, so 29 February.
    const int lastOfMonth = *day - static_cast<int>(dayOfMonth) + static_cast<int>(civil::lastDayOfMonth(year, month));
    const auto last = nthBusinessDay(*d, lastOfMonth, 1, -1);
    return sameMonth(last, *day) ? dateOf(last) : QDate();
}

bool BusinessCalendar::operator==(const BusinessCalendar &other) const
{
    const BusinessCalendarData &x = *d;
    const BusinessCalendarData &y = *other.d;
    // The yearly ranges compare in the order they were added, so the same ranges added in another
    // order make two calendars unequal. The open weekday tables follow from the bits and need no
    // comparison.
    return x.closedWeekdays() == y.closedWeekdays() && x.nationalHolidaysClosed == y.nationalHolidaysClosed
        && x.closedDays == y.closedDays && x.closedSpans == y.closedSpans && x.yearlyClosedDays == y.yearlyClosedDays
        && x.workingDays == y.workingDays;
}

} // namespace kz
