#include "kzDateEdit.h"

#include "kzDateEditFieldSet_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzException.h>

namespace kz {

// A part whose conversion fails stops there silently; what it wrote stays.
void TkzDateEdit::DisplayDateTime()
{
    if (!HasChildren())
        return;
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
    TkzDateEditFieldSet &f = *FFields;
    if (!f.Year.IsShown())
        return;
    // A value before BaseDate (the empty value among them) is not shown. The day is the one
    // the value names, so a time of day before 1900 does not move it.
    quint16 year, month, day;
    DecodeDate(FDateTime, year, month, day);
    if (EncodeDate(year, month, day) < FBaseDate)
        return;
    FIsEmpty = false;

    FYear = year;
    FMonth = month;
    FDay = day;
    const TEraDate era = EraDateOf(FDateTime);
    FGengoStr = era.Name;
    FGengoYear = era.Year;

    if (FGengo) {
        f.Gengo.SetText(FGengoStr);
        const QList<TEra> &eras = EraList();
        for (qsizetype i = 0; i < eras.size(); ++i) {
            if (eras[i].Name == FGengoStr) {
                f.Gengo.SetItemIndex(static_cast<int>(i) + 1);
                break;
            }
        }
        f.Year.SetText(IntToStr(FGengoYear));
    } else {
        f.Gengo.SetItemIndex(0);
        FYearStr = IntToStr(FYear);
        f.Year.SetText(FYeardigit == yddigit4 ? FYearStr : FYearStr.right(2));
    }
    f.Month.SetText(IntToStr(FMonth));
    f.Day.SetText(IntToStr(FDay));

    FYearStr = IntToStr(FYear);
    FMonthStr = IntToStr(FMonth);
    FDayStr = IntToStr(FDay);
    FGengoYearStr = IntToStr(FGengoYear);
}

// With a date in the layout, a value at midnight has no time part: it keeps the time the
// fields show, so a date written alone keeps the typed time. A time-only layout shows
// midnight as 0:00:00; the empty value shows nothing.
void TkzDateEdit::DisplayTimePart()
{
    TkzDateEditFieldSet &f = *FFields;
    if (!f.Hour.IsShown())
        return;
    if (Frac(FDateTime) == 0 && (f.Year.IsShown() || FDateTime == FBaseDate - 1))
        return;
    FIsEmpty = false;
    FAmpmStr.clear();

    quint16 hour, minute, second, ms;
    DecodeTime(FDateTime, hour, minute, second, ms);
    FHour = hour;
    if (FEditAmpm) {
        f.Ampm.SetItemIndex(hour < 12 ? 0 : 1);
        if (f.Ampm.ItemIndex() == 1)
            FHour -= 12;
        FAmpmStr = f.Ampm.Text();
    }
    FMinute = minute;
    FSecond = second;

    FHourStr = IntToStr(FHour);
    FMinuteStr = IntToStr(FMinute);
    FSecondStr = IntToStr(FSecond);
    f.Hour.SetText(FHourStr);
    f.Minute.SetText(FMinuteStr);
    f.Second.SetText(FSecondStr);
}

void TkzDateEdit::SetEditEmpty()
{
    FYear = FMonth = FDay = FHour = FMinute = FSecond = 0;
    FYearStr.clear();
    FMonthStr.clear();
    FDayStr.clear();
    FHourStr.clear();
    FMinuteStr.clear();
    FSecondStr.clear();
    FGengoYear = 0;
    FGengoYearStr.clear();
    FGengoStr.clear();
    FAmpmStr.clear();
    FDateTime = FBaseDate - 1;
    FDate = FDateTime;
    if (HasChildren()) {
        TkzDateEditFieldSet &f = *FFields;
        f.Gengo.SetItemIndex(-1);
        f.Ampm.SetItemIndex(-1);
        for (TkzDateEditInput *field : {&f.Year, &f.Month, &f.Day, &f.Hour, &f.Minute, &f.Second})
            field->SetText(QString());
    }
    FIsEmpty = true;
}

bool TkzDateEdit::IsEmpty() const
{
    if (!HasChildren())
        return true;
    for (const TkzDateEditInput *input : FFields->Inputs()) {
        if (!input->Text().isEmpty())
            return false;
    }
    return true;
}

} // namespace kz
