#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzException.h>

namespace kz {

// A part whose conversion fails stops there silently; what it wrote stays. Each field's
// OnChange may delete the control: the display ends there.
void TkzDateEditPrivate::DisplayDateTime()
{
    if (!HasFields())
        return;
    qCDebug(lcValue, "display");
    const QPointer<TkzDateEdit> alive(q);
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

void TkzDateEditPrivate::DisplayDatePart()
{
    TkzDateEditField &gengo = (*this)[fiGengo], &year = (*this)[fiYear], &month = (*this)[fiMonth], &day = (*this)[fiDay];
    if (!year.IsShown())
        return;
    // A value before BaseDate (the empty value among them) is not shown. The day is the one
    // the value names, so a time of day before 1900 does not move it.
    quint16 y, m, dd;
    DecodeDate(FDateTime, y, m, dd);
    if (EncodeDate(y, m, dd) < FBaseDate)
        return;
    const TEra *era = EraOfDate(FDateTime);
    TkzShownParts &parts = Shown;
    parts.numbers[fiYear] = y;
    parts.numbers[fiMonth] = m;
    parts.numbers[fiDay] = dd;
    parts.texts[fiGengo] = era ? era->Name : QString();
    parts.eraYear = era ? EraYearOf(*era, y) : y;
    for (const TkzFieldId id : {fiYear, fiMonth, fiDay})
        parts.texts[id] = IntToStr(parts.numbers[id]);
    parts.eraYearText = IntToStr(parts.eraYear);

    const TkzFieldTexts shown = fieldTextsOf(QDate(y, m, dd), era, QTime(), ConversionSettings());
    EraFromYear = false;
    const QPointer<TkzDateEdit> alive(q);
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
void TkzDateEditPrivate::DisplayTimePart()
{
    TkzDateEditField &ampm = (*this)[fiAmpm], &hour = (*this)[fiHour], &minute = (*this)[fiMinute], &second = (*this)[fiSecond];
    if (!hour.IsShown())
        return;
    if (Frac(FDateTime) == 0 && !ShowMidnight && ((*this)[fiYear].IsShown() || FDateTime == FBaseDate - 1))
        return;
    TkzShownParts &parts = Shown;
    parts.texts[fiAmpm].clear();

    quint16 h, n, s, ms;
    DecodeTime(FDateTime, h, n, s, ms);
    const TkzFieldTexts shown = fieldTextsOf(QDate(), nullptr, QTime(h, n, s), ConversionSettings());
    if (shown.ampmIndex) {
        ampm.SetItemIndex(*shown.ampmIndex);
        parts.texts[fiAmpm] = ampm.Text();
    }
    parts.numbers[fiHour] = shown.ampmIndex == 1 ? h - 12 : h;
    parts.numbers[fiMinute] = n;
    parts.numbers[fiSecond] = s;
    const QPointer<TkzDateEdit> alive(q);
    for (TkzDateEditField *field : {&hour, &minute, &second}) {
        parts.texts[field->Id()] = *shown.texts[field->Id()];
        field->SetText(parts.texts[field->Id()]);
        if (!alive)
            return;
    }
}

// The era stays in the box until the year is no short year any more, or something else
// sets the box (which clears EraFromYear).
void TkzDateEditPrivate::ShowShortYearsEra()
{
    TkzDateEditField &gengo = (*this)[fiGengo];
    if (!gengo.IsShown() || !(EraFromYear || gengo.ItemIndex() < 0))
        return;
    const int item = shortYearsEraItem(Trim((*this)[fiYear].Text()), ConversionSettings());
    gengo.SetItemIndex(item);
    EraFromYear = item >= 1;
}

void TkzDateEdit::SetEditEmpty()
{
    const QPointer<TkzDateEdit> alive(this);
    d->ClearFields();
    if (alive)
        d->NotifyValue();
}

void TkzDateEdit::clear()
{
    SetEditEmpty();
}

void TkzDateEditPrivate::ClearFields()
{
    Shown = {};
    FDateTime = FBaseDate - 1;
    if (!HasFields())
        return;
    // Each field's OnChange may delete the control.
    const QPointer<TkzDateEdit> alive(q);
    for (TkzDateEditField &field : Fields) {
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
