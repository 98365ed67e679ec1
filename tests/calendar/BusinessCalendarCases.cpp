// Prints the business calendar's answers for a table of cases, with the weekmask and the
// list of closed days that numpy's busday functions need to give theirs:
// business_calendar_against_numpy.py compares them. The closed days come from IsHoliday and
// from this file's own list of company days, not from the calendar under test.
#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>

#include <QList>

#include <cstdio>
#include <random>

using namespace kz;

namespace {

// Both ends belong to the range, and no year is stored. A last day earlier in the year than the
// first means that the range runs over New Year.
struct YearlyRange
{
    int firstMonth, firstDay, lastMonth, lastDay;
};

struct Company
{
    // Printed as one field of a space-separated line, so it must not contain spaces.
    const char *name;
    QList<Qt::DayOfWeek> closedWeekdays;
    bool nationalHolidaysClosed;
    QList<YearlyRange> yearlyClosedDays;
    QList<QDate> closedDays;
    QList<QDate> workingDays; // on open weekdays only: numpy has no working days
};

// Month and day become one comparable number. For 29 December to 3 January the ends are 1229 and
// 103; since 103 is smaller, a date matches on either side, as 2 January (102) does.
bool inYearlyRange(const YearlyRange &range, QDate date)
{
    const int key = 100 * date.month() + date.day();
    const int first = 100 * range.firstMonth + range.firstDay;
    const int last = 100 * range.lastMonth + range.lastDay;
    return last < first ? key >= first || key <= last : key >= first && key <= last;
}

// Working days are tested first because they override the other lists: 13 August 1990 lies in the
// first company's August closure and still counts as open. Closed weekdays are left out here,
// since the weekmask carries them.
bool isClosedBeyondWeekday(const Company &company, QDate date)
{
    if (company.workingDays.contains(date))
        return false;
    QString name;
    // The subtraction turns a Julian day into a day count with 30 December 1899 as 0; 1 January
    // 1900 gives 2.
    if (company.nationalHolidaysClosed && IsHoliday(double(date.toJulianDay() - 2'415'019), name))
        return true;
    if (company.closedDays.contains(date))
        return true;
    for (const YearlyRange &range : company.yearlyClosedDays) {
        if (inYearlyRange(range, date))
            return true;
    }
    return false;
}

BusinessCalendar calendarOf(const Company &company)
{
    BusinessCalendar calendar;
    calendar.setClosedWeekdays(company.closedWeekdays);
    calendar.setNationalHolidaysClosed(company.nationalHolidaysClosed);
    for (const YearlyRange &r : company.yearlyClosedDays)
        calendar.addYearlyClosedDays(r.firstMonth, r.firstDay, r.lastMonth, r.lastDay, QStringLiteral("休業"));
    for (const QDate &date : company.closedDays)
        calendar.addClosedDay(date, QStringLiteral("休業"));
    for (const QDate &date : company.workingDays)
        calendar.addWorkingDay(date);
    return calendar;
}

// An invalid date would format as an empty string and leave its output line one field short, hence
// the explicit word.
QByteArray text(QDate date)
{
    return date.isValid() ? date.toString(Qt::ISODate).toLatin1() : QByteArray("invalid");
}

// The cases of one span: the edges of the calendar's range where the span has them, then
// random days, offsets and spans that stay 400 days clear of the span's ends, since beyond
// them numpy knows no closed days.
void printBlock(const Company &company, QDate first, QDate last)
{
    const BusinessCalendar calendar = calendarOf(company);
    // One digit per weekday, Monday first as numpy reads it, 1 meaning open: closing Saturday and
    // Sunday gives 1111100.
    QByteArray weekmask;
    for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday)
        weekmask += company.closedWeekdays.contains(Qt::DayOfWeek(weekday)) ? '0' : '1';
    std::printf("block %s %s %s %s\nholidays", company.name, weekmask.constData(), text(first).constData(),
                text(last).constData());
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        if (isClosedBeyondWeekday(company, date))
            std::printf(" %s", text(date).constData());
    }
    std::printf("\n");

    // The fixed seed repeats the same cases on every run. Plain remainders are used because the
    // standard fixes this generator's sequence but not that of its distributions.
    std::mt19937 random(20240503);
    // Must stay positive, being the divisor in someDay. The six-year spans have 2190 days from
    // first to last, which leaves 1390 possible offsets, 400 to 1789.
    const qint64 inner = first.daysTo(last) - 800;
    const auto someDay = [&] { return first.addDays(400 + qint64(random() % quint64(inner))); };
    const auto printDay = [&](QDate date) {
        std::printf("isbusday %s %d\n", text(date).constData(), int(calendar.isBusinessDay(date)));
        for (const auto roll : {BusinessCalendar::Following, BusinessCalendar::Preceding,
                                BusinessCalendar::ModifiedFollowing, BusinessCalendar::ModifiedPreceding}) {
            std::printf("adjust %s %d %s\n", text(date).constData(), int(roll),
                        text(calendar.adjust(date, roll)).constData());
        }
        std::printf("first %s %s\n", text(date).constData(), text(calendar.firstBusinessDayOfMonth(date)).constData());
        std::printf("last %s %s\n", text(date).constData(), text(calendar.lastBusinessDayOfMonth(date)).constData());
    };
    const auto printAdvance = [&](QDate date, int n) {
        std::printf("advance %s %d %s\n", text(date).constData(), n, text(calendar.advance(date, n)).constData());
    };
    // All four ways of counting the end days are printed for each pair.
    const auto printBetween = [&](QDate from, QDate to) {
        for (const bool includeFirst : {false, true}) {
            for (const bool includeLast : {false, true}) {
                std::printf("between %s %s %d %d %d\n", text(from).constData(), text(to).constData(), int(includeFirst),
                            int(includeLast), calendar.businessDaysBetween(from, to, includeFirst, includeLast));
            }
        }
    };

    // Only the outermost spans print these days. The step always exceeds the days left before the
    // edge: at i = 3 it goes 4 business days back from a day with 3 before it, so it runs out of
    // the range.
    for (int i = 0; i < 14; ++i) {
        if (first == QDate(1873, 1, 1)) {
            printDay(first.addDays(i));
            printAdvance(first.addDays(i), -1 - i);
        }
        if (last == QDate(9999, 12, 31)) {
            printDay(last.addDays(-i));
            printAdvance(last.addDays(-i), 1 + i);
        }
    }
    printBetween(first, last);
    printBetween(last, first);
    for (int i = 0; i < 400; ++i) {
        const QDate date = someDay();
        printDay(date);
        // Gives -300 to 300. The conversion to int comes before the subtraction, which in unsigned
        // arithmetic would wrap around.
        const int n = int(random() % 601) - 300;
        printAdvance(date, n);
        // The remainder keeps the sign of n, so this adds short steps of -5 to 5, zero among them.
        printAdvance(date, n % 6);
        // At most 400 days either way, which still lands inside the span.
        const QDate other = date.addDays(qint64(random() % 801) - 400);
        printBetween(date, other);
        // With equal ends, only the two include flags can tell the answers apart.
        printBetween(date, date);
    }
}

} // namespace

// The two companies differ in closed weekdays and in whether national holidays close them, and
// each has a yearly range of a single day.
int main()
{
    const QList<Company> companies = {
        {"weekdays", {Qt::Saturday, Qt::Sunday}, true, {{12, 29, 1, 3}, {8, 13, 8, 16}, {2, 29, 2, 29}},
         {QDate(2024, 10, 11), QDate(1999, 12, 27)}, {QDate(2024, 11, 4), QDate(1990, 8, 13)}},
        {"sundays-wednesdays", {Qt::Wednesday, Qt::Sunday}, false, {{3, 30, 4, 2}, {6, 3, 6, 3}},
         {QDate(2030, 7, 5)}, {QDate(2020, 3, 30)}},
    };
    for (const Company &company : companies) {
        printBlock(company, QDate(1873, 1, 1), QDate(1878, 12, 31));
        printBlock(company, QDate(1946, 1, 1), QDate(2060, 12, 31));
        printBlock(company, QDate(9994, 1, 1), QDate(9999, 12, 31));
    }
}
