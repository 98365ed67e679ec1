#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzException.h>

namespace kz {

// A part whose conversion fails stops there silently; what it wrote stays. Each field's
// OnChange may delete the control: the display ends there.
void TkzDateEdit::DisplayDateTime()
{
    if (!HasChildren())
        return;
    qCDebug(lcValue, "display");
    const QPointer<TkzDateEdit> alive(this);
    try {
        DisplayDatePart();
    } catch (const EConvertError &) {
    }
    if (!alive)
        return;
    try {
        DisplayTimePart();
    } catch (const EConvertError &) {
    }
}

void TkzDateEdit::DisplayDatePart()
{
    TkzDateEditField &gengo = (*d)[fiGengo], &year = (*d)[fiYear], &month = (*d)[fiMonth], &day = (*d)[fiDay];
    if (!year.IsShown())
        return;
    // A value before BaseDate (the empty value among them) is not shown. The day is the one
    // the value names, so a time of day before 1900 does not move it.
    quint16 y, m, dd;
    DecodeDate(d->FDateTime, y, m, dd);
    if (EncodeDate(y, m, dd) < d->FBaseDate)
        return;
    d->FIsEmpty = false;

    year.Value = y;
    month.Value = m;
    day.Value = dd;
    const TEra *era = EraOfDate(d->FDateTime);
    gengo.Str = era ? era->Name : QString();
    d->FGengoYear = era ? EraYearOf(*era, y) : y;

    year.Str = IntToStr(year.Value);
    month.Str = IntToStr(month.Value);
    day.Str = IntToStr(day.Value);
    d->FGengoYearStr = IntToStr(d->FGengoYear);

    const TkzFieldTexts shown = FieldTextsOf(QDate(y, m, dd), era, QTime());
    d->EraFromYear = false;
    const QPointer<TkzDateEdit> alive(this);
    gengo.SetItemIndex(*shown.eraIndex);
    if (!alive)
        return;
    for (TkzDateEditField *field : {&year, &month, &day}) {
        field->SetText(*shown.texts[field->Id()]);
        if (!alive)
            return;
    }
}

// With a date in the layout, a value at midnight has no time part: it keeps the time the
// fields show, so a date written alone keeps the typed time. A time-only layout shows
// midnight as 0:00:00; the empty value shows nothing.
void TkzDateEdit::DisplayTimePart()
{
    TkzDateEditField &ampm = (*d)[fiAmpm], &hour = (*d)[fiHour], &minute = (*d)[fiMinute], &second = (*d)[fiSecond];
    if (!hour.IsShown())
        return;
    if (Frac(d->FDateTime) == 0 && !d->ShowMidnight && ((*d)[fiYear].IsShown() || d->FDateTime == d->FBaseDate - 1))
        return;
    d->FIsEmpty = false;
    ampm.Str.clear();

    quint16 h, n, s, ms;
    DecodeTime(d->FDateTime, h, n, s, ms);
    const TkzFieldTexts shown = FieldTextsOf(QDate(), nullptr, QTime(h, n, s));
    if (shown.ampmIndex) {
        ampm.SetItemIndex(*shown.ampmIndex);
        ampm.Str = ampm.Text();
    }
    hour.Value = shown.ampmIndex == 1 ? h - 12 : h;
    minute.Value = n;
    second.Value = s;
    const QPointer<TkzDateEdit> alive(this);
    for (TkzDateEditField *field : {&hour, &minute, &second}) {
        field->Str = *shown.texts[field->Id()];
        field->SetText(field->Str);
        if (!alive)
            return;
    }
}

// The one way from a value to what the inputs show, for the display and the paste: the era
// box as Gengo shows the era the date lies in (else 西暦), the year as that era's year (元 for
// year 1 with Gannen) or in Yeardigit's digits, the hour 0-11 with the AM/PM box.
TkzFieldTexts TkzDateEdit::FieldTextsOf(const QDate &Date, const TEra *Era, const QTime &Time) const
{
    TkzFieldTexts shown;
    if (Date.isValid()) {
        if (d->FGengo && Era) {
            shown.eraIndex = static_cast<int>(Era - EraList().data()) + 1;
            shown.texts[fiYear] = EraYearNumber(EraYearOf(*Era, Date.year()), d->FGannen);
        } else {
            shown.eraIndex = 0; // 西暦
            const QString year = IntToStr(Date.year());
            shown.texts[fiYear] = d->FYeardigit == yddigit4 ? year : year.right(2);
        }
        shown.texts[fiMonth] = IntToStr(Date.month());
        shown.texts[fiDay] = IntToStr(Date.day());
    }
    if (Time.isValid()) {
        int hour = Time.hour();
        if (d->FEditAmpm) {
            shown.ampmIndex = hour < 12 ? 0 : 1;
            hour %= 12;
        }
        shown.texts[fiHour] = IntToStr(hour);
        shown.texts[fiMinute] = IntToStr(Time.minute());
        shown.texts[fiSecond] = IntToStr(Time.second());
    }
    return shown;
}

// The era stays in the box until the year is no short year any more, or something else
// sets the box (which clears EraFromYear).
void TkzDateEdit::ShowShortYearsEra()
{
    TkzDateEditField &gengo = (*d)[fiGengo];
    if (!gengo.IsShown() || !(d->EraFromYear || gengo.ItemIndex() < 0))
        return;
    const int item = d->ShortYearsEraItem(Trim((*d)[fiYear].Text()));
    gengo.SetItemIndex(item);
    d->EraFromYear = item >= 1;
}

void TkzDateEdit::SetEditEmpty()
{
    const QPointer<TkzDateEdit> alive(this);
    ClearFields();
    if (alive)
        NotifyValue();
}

void TkzDateEdit::clear()
{
    SetEditEmpty();
}

void TkzDateEdit::ClearFields()
{
    for (TkzDateEditField &field : d->Fields) {
        field.Value = 0;
        field.Str.clear();
    }
    d->FGengoYear = 0;
    d->FGengoYearStr.clear();
    d->FDateTime = d->FBaseDate - 1;
    d->FDate = d->FDateTime;
    d->FIsEmpty = true;
    if (!HasChildren())
        return;
    // Each field's OnChange may delete the control.
    const QPointer<TkzDateEdit> alive(this);
    for (TkzDateEditField &field : d->Fields) {
        if (field.Kind().combo)
            field.SetItemIndex(-1);
        else
            field.SetText(QString());
        if (!alive)
            return;
    }
}

bool TkzDateEdit::IsEmpty() const
{
    if (!HasChildren())
        return true;
    for (const TkzDateEditField &field : d->Fields) {
        if (!field.Text().isEmpty())
            return false;
    }
    return true;
}

} // namespace kz
