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
    if (!d->HasFields())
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
    const TEra *era = EraOfDate(d->FDateTime);
    TkzShownParts &parts = d->Shown;
    parts.numbers[fiYear] = y;
    parts.numbers[fiMonth] = m;
    parts.numbers[fiDay] = dd;
    parts.texts[fiGengo] = era ? era->Name : QString();
    parts.eraYear = era ? EraYearOf(*era, y) : y;
    for (const TkzFieldId id : {fiYear, fiMonth, fiDay})
        parts.texts[id] = IntToStr(parts.numbers[id]);
    parts.eraYearText = IntToStr(parts.eraYear);

    const TkzFieldTexts shown = fieldTextsOf(QDate(y, m, dd), era, QTime(), d->ConversionSettings());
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
    TkzShownParts &parts = d->Shown;
    parts.texts[fiAmpm].clear();

    quint16 h, n, s, ms;
    DecodeTime(d->FDateTime, h, n, s, ms);
    const TkzFieldTexts shown = fieldTextsOf(QDate(), nullptr, QTime(h, n, s), d->ConversionSettings());
    if (shown.ampmIndex) {
        ampm.SetItemIndex(*shown.ampmIndex);
        parts.texts[fiAmpm] = ampm.Text();
    }
    parts.numbers[fiHour] = shown.ampmIndex == 1 ? h - 12 : h;
    parts.numbers[fiMinute] = n;
    parts.numbers[fiSecond] = s;
    const QPointer<TkzDateEdit> alive(this);
    for (TkzDateEditField *field : {&hour, &minute, &second}) {
        parts.texts[field->Id()] = *shown.texts[field->Id()];
        field->SetText(parts.texts[field->Id()]);
        if (!alive)
            return;
    }
}

// The era stays in the box until the year is no short year any more, or something else
// sets the box (which clears EraFromYear).
void TkzDateEdit::ShowShortYearsEra()
{
    TkzDateEditField &gengo = (*d)[fiGengo];
    if (!gengo.IsShown() || !(d->EraFromYear || gengo.ItemIndex() < 0))
        return;
    const int item = shortYearsEraItem(Trim((*d)[fiYear].Text()), d->ConversionSettings());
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
    d->Shown = {};
    d->FDateTime = d->FBaseDate - 1;
    if (!d->HasFields())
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
    if (!d->HasFields())
        return true;
    for (const TkzDateEditField &field : d->Fields) {
        if (!field.Text().isEmpty())
            return false;
    }
    return true;
}

} // namespace kz
