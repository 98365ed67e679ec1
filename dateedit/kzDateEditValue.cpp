#include "kzDateEdit.h"

#include "kzDateEditFieldSet_p.h"
#include "kzDateEditMessages_p.h"

#include <kzDateEdit/calendar/kzException.h>

namespace kz {

TDateTime TkzDateEdit::DateTime()
{
    if (FComponentState & (csDesigning | csReading))
        return 0;
    if (!HasChildren())
        return FDateTime;
    return CheckDateTime() ? 0 : FDateTime;
}

void TkzDateEdit::SetDateTime(TDateTime Value)
{
    if (FComponentState.testFlag(csReading))
        return;
    FErrorKinds = {};
    if (Value == FDateTime)
        return;
    if (!HasChildren()) {
        FDateTime = FDate = Value;
        return;
    }
    try {
        // A value that names no day from 0001-01-01 to 9999-12-31 cannot be stored.
        quint16 y, m, d;
        DecodeDate(Value, y, m, d);
        // The part of the value the layout shows.
        TDateTime stored = Value;
        if (!FFields->Hour.IsShown())
            stored = static_cast<TDateTime>(Trunc(Value));
        else if (!FFields->Year.IsShown())
            stored = Frac(Value);
        FDateTime = FDate = stored;
        DisplayDateTime();
    } catch (const EConvertError &) {
        FErrorKinds = derSetDateTimeError;
        InputError(messages::invalidValueWritten(), nullptr);
    }
}

QString TkzDateEdit::GetStr(int Index)
{
    if (HasChildren() && CheckDateTime())
        return {};
    const QString *fields[] = {&FGengoStr, &FGengoYearStr, &FYearStr,   &FMonthStr,  &FDayStr,
                               &FAmpmStr,  &FHourStr,      &FMinuteStr, &FSecondStr};
    return Index >= 0 && Index < static_cast<int>(std::size(fields)) ? *fields[Index] : QString();
}

int TkzDateEdit::GetInt(int Index)
{
    if (HasChildren() && CheckDateTime())
        return 0;
    const int fields[] = {FGengoYear, FYear, FMonth, FDay, FHour, FMinute, FSecond};
    return Index >= 1 && Index <= static_cast<int>(std::size(fields)) ? fields[Index - 1] : 0;
}

void TkzDateEdit::SetGengo(bool Value)
{
    if (FGengo == Value)
        return;
    FGengo = FEditGengo && Value;
    if (HasChildren() && !(FComponentState & (csReading | csDesigning)))
        CheckDateTime();
}

} // namespace kz
