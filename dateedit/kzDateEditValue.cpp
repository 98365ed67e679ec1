#include "kzDateEdit.h"

#include "kzDateEditMessages_p.h"
#include "kzDateEditNumericInput_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QMetaMethod>
#include <QScopedValueRollback>

namespace kz {

TDateTime TkzDateEdit::DateTime()
{
    if (d->FComponentState & (csDesigning | csReading))
        return 0;
    if (!HasChildren())
        return d->FDateTime;
    // A slot of the signals of a committed value may delete the control.
    const QPointer<TkzDateEdit> alive(this);
    return CheckDateTime() || !alive ? 0 : d->FDateTime;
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
    if (!HasChildren()) {
        d->FDateTime = d->FDate = Value;
        NotifyValue();
        return;
    }
    try {
        // A value that names no day from 0001-01-01 to 9999-12-31 cannot be stored.
        quint16 y, m, dd;
        DecodeDate(Value, y, m, dd);
        // A date the control shows must lie in the range; one before 1873 is kept, unshown.
        if ((*d)[fiYear].IsShown() && Value >= kz::BaseDate && !d->InDateRange(Value))
            throw EConvertError(QStringLiteral("Date outside MinDate ... MaxDate"));
        // The part of the value the layout shows.
        TDateTime stored = Value;
        if (!(*d)[fiHour].IsShown())
            stored = static_cast<TDateTime>(Trunc(Value));
        else if (!(*d)[fiYear].IsShown())
            stored = Frac(Value);
        d->FDateTime = d->FDate = stored;
        const QPointer<TkzDateEdit> alive(this);
        DisplayDateTime(); // OnChange of a field may delete the control
        if (alive)
            NotifyValue();
    } catch (const EConvertError &) {
        d->FErrorKinds = derSetDateTimeError;
        InputError(messages::invalidValueWritten(), nullptr);
    }
}

bool TkzDateEdit::NoPartToRead()
{
    return HasChildren() && CheckDateTime();
}

QString TkzDateEdit::GengoStr() { return NoPartToRead() ? QString() : (*d)[fiGengo].Str; }
QString TkzDateEdit::GengoYearStr() { return NoPartToRead() ? QString() : d->FGengoYearStr; }
QString TkzDateEdit::YearStr() { return NoPartToRead() ? QString() : (*d)[fiYear].Str; }
QString TkzDateEdit::MonthStr() { return NoPartToRead() ? QString() : (*d)[fiMonth].Str; }
QString TkzDateEdit::DayStr() { return NoPartToRead() ? QString() : (*d)[fiDay].Str; }
QString TkzDateEdit::AmpmStr() { return NoPartToRead() ? QString() : (*d)[fiAmpm].Str; }
QString TkzDateEdit::HourStr() { return NoPartToRead() ? QString() : (*d)[fiHour].Str; }
QString TkzDateEdit::MinuteStr() { return NoPartToRead() ? QString() : (*d)[fiMinute].Str; }
QString TkzDateEdit::SecondStr() { return NoPartToRead() ? QString() : (*d)[fiSecond].Str; }
int TkzDateEdit::GengoYear() { return NoPartToRead() ? 0 : d->FGengoYear; }
int TkzDateEdit::Year() { return NoPartToRead() ? 0 : (*d)[fiYear].Value; }
int TkzDateEdit::Month() { return NoPartToRead() ? 0 : (*d)[fiMonth].Value; }
int TkzDateEdit::Day() { return NoPartToRead() ? 0 : (*d)[fiDay].Value; }
int TkzDateEdit::Hour() { return NoPartToRead() ? 0 : (*d)[fiHour].Value; }
int TkzDateEdit::Minute() { return NoPartToRead() ? 0 : (*d)[fiMinute].Value; }
int TkzDateEdit::Second() { return NoPartToRead() ? 0 : (*d)[fiSecond].Value; }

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
    if (!HasChildren() || d->FComponentState.testFlag(csReading) || !gengo.IsShown() || gengo.ItemIndex() < 1)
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
    if (HasChildren() && !(d->FComponentState & (csReading | csDesigning)))
        CheckDateTime();
}

// --- The Qt interface, and the notification that both interfaces share. A local QDateTime
// is built only where one is returned or told: each costs a call of the C library's mktime
// (two since Qt 6.7), so dates and times go as a QDate and a QTime.

namespace {

// The empty value and everything before BaseDate name no date the control shows.
std::optional<TDateTime> shownValue(TDateTime value)
{
    return value < kz::BaseDate ? std::nullopt : std::optional(value);
}

// The day of TDateTime 0, on which a value without a date lies.
QDate dayZero()
{
    return ToQDate(0);
}

} // namespace

std::optional<TDateTime> TkzDateEdit::QtValue() const
{
    if (!HasChildren())
        return shownValue(d->FDateTime);
    const TkzCheckOutcome outcome = EvaluateFields();
    return outcome.kind == TkzCheckOutcome::Value ? std::optional(outcome.value) : std::nullopt;
}

QDateTime TkzDateEdit::dateTime() const
{
    const std::optional<TDateTime> value = QtValue();
    return value ? ToQDateTime(*value) : QDateTime();
}

QDate TkzDateEdit::date() const
{
    const std::optional<TDateTime> value = layoutHasDate(d->FEditStyle) ? QtValue() : std::nullopt;
    return value ? ToQDate(*value) : QDate();
}

QTime TkzDateEdit::time() const
{
    const std::optional<TDateTime> value = layoutHasTime(d->FEditStyle) ? QtValue() : std::nullopt;
    return value ? ToQTime(*value) : QTime();
}

TkzDateEditErrors TkzDateEdit::validate() const
{
    if (!HasChildren())
        return {};
    const TkzCheckOutcome outcome = EvaluateFields();
    return outcome.kind == TkzCheckOutcome::Error ? outcome.errors : TkzDateEditErrors();
}

bool TkzDateEdit::hasAcceptableInput() const
{
    return !validate();
}

void TkzDateEdit::setDateTime(const QDateTime &dateTime)
{
    SetQtValue(dateTime.date(), dateTime.time());
}

void TkzDateEdit::SetQtValue(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid()) {
        SetEditEmpty();
        return;
    }
    // With Gengo the fields cannot show the years from 2088 on: what was written could not be
    // read back.
    const bool beyondTheEras = d->FGengo && layoutHasDate(d->FEditStyle) && date.year() >= FirstYearWithoutGengo;
    const TDateTime value = FromQDateTime(date, time);
    const bool outOfRange = layoutHasDate(d->FEditStyle) && !d->InDateRange(value);
    if (date < ToQDate(kz::BaseDate) || date.year() > 9999 || beyondTheEras || outOfRange) {
        d->FErrorKinds = derSetDateTimeError;
        return;
    }
    // Unlike SetDateTime in a layout with a date, midnight shows as 0:00:00: what was written
    // is what reads back.
    const QScopedValueRollback<bool> midnight(d->ShowMidnight, true);
    SetDateTime(value);
}

void TkzDateEdit::setDate(const QDate &date)
{
    const std::optional<TDateTime> now = shownValue(d->FDateTime);
    if (date.isValid())
        SetQtValue(date, now ? ToQTime(*now) : QTime(0, 0));
    else
        SetEditEmpty();
}

void TkzDateEdit::setTime(const QTime &time)
{
    const std::optional<TDateTime> now = shownValue(d->FDateTime);
    if (time.isValid())
        SetQtValue(now ? ToQDate(*now) : dayZero(), time);
    else
        SetEditEmpty();
}

QVariant TkzDateEdit::value() const
{
    const std::optional<TDateTime> value = QtValue();
    if (!value)
        return {};
    if (!layoutHasTime(d->FEditStyle))
        return ToQDate(*value);
    if (!layoutHasDate(d->FEditStyle))
        return ToQTime(*value);
    return ToQDateTime(*value);
}

// A QVariant converts an ISO date or date-time text to a QDateTime, but a time only to a
// QTime.
void TkzDateEdit::setValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        SetQtValue(value.toDate(), QTime(0, 0));
    else if (const QDateTime dateTime = value.toDateTime(); dateTime.isValid() || !value.toTime().isValid())
        setDateTime(dateTime);
    else
        SetQtValue(dayZero(), value.toTime());
}

// Tells each of the three values that differs from the one last told; all are recorded
// first, so that a slot writing the control meets no stale record. A slot that deletes the
// control ends the telling.
void TkzDateEdit::NotifyValue()
{
    const std::optional<TDateTime> value = shownValue(d->FDateTime);
    const QDate shownDate = value ? ToQDate(*value) : QDate();
    const QTime shownTime = value ? ToQTime(*value) : QTime();
    const QDate date = layoutHasDate(d->FEditStyle) ? shownDate : QDate();
    const QTime time = layoutHasTime(d->FEditStyle) ? shownTime : QTime();
    const bool dateTimeTold = shownDate == d->NotifiedDateTime.first && shownTime == d->NotifiedDateTime.second;
    const bool dateTold = date == d->NotifiedDate;
    const bool timeTold = time == d->NotifiedTime;
    d->NotifiedDateTime = {shownDate, shownTime};
    d->NotifiedDate = date;
    d->NotifiedTime = time;
    const QPointer<TkzDateEdit> alive(this);
    // The local QDateTime is built for a receiver only: a form of many controls sets values
    // that nobody listens to.
    if (!dateTimeTold && isSignalConnected(QMetaMethod::fromSignal(&TkzDateEdit::dateTimeChanged)))
        emit dateTimeChanged(value ? ToQDateTime(*value) : QDateTime());
    if (!dateTold && alive)
        emit dateChanged(date);
    if (!timeTold && alive)
        emit timeChanged(time);
}

} // namespace kz
