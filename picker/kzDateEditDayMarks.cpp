/*
 * Works out a day's name, ink and closed state from the national holidays and an optional company
 * calendar. The constructor derives a second calendar from the company's, and each lookup asks
 * both to tell why a day is closed.
 */
#include "kzDateEditDayMarks_p.h"

#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzException.h>

namespace kz {

DayMarks::DayMarks(const std::optional<BusinessCalendar> &calendar, const QColor &closedDayColor)
    : m_calendar(calendar)
    , m_companyClosedDays(calendar.value_or(BusinessCalendar()))
    , m_closedDayColor(closedDayColor)
{
    m_companyClosedDays.setClosedWeekdays({});
    m_companyClosedDays.setNationalHolidaysClosed(false);
}

DayMark DayMarks::Of(QDate date) const
{
    DayMark mark;
    // Outside the date window the mark stays blank: no name, no ink, not closed.
    if (!IsInDateWindow(date))
        return mark;
    bool holiday = false;
    try {
        QString name;
        holiday = IsHoliday(static_cast<TDateTime>(DayNumberOf(date)), name);
        if (holiday)
            mark.name = name;
    } catch (const EConvertError &) {
    }
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves Saturday at 6.
    const int dayOfWeek = date.dayOfWeek() % 7;
    if (!m_calendar) {
        mark.ink = DayInk(dayOfWeek, holiday);
        return mark;
    }
    mark.closed = !m_calendar->isBusinessDay(date);
    // A holiday the company works keeps no colour of its own.
    mark.ink = m_companyClosedDays.isBusinessDay(date) ? DayInk(dayOfWeek, holiday && mark.closed) : m_closedDayColor;
    if (const QString name = m_calendar->closedDayName(date); !name.isEmpty())
        mark.name = name;
    return mark;
}

} // namespace kz
