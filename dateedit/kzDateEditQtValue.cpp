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

// The day of TDateTime 0, on which a value without a date lies.
QDate dayZero()
{
    return ToQDateTime(0).date();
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
                               && dateTime.date().year() >= FirstYearWithoutGengo;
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
    setDateTime(time.isValid() ? QDateTime(now.isValid() ? now.date() : dayZero(), time) : QDateTime());
}

QVariant TkzDateEdit::value() const
{
    const QDateTime value = dateTime();
    if (!value.isValid())
        return {};
    if (!layoutHasTime(d->FEditStyle))
        return value.date();
    if (!layoutHasDate(d->FEditStyle))
        return value.time();
    return value;
}

// A QVariant converts a QDate and an ISO date or date-time text to a QDateTime, but a time
// only to a QTime.
void TkzDateEdit::setValue(const QVariant &value)
{
    QDateTime dateTime = value.toDateTime();
    if (const QTime time = value.toTime(); !dateTime.isValid() && time.isValid())
        dateTime = QDateTime(dayZero(), time);
    setDateTime(dateTime);
}

// Tells each of the three values that differs from the one last told; all are recorded
// first, so that a slot writing the control meets no stale record.
void TkzDateEdit::NotifyValue()
{
    const QDateTime value = shownDateTime(d->FDateTime);
    const QDate date = layoutHasDate(d->FEditStyle) ? value.date() : QDate();
    const QTime time = layoutHasTime(d->FEditStyle) ? value.time() : QTime();
    const bool dateTimeTold = value == d->NotifiedDateTime && value.isValid() == d->NotifiedDateTime.isValid();
    const bool dateTold = date == d->NotifiedDate;
    const bool timeTold = time == d->NotifiedTime;
    d->NotifiedDateTime = value;
    d->NotifiedDate = date;
    d->NotifiedTime = time;
    if (!dateTimeTold)
        emit dateTimeChanged(value);
    if (!dateTold)
        emit dateChanged(date);
    if (!timeTold)
        emit timeChanged(time);
}

} // namespace kz
