// Prints the fiscal years and the closing, period and payment dates of every day of
// 2019 ... 2027 for a table of start months and terms, with the national holidays that
// accounting_against_python.py needs to compute its own: it compares them.
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFiscalYear.h>
#include <kzDateEdit/calendar/kzPaymentTerms.h>

#include <cstdio>

using namespace kz;

namespace {

// Both ends are included, and the leap days of 2020 and 2024 lie between them.
const QDate firstDay(2019, 1, 1);
const QDate lastDay(2027, 12, 31);

// An invalid date prints as one word, so a line keeps its number of fields. The returned array is
// a temporary that lives until the end of the calling printf statement, which is why constData()
// can be passed on directly there.
QByteArray text(QDate date)
{
    return date.isValid() ? date.toString(Qt::ISODate).toLatin1() : QByteArray("invalid");
}

void printHolidays()
{
    // The holidays run from 2018-12-01 to 2029-12-31, beyond the days the other functions go
    // through, because payment dates can fall after the last of those days.
    for (QDate date = firstDay.addMonths(-1); date <= lastDay.addYears(2); date = date.addDays(1)) {
        QString name;
        // The subtraction turns a Julian day into a count of days from 1899-12-30: 2019-01-01 is
        // Julian day 2458485 and becomes 43466.
        if (IsHoliday(double(date.toJulianDay() - 2'415'019), name))
            std::printf("holiday %s\n", text(date).constData());
    }
}

void printFiscalYears()
{
    for (const int startMonth : {1, 4, 10}) {
        const FiscalYear fiscal(startMonth);
        for (QDate date = firstDay; date <= lastDay; date = date.addDays(1)) {
            // The year and quarter found here are passed back to get their first and last days, so
            // one line shows both directions of the calculation for the same date.
            const int year = fiscal.yearOf(date);
            const int quarter = fiscal.quarterOf(date);
            std::printf("fiscal %d %s %d %d %d %s %s %s %s %s\n", startMonth, text(date).constData(), year, quarter,
                        fiscal.halfOf(date), text(fiscal.firstDay(year)).constData(),
                        text(fiscal.lastDay(year)).constData(), text(fiscal.firstDayOfQuarter(year, quarter)).constData(),
                        text(fiscal.lastDayOfQuarter(year, quarter)).constData(),
                        fiscal.name(year, EraList(), true).toUtf8().constData());
        }
    }
}

void printTerms(const BusinessCalendar &calendar)
{
    for (const int closingDay : {10, 20, 25, 29, 30, EndOfMonth}) {
        for (const int paymentMonths : {0, 1, 2}) {
            for (const int paymentDay : {10, EndOfMonth}) {
                for (const Roll roll : {Roll::None, Roll::Previous, Roll::Following}) {
                    const PaymentTerms terms{closingDay, paymentMonths, paymentDay, roll};
                    // Combinations that isValid() refuses print no line at all.
                    if (!terms.isValid())
                        continue;
                    for (QDate date = firstDay; date <= lastDay; date = date.addDays(1)) {
                        const PaymentTerms::Period period = terms.periodOf(date);
                        // The roll is printed as the number of its enumerator, so reordering Roll
                        // changes the output.
                        std::printf("terms %d %d %d %d %s %s %s %s %s\n", closingDay, paymentMonths, paymentDay,
                                    int(roll), text(date).constData(), text(terms.closingDateOf(date)).constData(),
                                    text(period.first).constData(), text(period.last).constData(),
                                    text(terms.paymentDateOf(date, calendar)).constData());
                    }
                }
            }
        }
    }
}

} // namespace

int main()
{
    UseJapaneseEras();
    BusinessCalendar calendar;
    // No output line carries this closure, so the comparing program has to know the range itself.
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    printHolidays();
    printFiscalYears();
    printTerms(calendar);
    return 0;
}
