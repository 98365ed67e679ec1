#include "kzDateEdit.h"

#include "kzDateEditMessages_p.h"
#include "kzDateEditNumericInput_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzException.h>

namespace kz {

TDateTime TkzDateEdit::DateTime()
{
    if (d->FComponentState & (csDesigning | csReading))
        return 0;
    if (!HasChildren())
        return d->FDateTime;
    return CheckDateTime() ? 0 : d->FDateTime;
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
        // The part of the value the layout shows.
        TDateTime stored = Value;
        if (!(*d)[fiHour].IsShown())
            stored = static_cast<TDateTime>(Trunc(Value));
        else if (!(*d)[fiYear].IsShown())
            stored = Frac(Value);
        d->FDateTime = d->FDate = stored;
        DisplayDateTime();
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

} // namespace kz
