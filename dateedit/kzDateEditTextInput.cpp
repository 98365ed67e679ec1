/*
 * Serves a line edit whose parent widget is a date edit, and gives false for any other parent. A
 * pasted text is parsed and turned into FieldValues first, and each refusal comes before the first
 * write. Only then are the shown inputs filled and edited emitted once.
 */
#include "kzDateEditTextInput_p.h"

#include "kzDateEditNumericInput_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzPastedDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace kz {

namespace {

// What goes into the inputs: item indices for the boxes, texts for the numeric fields.
struct FieldValues
{
    // The array is indexed by field id. An entry without a value leaves that input as it is.
    std::array<std::optional<QString>, fieldCount> texts;
    // Index 0 is a real choice in both boxes, so "leave alone" needs the empty optional.
    std::optional<int> eraIndex, ampmIndex;
};

} // namespace

bool TkzDateEditTextInput::TakesGannen(const QLineEdit *field)
{
    auto *edit = qobject_cast<const TkzDateEdit *>(field->parentWidget());
    if (!edit || !edit->HasChildren())
        return false;
    const TkzDateEditPrivate &f = *edit->d;
    // Item 0 is 西暦 and a negative index is no selection, so an era counts from 1.
    return field == f.Fields[fiYear].ExistingWidget() && f.Fields[fiGengo].IsShown() && f.Fields[fiGengo].ItemIndex() >= 1;
}

bool TkzDateEditTextInput::SpreadDateTime(QLineEdit *field, QStringView text)
{
    auto *edit = qobject_cast<TkzDateEdit *>(field->parentWidget());
    if (!edit || !edit->HasChildren())
        return false;
    const std::optional<TPastedDateTime> pasted = ParsePastedDateTime(text, EraList());
    if (!pasted)
        return false;
    TkzDateEditPrivate &f = *edit->d;
    const bool dateLayout = f[fiYear].IsShown();
    // A date layout needs a date and can do without a time; a time-only layout needs a time and
    // refuses a text that also has a date.
    if (dateLayout ? !pasted->Date.isValid() : pasted->Date.isValid() || !pasted->Time.isValid())
        return false;

    FieldValues values;
    if (dateLayout) {
        const QDate &date = pasted->Date;
        const TEra *era = f.FGengo && f[fiGengo].IsShown() ? pasted->Era : nullptr;
        // An era that the box does not list falls through to the Gregorian branch, as does a date
        // without an era.
        const int eraIndex = era ? f[fiGengo].IndexOf(era->Name) : -1;
        if (eraIndex >= 1) {
            values.eraIndex = eraIndex;
            // The era's first year counts as 1: with FirstYear 2019, the year 2024 gives 6.
            const int eraYear = date.year() - era->FirstYear + 1;
            values.texts[fiYear] = EraYearNumber(eraYear, f.FGannen);
        } else {
            values.eraIndex = 0; // 西暦
            const QString year = IntToStr(date.year());
            // Two digits read back in the century the input check gives them.
            const QString twoDigits = year.right(2);
            // If "24" reads back as 2024, a pasted 1924 is refused here and does not turn into
            // another year.
            if (f.FYeardigit == yddigit2 && twoDigitCentury(twoDigits, f[fiYear].Str) + twoDigits.toInt() != date.year())
                return false;
            values.texts[fiYear] = f.FYeardigit == yddigit2 ? twoDigits : year;
        }
        values.texts[fiMonth] = IntToStr(date.month());
        values.texts[fiDay] = IntToStr(date.day());
    }
    if (pasted->Time.isValid()) {
        int hour = pasted->Time.hour();
        if (f[fiAmpm].IsShown()) {
            // The hour field runs from 0 to 11 beside this box: 0:30 becomes index 0 and hour 0,
            // 12:30 index 1 and hour 0, 13:30 index 1 and hour 1.
            values.ampmIndex = hour < 12 ? 0 : 1;
            hour %= 12;
        }
        values.texts[fiHour] = IntToStr(hour);
        values.texts[fiMinute] = IntToStr(pasted->Time.minute());
        values.texts[fiSecond] = IntToStr(pasted->Time.second());
    }
    for (TkzDateEditField &input : f.Fields) {
        const std::optional<QString> &value = values.texts[input.Id()];
        // All lengths are checked before anything is written, so a text that is too long cannot
        // leave the fields half filled. Boxes have no entry in texts, so Edit() is asked of
        // numeric fields only.
        if (value && input.IsShown() && value->size() > input.Edit()->maxLength())
            return false;
    }

    for (TkzDateEditField &input : f.Fields) {
        if (!input.IsShown())
            continue;
        const std::optional<int> &index = input.Id() == fiGengo ? values.eraIndex : values.ampmIndex;
        // FieldChange is called only for a box whose selection really changes. For a numeric field
        // the index picked above is not used.
        if (input.Kind().combo && index && input.ItemIndex() != *index) {
            input.SetItemIndex(*index);
            RunAbortable([&] { edit->FieldChange(input.Combo()); });
        } else if (const std::optional<QString> &value = values.texts[input.Id()]; !input.Kind().combo && value) {
            input.SetText(*value);
        }
    }
    // The signal comes after the last write, so that a slot reading the control finds the complete
    // value.
    emit edit->edited();
    return true;
}

} // namespace kz
