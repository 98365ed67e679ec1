#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QScopedValueRollback>

namespace kz {

namespace {

// The empty value and everything before BaseDate name no date the control shows.
QDateTime shownDateTime(TDateTime value)
{
    return value < kz::BaseDate ? QDateTime() : ToQDateTime(value);
}

} // namespace

QDateTime TkzDateEdit::dateTime() const
{
    if (!HasChildren())
        return shownDateTime(d->FDateTime);
    const TkzCheckOutcome outcome = EvaluateFields();
    return outcome.kind == TkzCheckOutcome::Value ? ToQDateTime(outcome.value) : QDateTime();
}

QDate TkzDateEdit::date() const
{
    return layoutHasDate(d->FEditStyle) ? dateTime().date() : QDate();
}

QTime TkzDateEdit::time() const
{
    return layoutHasTime(d->FEditStyle) ? dateTime().time() : QTime();
}

TkzDateEditErrors TkzDateEdit::validate() const
{
    if (!HasChildren())
        return {};
    const TkzCheckOutcome outcome = EvaluateFields();
    return outcome.kind == TkzCheckOutcome::Error ? outcome.errors : TkzDateEditErrors();
}

void TkzDateEdit::setDateTime(const QDateTime &dateTime)
{
    if (!dateTime.date().isValid() || !dateTime.time().isValid()) {
        SetEditEmpty();
        return;
    }
    // With Gengo the fields cannot show the years from 2088 on: what was written could not be
    // read back.
    const bool beyondTheEras = d->FGengo && layoutHasDate(d->FEditStyle)
                               && dateTime.date().year() >= firstYearWithoutGengo;
    if (dateTime.date() < ToQDateTime(kz::BaseDate).date() || dateTime.date().year() > 9999 || beyondTheEras) {
        d->FErrorKinds = derSetDateTimeError;
        return;
    }
    // Unlike SetDateTime in a layout with a date, midnight shows as 0:00:00: what was written
    // is what reads back.
    const QScopedValueRollback<bool> midnight(d->ShowMidnight, true);
    SetDateTime(FromQDateTime(dateTime));
}

void TkzDateEdit::setDate(const QDate &date)
{
    const QDateTime now = shownDateTime(d->FDateTime);
    setDateTime(date.isValid() ? QDateTime(date, now.isValid() ? now.time() : QTime(0, 0)) : QDateTime());
}

void TkzDateEdit::setTime(const QTime &time)
{
    const QDateTime now = shownDateTime(d->FDateTime);
    setDateTime(time.isValid() ? QDateTime(now.isValid() ? now.date() : QDate(1899, 12, 30), time) : QDateTime());
}

void TkzDateEdit::NotifyValue()
{
    const QDateTime value = shownDateTime(d->FDateTime);
    if (value == d->NotifiedDateTime && value.isValid() == d->NotifiedDateTime.isValid())
        return;
    d->NotifiedDateTime = value;
    emit dateTimeChanged(value);
}

} // namespace kz
