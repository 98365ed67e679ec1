#include "kzDateEdit.h"

#include "kzDateEditFieldSet_p.h"
#include "kzDateEditMessages_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QScopedValueRollback>

#include <algorithm>
#include <optional>

namespace kz {

namespace {

// A text as the check reads it: trimmed, and missing when it is empty in a shown input.
struct FieldText
{
    QString text;
    bool missing;
};

FieldText readField(const TkzDateEditInput &input)
{
    const QString text = Trim(input.Text());
    return {text, text.isEmpty() && input.IsShown()};
}

// Field values are 16-bit, so -1 reads as 65535 and fails every upper limit.
quint16 fieldValue(const FieldText &field, int fallback)
{
    return static_cast<quint16>(StrToIntDef(field.text, fallback));
}

// The date, or nullopt. Sums of an era year or a century can leave the year range; they
// are not wrapped into it.
std::optional<TDateTime> encodeDate(int year, quint16 month, quint16 day)
{
    if (year < 1 || year > 9999)
        return std::nullopt;
    try {
        return EncodeDate(static_cast<quint16>(year), month, day);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// The century of a two-digit year. While the field still shows the two digits of the year
// last shown, that year's century, so that a value nobody touched reads back unchanged;
// typed digits are in the current century.
int twoDigitCentury(const QString &yearText, const QString &shownYear)
{
    if (!shownYear.isEmpty() && yearText == shownYear.right(2))
        return StrToInt(shownYear) / 100 * 100;
    return StrToInt(FormatDateTime(QStringLiteral("yyyy"), Now())) / 100 * 100;
}

// The date at the time of day. Before 30 December 1899 the day number is negative and
// names its day toward zero, so the time is subtracted to keep date and time as entered.
TDateTime composeDateTime(TDateTime date, TDateTime time)
{
    const qint64 day = Trunc(date);
    return day < 0 ? day - Frac(time) : day + Frac(time);
}

} // namespace

bool TkzDateEdit::CheckDateTime()
{
    TkzDateEditFieldSet &f = *FFields;
    FErrorKinds = {};
    if (!FEditGengo)
        f.Gengo.SetItemIndex(-1);

    const FieldText gengo = readField(f.Gengo), ampm = readField(f.Ampm), year = readField(f.Year),
                    month = readField(f.Month), day = readField(f.Day), hour = readField(f.Hour),
                    minute = readField(f.Minute), second = readField(f.Second);

    if (IsEmpty()) {
        FIsEmpty = true;
        if (!FCanEmpty) {
            FErrorKinds = derAllEmpty;
            InputError(messages::allEmpty(), nullptr);
        }
        SetEditEmpty();
        return false;
    }

    if (ampm.missing || year.missing || month.missing || day.missing || hour.missing || minute.missing
        || second.missing) {
        FIsEmpty = false;
        // Noted from the last input to the first, so the focus goes to the first missing one.
        const TkzDateEditInput *focus = nullptr;
        const auto note = [&](const FieldText &field, const TkzDateEditInput &input, TkzDateEditError kind) {
            if (field.missing) {
                FErrorKinds |= kind;
                focus = &input;
            }
        };
        note(second, f.Second, derSecondEmpty);
        note(minute, f.Minute, derMinuteEmpty);
        note(hour, f.Hour, derHourEmpty);
        note(ampm, f.Ampm, derAMPMEmpty);
        note(day, f.Day, derDayEmpty);
        note(month, f.Month, derMonthEmpty);
        note(year, f.Year, derYearEmpty);
        note(gengo, f.Gengo, derYearEmpty);
        InputError(messages::someEmpty(), focus);
    }
    FIsEmpty = false;

    // Item 0 is 西暦; item i is the i-th era of the list.
    const int eraIndex = FEditGengo ? std::max(0, f.Gengo.IndexOf(gengo.text)) : 0;
    int fullYear = fieldValue(year, 0);
    if (eraIndex >= 1)
        fullYear += EraList().at(eraIndex - 1).FirstYear - 1;
    else if (FYeardigit == yddigit2)
        fullYear += twoDigitCentury(year.text, FYearStr);
    const quint16 monthValue = fieldValue(month, 1), dayValue = fieldValue(day, 1);
    quint16 hourValue = fieldValue(hour, 0);
    const quint16 minuteValue = fieldValue(minute, 0), secondValue = fieldValue(second, 0);

    TDateTime timeValue = 0, dateValue = 0;
    bool nothingCommitted = true;

    if (f.Hour.IsShown()) {
        const int ampmState = f.Ampm.IsShown() ? f.Ampm.ItemIndex() : -1;
        const bool twelveHour = ampmState == 0 || ampmState == 1;
        const QString limitMessage = twelveHour ? messages::hourLimit12() : messages::hourLimit24();
        if (hourValue >= (twelveHour ? 12 : 24)) {
            FErrorKinds = derTimeError;
            InputError(limitMessage, &f.Hour);
        }
        if (minuteValue >= 60 || secondValue >= 60) {
            FErrorKinds = derTimeError;
            InputError(limitMessage, &f.Minute);
        }
        if (ampmState == 1)
            hourValue += 12; // 午後 0 is noon
        try {
            timeValue = EncodeTime(hourValue, minuteValue, secondValue, 0);
            nothingCommitted = false;
        } catch (const EConvertError &) {
            FErrorKinds = derTimeError;
            InputError(messages::invalidTime(), FEditAmpm ? &f.Ampm : &f.Hour);
        }
    }

    if (f.Year.IsShown()) {
        const std::optional<TDateTime> encoded = encodeDate(fullYear, monthValue, dayValue);
        if (!encoded) {
            FErrorKinds = derDateError;
            InputError(messages::invalidDate(), &f.Year);
        }
        dateValue = *encoded;
        if (fullYear <= 1872) {
            FErrorKinds = derBeforeBaseDate;
            InputError(messages::beforeBaseDate(), &f.Year);
        }
        if (fullYear >= 2088 && FGengo) {
            FErrorKinds = derChangeGengo;
            InputError(messages::eraLimit(), &f.Year);
        }
        nothingCommitted = false;
    }

    if (!nothingCommitted) {
        try {
            FDateTime = composeDateTime(dateValue, timeValue);
            FDate = FDateTime;
            DisplayDateTime();
        } catch (const EConvertError &) {
            FErrorKinds = derDateTimeError;
            InputError(messages::invalidDateTime(), nullptr);
        }
    }
    return nothingCommitted;
}

void TkzDateEdit::InputError(const QString &Message, const TkzDateEditInput *Input)
{
    {
        const QScopedValueRollback<bool> active(s_inputErrorActive, true);
        if (FDisplayError)
            TApplication::MessageBox(Message, FDialogCaption, MB_OK | MB_ICONINFORMATION);
        FocusField(Input);
    }
    Abort();
}

void TkzDateEdit::FocusField(const TkzDateEditInput *Input)
{
    if (!isEnabled() || isHidden())
        return;
    const auto usable = [](const TkzDateEditInput &input) { return input.IsShown() && input.IsEnabled(); };
    if (!Input) {
        const TkzDateEditFieldSet &f = *FFields;
        for (const TkzDateEditInput *candidate : {&f.Gengo, &f.Year, &f.Ampm, &f.Hour}) {
            if (usable(*candidate)) {
                Input = candidate;
                break;
            }
        }
    }
    // Focused says whether a field has the focus: a field that cannot take it leaves it where it is.
    if (Input && usable(*Input)) {
        Input->Widget()->setFocus(Qt::OtherFocusReason);
        FFocused = true;
    }
}

} // namespace kz
