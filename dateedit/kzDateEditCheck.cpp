/*
 * Turns what the fields hold into the control's value or into a reported problem. ReadFields
 * gathers the inputs, converts them and adds the closed-day rule, so CheckDateTime and
 * CommitTypedValue judge the same reading. CheckDateTime redisplays or clears the fields and
 * routes errors through InputError, which leaves by exception; CommitTypedValue only stores and
 * notifies. FErrorKinds has to be set before InputError, as nothing after that call runs.
 */
#include "kzDateEdit.h"

#include "kzDateEditMessages_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzApplication.h>
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QScopedValueRollback>

#include <iterator>

namespace kz {

namespace {

// What the check says of the problem it found: a message of its own for each problem, in
// the order of TkzFieldProblem, and the range's limits for a date outside it.
QString messageOf(const TkzFieldReading &reading, const TkzDateEditPrivate &d)
{
    const TkzFieldProblem problem = reading.problem;
    using Message = QString (*)();
    // Indexed by the problem's number, so a new enumerator before OutOfRange needs its entry at
    // the same position; the assertion below catches a wrong count, not a wrong order.
    static constexpr Message fixed[] = {nullptr,
                                        messages::allEmpty,
                                        messages::someEmpty,
                                        messages::hourLimit12,
                                        messages::hourLimit24,
                                        messages::invalidTime,
                                        messages::invalidDate,
                                        messages::beforeBaseDate,
                                        messages::eraLimit};
    static_assert(std::size(fixed) == static_cast<std::size_t>(TkzFieldProblem::OutOfRange));
    if (problem == TkzFieldProblem::OutOfRange)
        return d.DateRangeMessage();
    if (problem == TkzFieldProblem::ClosedDay)
        return d.ClosedDayMessage(ToQDate(reading.value));
    const Message message = fixed[static_cast<std::size_t>(problem)];
    return message ? message() : QString();
}

} // namespace

TkzDateEditCheck::TkzDateEditCheck(TkzDateEditPrivate &d)
    : d(d)
{
}

TkzConversionSettings TkzDateEditPrivate::ConversionSettings() const
{
    return {Layout.ArrangedStyle, FEditGengo, FEditAmpm, FGengo, FGannen, FYeardigit, FCanEmpty, Range,
            Shown.texts[fiYear], QDate()};
}

// A whole day that the control refuses as closed; a layout without a day has no day to refuse.
TkzFieldReading TkzDateEditPrivate::ReadFields() const
{
    TkzFieldReading reading = readFields(FieldInput(), ConversionSettings());
    if (reading.kind == TkzFieldReading::Value && Fields[fiDay].IsShown() && q->ClosedDayName(ToQDate(reading.value))) {
        // The value stays in the reading although the kind becomes Error, because messageOf takes
        // the refused date from it.
        reading.kind = TkzFieldReading::Error;
        reading.errors = derClosedDay;
        reading.problem = TkzFieldProblem::ClosedDay;
        reading.fault = fiDay;
    }
    return reading;
}

QString TkzDateEditPrivate::ClosedDayMessage(const QDate &Date) const
{
    return messages::closedDay(WrittenDate(Date), q->ClosedDayName(Date).value_or(QString()));
}

std::optional<QString> TkzDateEdit::ClosedDayName(QDate) const
{
    // No value means the day is open; any string, even an empty one, makes ReadFields refuse the
    // day.
    return std::nullopt;
}

TkzFieldInput TkzDateEditPrivate::FieldInput() const
{
    TkzFieldInput input;
    // The combo inputs are read by item index below, so their entries in texts stay unset.
    for (const TkzDateEditField &field : Fields) {
        if (!field.Kind().combo)
            input.texts[field.Id()] = field.Text();
    }
    input.eraItem = Fields[fiGengo].ItemIndex();
    input.ampmItem = Fields[fiAmpm].ItemIndex();
    return input;
}

bool TkzDateEditCheck::CheckDateTime()
{
    qCDebug(lcValue, "check");
    d.FErrorKinds = {};
    // Must come before ReadFields, which would otherwise pass a leftover era item to the
    // conversion.
    if (!d.FEditGengo)
        d[fiGengo].SetItemIndex(-1);
    const TkzFieldReading reading = d.ReadFields();
    const QPointer<TkzDateEdit> alive(d.q); // the fields' OnChange may delete the control
    switch (reading.kind) {
    case TkzFieldReading::Empty:
        d.ClearFields();
        if (alive)
            d.NotifyValue();
        return false;
    case TkzFieldReading::Error:
        d.FErrorKinds = reading.errors;
        // Throws, so the fallthrough is never taken at run time; a reading without a fault field
        // passes null.
        InputError(messageOf(reading, d), reading.fault ? &d[*reading.fault] : nullptr);
        [[fallthrough]];
    case TkzFieldReading::Nothing:
        return true;
    case TkzFieldReading::Value:
        break;
    }
    // Only a conversion failure is turned into an input error here; the exception that InputError
    // then raises skips the notification below.
    try {
        d.FDateTime = reading.value;
        d.DisplayDateTime();
    } catch (const EConvertError &) {
        d.FErrorKinds = derDateTimeError;
        InputError(messages::invalidDateTime(), nullptr);
    }
    if (alive)
        d.NotifyValue();
    return false;
}

void TkzDateEditCheck::CommitTypedValue()
{
    const TkzFieldReading reading = d.ReadFields();
    if (reading.kind == TkzFieldReading::Value)
        d.FDateTime = reading.value;
    else if (reading.kind == TkzFieldReading::Empty)
        d.FDateTime = d.FBaseDate - 1;
    else
        return;
    d.NotifyValue();
}

void TkzDateEdit::ReportInputError(TkzDateEditErrors Kinds, const QString &Message)
{
    d->FErrorKinds = Kinds;
    d->Check.InputError(Message, nullptr);
}

bool TkzDateEdit::InputErrorActive()
{
    return TkzDateEditCheck::s_inputErrorActive;
}

void TkzDateEditCheck::InputError(const QString &Message, TkzDateEditField *Input)
{
    {
        // One flag serves all date edits; the rollback restores its earlier value, so a nested
        // report leaves it true for the outer one. The block ends before Abort, so the flag covers
        // just the message and the focus change.
        const QScopedValueRollback<bool> active(s_inputErrorActive, true);
        if (d.FDisplayError)
            TApplication::MessageBox(Message, d.FDialogCaption, MB_OK | MB_ICONINFORMATION);
        d.Focus.FocusField(Input);
    }
    Abort();
}

} // namespace kz
