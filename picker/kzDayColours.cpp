/*
 * Works out a day's name and ink: the holiday lookup comes first, then a company calendar, where
 * there is one, may override its result; companyClosedDays is read only in that case.
 */
#include "kzDayColours_p.h"

#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/platform/kzColor.h>

namespace kz {

QColor SundayRed()
{
    return ToQColor(clRed);
}

QColor SaturdayBlue()
{
    return QColor(21, 102, 200);
}

BusinessCalendar CompanyClosedDaysOf(const BusinessCalendar &calendar)
{
    BusinessCalendar own = calendar;
    own.setClosedWeekdays({});
    own.setNationalHolidaysClosed(false);
    return own;
}

DayMark DayMarkOf(QDate date, const std::optional<BusinessCalendar> &calendar,
                  const BusinessCalendar &companyClosedDays, const QColor &closedDayColor)
{
    DayMark mark;
    if (!IsInDateWindow(date))
        return mark;
    QString name;
    const bool holiday = IsHoliday(double(DayNumberOf(date)), name);
    if (holiday)
        mark.name = name;
    if (!calendar) {
        if (holiday)
            mark.ink = SundayRed();
        return mark;
    }
    // Tested first, so a national holiday that is also the company's own closed day takes
    // closedDayColor, not red; a day closed only by its weekday gets no ink here.
    if (!companyClosedDays.isBusinessDay(date))
        mark.ink = closedDayColor;
    else if (holiday && !calendar->isBusinessDay(date))
        mark.ink = SundayRed();
    // Replaces a holiday name set above; an empty one leaves it.
    if (const QString closedName = calendar->closedDayName(date); !closedName.isEmpty())
        mark.name = closedName;
    return mark;
}

} // namespace kz
