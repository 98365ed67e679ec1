#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzException.h>

namespace kz {

// A part whose conversion fails stops there silently; what it wrote stays.
void TkzDateEdit::DisplayDateTime()
{
    if (!HasChildren())
        return;
    qCDebug(lcValue, "display");
    try {
        DisplayDatePart();
    } catch (const EConvertError &) {
    }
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
    const TEraDate era = EraDateOf(d->FDateTime);
    gengo.Str = era.Name;
    d->FGengoYear = era.Year;

    if (d->FGengo) {
        gengo.SetText(gengo.Str);
        const QList<TEra> &eras = EraList();
        for (qsizetype i = 0; i < eras.size(); ++i) {
            if (eras[i].Name == gengo.Str) {
                gengo.SetItemIndex(static_cast<int>(i) + 1);
                break;
            }
        }
        year.SetText(EraYearNumber(d->FGengoYear, d->FGannen));
    } else {
        gengo.SetItemIndex(0);
        year.Str = IntToStr(year.Value);
        year.SetText(d->FYeardigit == yddigit4 ? year.Str : year.Str.right(2));
    }
    month.SetText(IntToStr(month.Value));
    day.SetText(IntToStr(day.Value));

    year.Str = IntToStr(year.Value);
    month.Str = IntToStr(month.Value);
    day.Str = IntToStr(day.Value);
    d->FGengoYearStr = IntToStr(d->FGengoYear);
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
    hour.Value = h;
    if (d->FEditAmpm) {
        ampm.SetItemIndex(h < 12 ? 0 : 1);
        if (ampm.ItemIndex() == 1)
            hour.Value -= 12;
        ampm.Str = ampm.Text();
    }
    minute.Value = n;
    second.Value = s;

    for (TkzDateEditField *field : {&hour, &minute, &second})
        field->Str = IntToStr(field->Value);
    for (TkzDateEditField *field : {&hour, &minute, &second})
        field->SetText(field->Str);
}

void TkzDateEdit::SetEditEmpty()
{
    ClearFields();
    NotifyValue();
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
    if (HasChildren()) {
        for (TkzDateEditField &field : d->Fields) {
            if (field.Kind().combo)
                field.SetItemIndex(-1);
            else
                field.SetText(QString());
        }
    }
    d->FIsEmpty = true;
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
