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
    if (!d->HasFields())
        return d->FDateTime;
    // A slot of the signals of a committed value may delete the control.
    const QPointer<TkzDateEdit> alive(this);
    return d->Check.CheckDateTime() || !alive ? 0 : d->FDateTime;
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
        d->Check.InputError(messages::invalidValueWritten(), nullptr);
    }
}

bool TkzDateEditPrivate::NoPartToRead()
{
    return HasFields() && Check.CheckDateTime();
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
        d->Check.CheckDateTime();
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

// Whether a signal of the control has a receiver. QObject::isSignalConnected is protected:
// the private part asks it through a member pointer named in a subclass, as C++ lets a
// subclass do.
struct SignalReceivers : QObject
{
    static bool any(const QObject *object, const QMetaMethod &signal)
    {
        return (object->*(&SignalReceivers::isSignalConnected))(signal);
    }
};

} // namespace

std::optional<TDateTime> TkzDateEditPrivate::QtValue() const
{
    if (!HasFields())
        return shownValue(FDateTime);
    const TkzFieldReading reading = ReadFields();
    return reading.kind == TkzFieldReading::Value ? std::optional(reading.value) : std::nullopt;
}

QDateTime TkzDateEdit::dateTime() const
{
    const std::optional<TDateTime> value = d->QtValue();
    return value ? ToQDateTime(*value) : QDateTime();
}

QDate TkzDateEdit::date() const
{
    const std::optional<TDateTime> value = layoutHasDate(d->FEditStyle) ? d->QtValue() : std::nullopt;
    return value ? ToQDate(*value) : QDate();
}

QTime TkzDateEdit::time() const
{
    const std::optional<TDateTime> value = layoutHasTime(d->FEditStyle) ? d->QtValue() : std::nullopt;
    return value ? ToQTime(*value) : QTime();
}

TkzDateEditErrors TkzDateEdit::validate() const
{
    if (!d->HasFields())
        return {};
    const TkzFieldReading reading = d->ReadFields();
    return reading.kind == TkzFieldReading::Error ? reading.errors : TkzDateEditErrors();
}

bool TkzDateEdit::hasAcceptableInput() const
{
    return !validate();
}

void TkzDateEdit::setDateTime(const QDateTime &dateTime)
{
    d->SetQtValue(dateTime.date(), dateTime.time());
}

void TkzDateEditPrivate::SetQtValue(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid()) {
        q->SetEditEmpty();
        return;
    }
    // With Gengo the fields cannot show the years from 2088 on: what was written could not be
    // read back.
    const bool beyondTheEras = FGengo && layoutHasDate(FEditStyle) && date.year() >= FirstYearWithoutGengo;
    const TDateTime value = FromQDateTime(date, time);
    const bool outOfRange = layoutHasDate(FEditStyle) && !InDateRange(value);
    if (!IsInDateWindow(date) || beyondTheEras || outOfRange) {
        FErrorKinds = derSetDateTimeError;
        return;
    }
    // Unlike SetDateTime in a layout with a date, midnight shows as 0:00:00: what was written
    // is what reads back.
    const QScopedValueRollback<bool> midnight(ShowMidnight, true);
    q->SetDateTime(value);
}

void TkzDateEdit::setDate(const QDate &date)
{
    const std::optional<TDateTime> now = shownValue(d->FDateTime);
    if (date.isValid())
        d->SetQtValue(date, now ? ToQTime(*now) : QTime(0, 0));
    else
        SetEditEmpty();
}

void TkzDateEdit::setTime(const QTime &time)
{
    const std::optional<TDateTime> now = shownValue(d->FDateTime);
    if (time.isValid())
        d->SetQtValue(now ? ToQDate(*now) : dayZero(), time);
    else
        SetEditEmpty();
}

QVariant TkzDateEdit::value() const
{
    const std::optional<TDateTime> value = d->QtValue();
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
        d->SetQtValue(value.toDate(), QTime(0, 0));
    else if (const QDateTime dateTime = value.toDateTime(); dateTime.isValid() || !value.toTime().isValid())
        setDateTime(dateTime);
    else
        d->SetQtValue(dayZero(), value.toTime());
}

// Tells each of the three values that differs from the one last told; all are recorded
// first, so that a slot writing the control meets no stale record. A slot that deletes the
// control ends the telling.
void TkzDateEditPrivate::NotifyValue()
{
    const std::optional<TDateTime> value = shownValue(FDateTime);
    const QDate shownDate = value ? ToQDate(*value) : QDate();
    const QTime shownTime = value ? ToQTime(*value) : QTime();
    const QDate date = layoutHasDate(FEditStyle) ? shownDate : QDate();
    const QTime time = layoutHasTime(FEditStyle) ? shownTime : QTime();
    const bool dateTimeTold = shownDate == NotifiedDateTime.first && shownTime == NotifiedDateTime.second;
    const bool dateTold = date == NotifiedDate;
    const bool timeTold = time == NotifiedTime;
    NotifiedDateTime = {shownDate, shownTime};
    NotifiedDate = date;
    NotifiedTime = time;
    const QPointer<TkzDateEdit> alive(q);
    // The local QDateTime is built for a receiver only: a form of many controls sets values
    // that nobody listens to.
    if (!dateTimeTold && SignalReceivers::any(q, QMetaMethod::fromSignal(&TkzDateEdit::dateTimeChanged)))
        emit q->dateTimeChanged(value ? ToQDateTime(*value) : QDateTime());
    if (!dateTold && alive)
        q->DoDateChanged(date);
    if (!timeTold && alive)
        emit q->timeChanged(time);
}

void TkzDateEdit::DoDateChanged(const QDate &Date)
{
    emit dateChanged(Date);
}

} // namespace kz
