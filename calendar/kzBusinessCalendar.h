#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QDate>
#include <QList>
#include <QMap>
#include <QSharedDataPointer>
#include <QString>

namespace kz {

class BusinessCalendarData;

// A company's calendar: which days it is closed, and the business-day dates counted on
// them. A value type: copies are independent.
//
// Every function of this class may be called from any thread, and the const ones from
// several threads at once on the same object.
//
// A day is closed when its weekday is closed, when it is a holiday by IsHoliday (while
// national holidays are closed), when it is a closed day of the company or lies in one of
// its closed spans or yearly closed ranges; a working day is open whatever else would close
// it.
//
// Every function answers for the dates 1873-01-01 ... 9999-12-31. An invalid date or one
// outside gives an invalid QDate, false, an empty name or 0, and so does a search that would
// run past either end of the range; nothing throws.
class KZCALENDAR_EXPORT BusinessCalendar
{
public:
    // How adjust moves a closed day to a business day. The modified rolls keep the month:
    // where the roll would leave it, they roll the other way.
    enum Roll { Following, Preceding, ModifiedFollowing, ModifiedPreceding, Unadjusted };

    // The days from first to last, both included, of one stretch of dates (お盆 of 2025).
    struct ClosedSpan
    {
        QDate first;
        QDate last;
        QString name;
        bool operator==(const ClosedSpan &other) const
        {
            return first == other.first && last == other.last && name == other.name;
        }
    };

    // The days from firstMonth/firstDay to lastMonth/lastDay of every year.
    struct YearlyClosedRange
    {
        int firstMonth = 0, firstDay = 0, lastMonth = 0, lastDay = 0;
        QString name;
        bool operator==(const YearlyClosedRange &other) const
        {
            return firstMonth == other.firstMonth && firstDay == other.firstDay && lastMonth == other.lastMonth
                && lastDay == other.lastDay && name == other.name;
        }
    };

    BusinessCalendar();
    BusinessCalendar(const BusinessCalendar &other);
    BusinessCalendar(BusinessCalendar &&other) noexcept;
    BusinessCalendar &operator=(const BusinessCalendar &other);
    BusinessCalendar &operator=(BusinessCalendar &&other) noexcept;
    ~BusinessCalendar();

    // Saturday and Sunday unless set; each once, in the order of the week.
    QList<Qt::DayOfWeek> closedWeekdays() const;
    void setClosedWeekdays(const QList<Qt::DayOfWeek> &days);

    // True unless set: the days IsHoliday names are closed.
    bool nationalHolidaysClosed() const;
    void setNationalHolidaysClosed(bool closed);

    // A day the company is closed, with its name (which replaces the name given before).
    void addClosedDay(QDate date, const QString &name);
    void removeClosedDay(QDate date);
    // The closed days with their names, in order of date.
    QMap<QDate, QString> closedDays() const;

    // The days from first to last closed, with a name for all of them; a span added again with
    // the same two dates takes the new name. A span whose last day comes before its first, or
    // with a day outside the dates answered for, adds nothing. Remove takes the span added with
    // the same two dates.
    void addClosedSpan(QDate first, QDate last, const QString &name);
    void removeClosedSpan(QDate first, QDate last);
    // In order of first day, then of last day.
    QList<ClosedSpan> closedSpans() const;

    // The days from firstMonth/firstDay to lastMonth/lastDay of every year; a range whose
    // last day comes before its first crosses the new year, so 12/29 ... 1/3 closes the last
    // three days of each year and the first three of the next. 29 February counts in leap
    // years only: elsewhere a range keeps its other days, and 2/29 alone closes nothing.
    // A month outside 1 ... 12 or a day that the month never has adds nothing. Remove takes
    // the ranges added with the same four numbers.
    void addYearlyClosedDays(int firstMonth, int firstDay, int lastMonth, int lastDay, const QString &name);
    void removeYearlyClosedDays(int firstMonth, int firstDay, int lastMonth, int lastDay);
    // In the order they were added.
    QList<YearlyClosedRange> yearlyClosedRanges() const;

    // A day the company works although it would be closed.
    void addWorkingDay(QDate date);
    void removeWorkingDay(QDate date);
    // In order of date.
    QList<QDate> workingDays() const;

    bool isBusinessDay(QDate date) const;

    // The name of a closed day: the company's (a closed day's before a span's, a span's before
    // a yearly range's), else the holiday's while national holidays are closed; a closed day,
    // span or range without a name leaves the name to the next. Empty for a business day and for a day closed only by its
    // weekday.
    QString closedDayName(QDate date) const;

    // The day itself when it is a business day, else the business day the roll gives.
    QDate adjust(QDate date, Roll roll = Following) const;

    // The n-th business day after the date, or before it for a negative n; the date itself
    // need not be a business day. 0 gives adjust(date, Following).
    QDate advance(QDate date, int n) const;

    // The business days from one date to the other, each end counted when it is a business
    // day and its flag is set. When to comes before from, the negative of
    // businessDaysBetween(to, from, includeFirst, includeLast), so that with the default
    // flags the counts of two spans that meet add up.
    int businessDaysBetween(QDate from, QDate to, bool includeFirst = true, bool includeLast = false) const;

    // The first and the last business day of the date's month; invalid for a month without one.
    QDate firstBusinessDayOfMonth(QDate date) const;
    QDate lastBusinessDayOfMonth(QDate date) const;

    // The same closed weekdays, holiday rule, days, spans, ranges and working days.
    bool operator==(const BusinessCalendar &other) const;
    bool operator!=(const BusinessCalendar &other) const { return !(*this == other); }

private:
    QSharedDataPointer<BusinessCalendarData> d;
};

} // namespace kz
