/*
 * Keeps the settings in the picker's private state, which outlives any one pop-up. A setter stores
 * its value first and then hands it to the pop-up if there is one, hidden or shown; CreatePopup
 * gives a new pop-up the same fields. Both paths are needed: CreatePopup returns early while a
 * fitting pop-up exists, so a setting passed only there would stay stale in it. The business
 * calendar and AllowClosedDays also decide, through ClosedDayName, which typed days the input
 * check refuses.
 */
#include "kzDateEditPicker.h"

#include "kzDateEditPicker_p.h"
#include "kzDateEditPopup_p.h"
#include "kzDateEditSettingChecks_p.h"

#include <kzDateEdit/platform/kzColor.h>

namespace kz {

// The picker's own properties: what it keeps for its pop-up and passes on to an open one.

QString TkzDateEditPicker::FormatMonthStr() const { return d->FFormatMonthStr; }
void TkzDateEditPicker::SetFormatMonthStr(const QString &Value)
{
    d->FFormatMonthStr = Value;
    if (d->FPopup)
        d->FPopup->SetMonthFormat(Value);
}
void TkzDateEditPicker::setFormatMonthStr(const QString &Value) { SetFormatMonthStr(Value); }
int TkzDateEditPicker::StartOfWeek() const { return d->FStartOfWeek; }
void TkzDateEditPicker::SetStartOfWeek(int Value)
{
    if (!TakesWeekday("kz::TkzDateEditPicker::SetStartOfWeek", Value, d->FStartOfWeek))
        return;
    d->FStartOfWeek = Value;
    if (d->FPopup)
        d->FPopup->SetStartOfWeek(Value);
}
void TkzDateEditPicker::setStartOfWeek(int Value) { SetStartOfWeek(Value); }
TColor TkzDateEditPicker::ClosedDayColor() const { return d->FClosedDayColor; }
void TkzDateEditPicker::SetClosedDayColor(TColor Value)
{
    if (Value == d->FClosedDayColor)
        return;
    d->FClosedDayColor = Value;
    // closedDayColor() converts the field just stored, so the assignment has to come first.
    if (d->FPopup)
        d->FPopup->SetClosedDayColor(closedDayColor());
}
int TkzDateEditPicker::fiscalYearStartMonth() const { return d->FFiscalYearStartMonth; }
void TkzDateEditPicker::setFiscalYearStartMonth(int month)
{
    if (!TakesMonth("kz::TkzDateEditPicker::setFiscalYearStartMonth", month, d->FFiscalYearStartMonth))
        return;
    d->FFiscalYearStartMonth = month;
    if (d->FPopup)
        d->FPopup->SetFiscalYearStartMonth(month);
}
QColor TkzDateEditPicker::closedDayColor() const { return ToQColor(ClosedDayColor()); }
void TkzDateEditPicker::setClosedDayColor(const QColor &Value) { SetClosedDayColor(FromQColor(Value)); }

void TkzDateEditPicker::setBusinessCalendar(const BusinessCalendar &calendar)
{
    d->FBusinessCalendar = calendar;
    if (d->FPopup)
        d->FPopup->SetBusinessCalendar(d->FBusinessCalendar);
}

void TkzDateEditPicker::clearBusinessCalendar()
{
    d->FBusinessCalendar.reset();
    if (d->FPopup)
        d->FPopup->SetBusinessCalendar(d->FBusinessCalendar);
}

std::optional<BusinessCalendar> TkzDateEditPicker::businessCalendar() const { return d->FBusinessCalendar; }

bool TkzDateEditPicker::AllowClosedDays() const { return d->FAllowClosedDays; }

// A name refuses the day, nullopt lets it pass. With closed days disallowed and 2 January closed
// by the calendar, typing that day yields its name, but the same day yields nullopt while
// DropDownCalendar reads the value with FOpening set. The calendar is tested for presence before
// it is asked about the day.
std::optional<QString> TkzDateEditPicker::ClosedDayName(QDate Date) const
{
    if (d->FOpening || d->FAllowClosedDays || !d->FBusinessCalendar || d->FBusinessCalendar->isBusinessDay(Date))
        return std::nullopt;
    return d->FBusinessCalendar->closedDayName(Date);
}

void TkzDateEditPicker::SetAllowClosedDays(bool Value)
{
    d->FAllowClosedDays = Value;
    if (d->FPopup)
        d->FPopup->SetAllowClosedDays(Value);
}
void TkzDateEditPicker::setAllowClosedDays(bool Value) { SetAllowClosedDays(Value); }

QMap<QDate, QTextCharFormat> TkzDateEditPicker::dateTextFormat() const { return d->FDateTextFormats; }
// A day without an entry gives a default-constructed format.
QTextCharFormat TkzDateEditPicker::dateTextFormat(QDate date) const { return d->FDateTextFormats.value(date); }

// Setting a day again replaces its format. An empty format is stored as an entry too, so it does
// not take the day out of the map.
void TkzDateEditPicker::setDateTextFormat(const QDate &date, const QTextCharFormat &format)
{
    if (date.isNull())
        d->FDateTextFormats.clear();
    else
        d->FDateTextFormats.insert(date, format);
    if (d->FPopup)
        d->FPopup->SetDateTextFormats(d->FDateTextFormats);
}

void TkzDateEditPicker::clearDateTextFormats() { setDateTextFormat(QDate(), {}); }

} // namespace kz
