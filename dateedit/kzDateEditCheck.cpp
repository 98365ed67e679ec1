#include "kzDateEdit.h"

#include "kzDateEditMessages_p.h"
#include "kzDateEditNumericInput_p.h"
#include "kzDateEdit_p.h"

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

FieldText readField(const TkzDateEditField &input)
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

// An era year as the check reads it, cut to 16 bits: 元 alone is the first year. Any other
// text that is no number (元 with digits among them) names no year of the era.
std::optional<quint16> eraYearIn(const QString &text)
{
    if (text == gannen)
        return 1;
    try {
        return static_cast<quint16>(StrToInt(text));
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// The date at the time of day. Before 30 December 1899 the day number is negative and
// names its day toward zero, so the time is subtracted to keep date and time as entered.
TDateTime composeDateTime(TDateTime date, TDateTime time)
{
    const qint64 day = Trunc(date);
    return day < 0 ? day - Frac(time) : day + Frac(time);
}

} // namespace

// While the field still shows the two digits of the year last shown, that year's century,
// so that a value nobody touched reads back unchanged; typed digits are in the current century.
int twoDigitCentury(const QString &yearText, const QString &shownYear)
{
    if (!shownYear.isEmpty() && yearText == shownYear.right(2))
        return StrToInt(shownYear) / 100 * 100;
    return StrToInt(FormatDateTime(QStringLiteral("yyyy"), Now())) / 100 * 100;
}

int TkzDateEditPrivate::ShortYearsEraItem(const QString &YearText) const
{
    const bool digits = std::all_of(YearText.begin(), YearText.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!FGengo || YearText.isEmpty() || YearText.size() > 2 || !digits)
        return -1;
    const TEra *era = EraOfDate(Trunc(Now()));
    return era ? static_cast<int>(era - EraList().data()) + 1 : -1;
}

// Reads the fields as the input check does and says what it finds, changing nothing. The
// first problem found is the one reported.
TkzCheckOutcome TkzDateEdit::EvaluateFields() const
{
    TkzDateEditPrivate &f = *d;
    TkzCheckOutcome outcome;
    const auto fail = [&](TkzDateEditErrors kinds, const QString &message, TkzDateEditField *focus) {
        outcome.kind = TkzCheckOutcome::Error;
        outcome.errors = kinds;
        outcome.message = message;
        outcome.focus = focus;
        return outcome;
    };

    // Without the era box its selection counts as none.
    std::array<FieldText, fieldCount> texts;
    bool allEmpty = true;
    for (int i = 0; i < fieldCount; ++i) {
        const bool ignored = i == fiGengo && !d->FEditGengo;
        texts[i] = ignored ? FieldText{QString(), f.Fields[i].IsShown()} : readField(f.Fields[i]);
        allEmpty = allEmpty && (ignored || f.Fields[i].Text().isEmpty());
    }
    const FieldText &gengo = texts[fiGengo], &year = texts[fiYear], &month = texts[fiMonth], &day = texts[fiDay],
                    &hour = texts[fiHour], &minute = texts[fiMinute], &second = texts[fiSecond];

    if (allEmpty) {
        if (!d->FCanEmpty)
            return fail(derAllEmpty, messages::allEmpty(), nullptr);
        outcome.kind = TkzCheckOutcome::Empty;
        return outcome;
    }

    // An empty era box alone leaves the control complete; with another input missing it
    // counts as a missing year and takes the focus first.
    if (std::any_of(texts.begin() + 1, texts.end(), [](const FieldText &text) { return text.missing; })) {
        TkzDateEditErrors kinds;
        TkzDateEditField *focus = nullptr;
        for (int i = fieldCount - 1; i >= 0; --i) {
            if (texts[i].missing) {
                kinds |= f.Fields[i].Kind().emptyError;
                focus = &f.Fields[i];
            }
        }
        return fail(kinds, messages::someEmpty(), focus);
    }

    // Item 0 is 西暦; item i is the i-th era of the list. A blank box takes a short year in
    // today's era.
    int eraIndex = d->FEditGengo ? std::max(0, f[fiGengo].IndexOf(gengo.text)) : 0;
    if (d->FEditGengo && gengo.text.isEmpty())
        eraIndex = std::max(eraIndex, f.ShortYearsEraItem(year.text));
    int fullYear = fieldValue(year, 0);
    if (eraIndex >= 1) {
        const std::optional<quint16> eraYear = eraYearIn(year.text);
        fullYear = eraYear ? GregorianYearOf(EraList().at(eraIndex - 1), *eraYear) : 0; // 0: no date
    } else if (d->FYeardigit == yddigit2)
        fullYear += twoDigitCentury(year.text, f[fiYear].Str);
    const quint16 monthValue = fieldValue(month, 1), dayValue = fieldValue(day, 1);
    quint16 hourValue = fieldValue(hour, 0);
    const quint16 minuteValue = fieldValue(minute, 0), secondValue = fieldValue(second, 0);

    TDateTime timeValue = 0, dateValue = 0;
    bool nothing = true;

    if (f[fiHour].IsShown()) {
        const int ampmState = f[fiAmpm].IsShown() ? f[fiAmpm].ItemIndex() : -1;
        const bool twelveHour = ampmState == 0 || ampmState == 1;
        const QString limitMessage = twelveHour ? messages::hourLimit12() : messages::hourLimit24();
        if (hourValue >= (twelveHour ? 12 : 24))
            return fail(derTimeError, limitMessage, &f[fiHour]);
        if (minuteValue >= 60 || secondValue >= 60)
            return fail(derTimeError, limitMessage, &f[fiMinute]);
        if (ampmState == 1)
            hourValue += 12; // 午後 0 is noon
        try {
            timeValue = EncodeTime(hourValue, minuteValue, secondValue, 0);
            nothing = false;
        } catch (const EConvertError &) {
            return fail(derTimeError, messages::invalidTime(), d->FEditAmpm ? &f[fiAmpm] : &f[fiHour]);
        }
    }

    if (f[fiYear].IsShown()) {
        const std::optional<TDateTime> encoded = encodeDate(fullYear, monthValue, dayValue);
        if (!encoded)
            return fail(derDateError, messages::invalidDate(), &f[fiYear]);
        dateValue = *encoded;
        if (fullYear <= 1872)
            return fail(derBeforeBaseDate, messages::beforeBaseDate(), &f[fiYear]);
        if (fullYear >= FirstYearWithoutGengo && d->FGengo)
            return fail(derChangeGengo, messages::eraLimit(), &f[fiYear]);
        if (!d->InDateRange(dateValue))
            return fail(derOutOfRange, d->DateRangeMessage(), &f[fiYear]);
        nothing = false;
    }

    outcome.kind = nothing ? TkzCheckOutcome::Nothing : TkzCheckOutcome::Value;
    outcome.value = composeDateTime(dateValue, timeValue);
    return outcome;
}

bool TkzDateEdit::CheckDateTime()
{
    qCDebug(lcValue, "check");
    d->FErrorKinds = {};
    if (!d->FEditGengo)
        (*d)[fiGengo].SetItemIndex(-1);
    const TkzCheckOutcome outcome = EvaluateFields();
    d->FIsEmpty = outcome.kind == TkzCheckOutcome::Empty || outcome.errors == derAllEmpty;
    const QPointer<TkzDateEdit> alive(this); // the fields' OnChange may delete the control
    switch (outcome.kind) {
    case TkzCheckOutcome::Empty:
        ClearFields();
        if (alive)
            NotifyValue();
        return false;
    case TkzCheckOutcome::Error:
        d->FErrorKinds = outcome.errors;
        InputError(outcome.message, outcome.focus);
        [[fallthrough]];
    case TkzCheckOutcome::Nothing:
        return true;
    case TkzCheckOutcome::Value:
        break;
    }
    try {
        d->FDateTime = outcome.value;
        d->FDate = d->FDateTime;
        DisplayDateTime();
    } catch (const EConvertError &) {
        d->FErrorKinds = derDateTimeError;
        InputError(messages::invalidDateTime(), nullptr);
    }
    if (alive)
        NotifyValue();
    return false;
}

void TkzDateEdit::CommitTypedValue()
{
    const TkzCheckOutcome outcome = EvaluateFields();
    if (outcome.kind == TkzCheckOutcome::Value)
        d->FDateTime = outcome.value;
    else if (outcome.kind == TkzCheckOutcome::Empty)
        d->FDateTime = d->FBaseDate - 1;
    else
        return;
    d->FDate = d->FDateTime;
    NotifyValue();
}

void TkzDateEdit::InputError(const QString &Message, TkzDateEditField *Input)
{
    {
        const QScopedValueRollback<bool> active(s_inputErrorActive, true);
        if (d->FDisplayError)
            TApplication::MessageBox(Message, d->FDialogCaption, MB_OK | MB_ICONINFORMATION);
        FocusField(Input);
    }
    Abort();
}

} // namespace kz
