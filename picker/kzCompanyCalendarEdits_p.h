#pragma once

#include <kzDateEdit/calendar/kzBusinessCalendar.h>

#include <QDate>
#include <QString>

#include <utility>

namespace kz {

// The edits a company calendar's view makes. Each leaves the calendar holding no more than it
// needs: a day set back to what its weekday and the holidays make it holds no entry of its own.

// Sets the days from one date to the other (in either order) closed or working.
void setDaysClosed(BusinessCalendar &calendar, QDate from, QDate to, bool closed);

// Closes a weekday (0 = Sunday ... 6 = Saturday) that is open, opens one that is closed.
void toggleWeekday(BusinessCalendar &calendar, int column);

// The closed days in a row around a closed date, from the first to the last.
std::pair<QDate, QDate> closedRunAround(const BusinessCalendar &calendar, QDate date);

// The company's own closed days and spans that lie within first ... last are taken away; the
// days then closed only by their weekday or a holiday stay closed.
void clearCompanyDays(BusinessCalendar &calendar, QDate first, QDate last);

// The days first ... last as one closed span with a name (one closed day for a single day).
void nameClosedDays(BusinessCalendar &calendar, QDate first, QDate last, const QString &name);

// The days first ... last as a yearly closed range with a name, closed in every year.
void makeYearlyClosedDays(BusinessCalendar &calendar, QDate first, QDate last, const QString &name);

} // namespace kz
