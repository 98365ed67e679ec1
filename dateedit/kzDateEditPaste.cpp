#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzPastedDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace kz {

bool TkzDateEditPrivate::TakesGannen(const QLineEdit *Field) const
{
    const TkzDateEditField &year = (*this)[fiYear], &gengo = (*this)[fiGengo];
    return HasFields() && Field == year.ExistingWidget() && gengo.IsShown() && gengo.ItemIndex() >= 1;
}

// When text names one date (and time) that the layout can hold, it goes into every input
// the layout shows, as a value shows there. Inputs the layout hides keep their texts; a date
// layout keeps its time fields when the text has no time. Nothing is checked until the value
// is read. False, with nothing changed, for any other text: a time-only layout takes a time
// alone, a date layout a date; a year that the year field cannot hold (two digits of another
// century) is refused too.
bool TkzDateEditPrivate::SpreadDateTime(QStringView Text)
{
    if (!HasFields())
        return false;
    const std::optional<TPastedDateTime> pasted = ParsePastedDateTime(Text, EraList());
    if (!pasted)
        return false;
    const bool dateLayout = (*this)[fiYear].IsShown();
    if (dateLayout ? !pasted->Date.isValid() : pasted->Date.isValid() || !pasted->Time.isValid())
        return false;

    const TkzFieldTexts shown = fieldTextsOf(pasted->Date, (*this)[fiGengo].IsShown() ? pasted->Era : nullptr, pasted->Time,
                                             ConversionSettings());
    // Two digits read back in the century the input check gives them.
    if (shown.eraIndex == 0 && FYeardigit == yddigit2) {
        const QString &twoDigits = *shown.texts[fiYear];
        if (twoDigitCentury(twoDigits, Shown.texts[fiYear]) + twoDigits.toInt() != pasted->Date.year())
            return false;
    }
    for (const TkzDateEditField &input : Fields) {
        const std::optional<QString> &text = shown.texts[input.Id()];
        if (text && input.IsShown() && text->size() > input.MaxLength())
            return false;
    }

    WriteShownInputs(shown);
    return true;
}

void TkzDateEditPrivate::WriteShownInputs(const TkzFieldTexts &shown)
{
    const QPointer<TkzDateEdit> alive(q); // each input's OnChange may delete the control
    for (TkzDateEditField &input : Fields) {
        if (!alive)
            return;
        if (!input.IsShown())
            continue;
        const std::optional<int> &index = input.Id() == fiGengo ? shown.eraIndex : shown.ampmIndex;
        if (input.Kind().combo && index && input.ItemIndex() != *index) {
            input.SetItemIndex(*index);
            RunAbortable([&] { q->FieldChange(input.ExistingWidget()); });
        } else if (const std::optional<QString> &text = shown.texts[input.Id()]; !input.Kind().combo && text) {
            input.SetText(*text);
        }
    }
    if (alive)
        q->DoEdited();
}

} // namespace kz
