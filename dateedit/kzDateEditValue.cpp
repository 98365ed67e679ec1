#include "kzDateEdit.h"

#include "kzDateEditMessages_p.h"
#include "kzDateEditNumericInput_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QScopedValueRollback>

namespace kz {

TDateTime TkzDateEdit::DateTime()
{
    if (d->FComponentState & (csDesigning | csReading))
        return 0;
    if (!d->HasFields())
        return d->FDateTime;
    // A slot of the signals of a committed value may delete the control.
    const QPointer<TkzDateEdit> alive(this);
    return d->CheckDateTime() || !alive ? 0 : d->FDateTime;
}

TDateTime TkzDateEdit::Date()
{
    return DateTime();
}

void TkzDateEdit::SetDate(TDateTime Value)
{
    SetDateTime(Value);
}

void TkzDateEdit::SetDateTime(TDateTime Value)
{
    if (d->FComponentState.testFlag(csReading))
        return;
    d->FErrorKinds = {};
    if (Value == d->FDateTime)
        return;
    if (!d->HasFields()) {
        d->FDateTime = Value;
        d->NotifyValue();
        return;
    }
    try {
        // A value that names no day from 0001-01-01 to the window's last day cannot be stored.
        quint16 y, m, dd;
        DecodeDate(Value, y, m, dd);
        // A date the control shows must lie in the range; one before the window is kept, unshown.
        if ((*d)[fiYear].IsShown() && Value >= kz::BaseDate && !d->InDateRange(Value))
            throw EConvertError(QStringLiteral("Date outside MinDate ... MaxDate"));
        // The part of the value the layout shows.
        TDateTime stored = Value;
        if (!(*d)[fiHour].IsShown())
            stored = static_cast<TDateTime>(Trunc(Value));
        else if (!(*d)[fiYear].IsShown())
            stored = Frac(Value);
        d->FDateTime = stored;
        const QPointer<TkzDateEdit> alive(this);
        d->DisplayDateTime(); // OnChange of a field may delete the control
        if (alive)
            d->NotifyValue();
    } catch (const EConvertError &) {
        d->FErrorKinds = derSetDateTimeError;
        d->InputError(messages::invalidValueWritten(), nullptr);
    }
}

bool TkzDateEditPrivate::NoPartToRead()
{
    return HasFields() && CheckDateTime();
}

QString TkzDateEdit::GengoStr() { return d->NoPartToRead() ? QString() : d->Shown.texts[fiGengo]; }
QString TkzDateEdit::GengoYearStr() { return d->NoPartToRead() ? QString() : d->Shown.eraYearText; }
QString TkzDateEdit::YearStr() { return d->NoPartToRead() ? QString() : d->Shown.texts[fiYear]; }
QString TkzDateEdit::MonthStr() { return d->NoPartToRead() ? QString() : d->Shown.texts[fiMonth]; }
QString TkzDateEdit::DayStr() { return d->NoPartToRead() ? QString() : d->Shown.texts[fiDay]; }
QString TkzDateEdit::AmpmStr() { return d->NoPartToRead() ? QString() : d->Shown.texts[fiAmpm]; }
QString TkzDateEdit::HourStr() { return d->NoPartToRead() ? QString() : d->Shown.texts[fiHour]; }
QString TkzDateEdit::MinuteStr() { return d->NoPartToRead() ? QString() : d->Shown.texts[fiMinute]; }
QString TkzDateEdit::SecondStr() { return d->NoPartToRead() ? QString() : d->Shown.texts[fiSecond]; }
int TkzDateEdit::GengoYear() { return d->NoPartToRead() ? 0 : d->Shown.eraYear; }
int TkzDateEdit::Year() { return d->NoPartToRead() ? 0 : d->Shown.numbers[fiYear]; }
int TkzDateEdit::Month() { return d->NoPartToRead() ? 0 : d->Shown.numbers[fiMonth]; }
int TkzDateEdit::Day() { return d->NoPartToRead() ? 0 : d->Shown.numbers[fiDay]; }
int TkzDateEdit::Hour() { return d->NoPartToRead() ? 0 : d->Shown.numbers[fiHour]; }
int TkzDateEdit::Minute() { return d->NoPartToRead() ? 0 : d->Shown.numbers[fiMinute]; }
int TkzDateEdit::Second() { return d->NoPartToRead() ? 0 : d->Shown.numbers[fiSecond]; }

bool TkzDateEdit::Gannen() const
{
    return d->FGannen;
}

// Only the year field changes: 1 and 元 read the same, so what else was typed stays.
void TkzDateEdit::SetGannen(bool Value)
{
    if (d->FGannen == Value)
        return;
    d->FGannen = Value;
    TkzDateEditField &gengo = (*d)[fiGengo], &year = (*d)[fiYear];
    if (!d->HasFields() || d->FComponentState.testFlag(csReading) || !gengo.IsShown() || gengo.ItemIndex() < 1)
        return;
    if (Value && StrToIntDef(Trim(year.Text()), 0) == 1)
        year.SetText(QString(gannen));
    else if (!Value && Trim(year.Text()) == gannen)
        year.SetText(QStringLiteral("1"));
}

void TkzDateEdit::SetGengo(bool Value)
{
    if (d->FGengo == Value)
        return;
    d->FGengo = d->FEditGengo && Value;
    if (d->HasFields() && !(d->FComponentState & (csReading | csDesigning)))
        d->CheckDateTime();
}

// --- The Qt interface, and the notification that both interfaces share.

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
    if (!d->HasFields())
        return shownDateTime(d->FDateTime);
    const TkzFieldReading reading = d->ReadFields();
    return reading.kind == TkzFieldReading::Value ? ToQDateTime(reading.value) : QDateTime();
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
    if (!d->HasFields())
        return {};
    const TkzFieldReading reading = d->ReadFields();
    return reading.kind == TkzFieldReading::Error ? reading.errors : TkzDateEditErrors();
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
    const bool outOfRange = layoutHasDate(d->FEditStyle) && !d->InDateRange(FromQDateTime(dateTime));
    if (!IsInDateWindow(dateTime.date()) || beyondTheEras
        || outOfRange) {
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
// first, so that a slot writing the control meets no stale record. A slot that deletes the
// control ends the telling.
void TkzDateEditPrivate::NotifyValue()
{
    const QDateTime value = shownDateTime(FDateTime);
    const QDate date = layoutHasDate(FEditStyle) ? value.date() : QDate();
    const QTime time = layoutHasTime(FEditStyle) ? value.time() : QTime();
    const bool dateTimeTold = value == NotifiedDateTime && value.isValid() == NotifiedDateTime.isValid();
    const bool dateTold = date == NotifiedDate;
    const bool timeTold = time == NotifiedTime;
    NotifiedDateTime = value;
    NotifiedDate = date;
    NotifiedTime = time;
    const QPointer<TkzDateEdit> alive(q);
    if (!dateTimeTold)
        emit q->dateTimeChanged(value);
    if (!dateTold && alive)
        emit q->dateChanged(date);
    if (!timeTold && alive)
        emit q->timeChanged(time);
}

} // namespace kz
