#pragma once

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/platform/kzDayInk.h> // the inks of days, which the grids draw them in

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>

namespace kz {

// What a grid of days shows of a day besides its number: the name for its tool tip and for a
// screen reader, the ink of its number where it has one, and whether the company is closed.
struct DayMark
{
    QString name;
    std::optional<QColor> ink;
    bool closed = false;
};

// The marks of the days by the national holidays and a company's calendar, shared by every
// grid of days. Sundays and holidays red, Saturdays blue. With a company's calendar, its own
// closed days take the closed-day colour and a holiday the company works keeps no colour of
// its own; a closed day is named by the company's calendar, any other holiday by its own
// name. A year whose holidays cannot be computed marks no holiday.
class DayMarks
{
public:
    DayMarks() = default; // the national holidays alone
    DayMarks(const std::optional<BusinessCalendar> &calendar, const QColor &closedDayColor);

    DayMark Of(QDate date) const;

private:
    std::optional<BusinessCalendar> m_calendar;
    // The company's own closed days alone: its calendar with every weekday and holiday open.
    BusinessCalendar m_companyClosedDays;
    QColor m_closedDayColor;
};

} // namespace kz
