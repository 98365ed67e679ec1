#include "kzDateEditDayMarks_p.h"

#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/platform/kzColor.h>

namespace kz {

namespace {

constexpr TColor saturdayBlue = 0xC86615; // red 21, green 102, blue 200
// The contrast that red and blue day numbers keep with their background: 3:1, and a tenth
// more, since the thin strokes of small text draw few pixels in the full colour.
constexpr double dayInkContrast = 3.3;

} // namespace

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
    if (!IsInDateWindow(date))
        return mark;
    mark.ink = WeekdayInk(date.dayOfWeek() % 7);
    bool holiday = false;
    try {
        QString name;
        holiday = IsHoliday(static_cast<TDateTime>(DayNumberOf(date)), name);
        if (holiday)
            mark.name = name;
    } catch (const EConvertError &) {
    }
    if (!m_calendar) {
        if (holiday)
            mark.ink = ToQColor(clRed);
        return mark;
    }
    mark.closed = !m_calendar->isBusinessDay(date);
    if (!m_companyClosedDays.isBusinessDay(date))
        mark.ink = m_closedDayColor;
    else if (holiday && mark.closed)
        mark.ink = ToQColor(clRed);
    if (const QString name = m_calendar->closedDayName(date); !name.isEmpty())
        mark.name = name;
    return mark;
}

std::optional<QColor> WeekdayInk(int dayOfWeek)
{
    if (dayOfWeek == 0)
        return ToQColor(clRed);
    if (dayOfWeek == 6)
        return ToQColor(saturdayBlue);
    return std::nullopt;
}

QColor ReadableDayInk(const QColor &background, const QColor &ink)
{
    return ReadableInk(background, ink, dayInkContrast);
}

} // namespace kz
