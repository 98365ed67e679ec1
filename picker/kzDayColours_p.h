#pragma once

#include <kzDateEdit/calendar/kzBusinessCalendar.h>

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>

namespace kz {

// How the day views colour and name days: the pop-up's grid and the company calendar.

// Red for Sunday and national holidays; blue for Saturday.
QColor SundayRed();
QColor SaturdayBlue();

// The contrast that red and blue day numbers keep with their background: 3:1, and a tenth
// more, since the thin strokes of small text draw few pixels in the full colour.
inline constexpr double DayInkContrast = 3.3;

// What a view tells of a day besides its weekday: the name for its tool tip and for a screen
// reader, and the ink of its number, where it has one of its own.
struct DayMark
{
    QString name;
    std::optional<QColor> ink;
};

// The company's own closed days alone: its calendar with every weekday and holiday open.
BusinessCalendar CompanyClosedDaysOf(const BusinessCalendar &calendar);

// Without a company's calendar, a holiday is red and named. With one (and its own closed
// days from CompanyClosedDaysOf), a company's closed day takes the closed-day colour and a
// holiday the company works keeps no colour of its own; a closed day is named by the
// company's calendar, any other holiday by its own name. A date outside the date window has
// no mark.
DayMark DayMarkOf(QDate date, const std::optional<BusinessCalendar> &calendar,
                  const BusinessCalendar &companyClosedDays, const QColor &closedDayColor);

} // namespace kz
