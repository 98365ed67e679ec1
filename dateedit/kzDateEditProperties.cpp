/*
 * Reads the control's properties from the private object's members and writes those whose value
 * only has to be stored. Captions are kept in the table of inputs, and their writes go through
 * Layout. The child accessors at the end use the same table, but they create the widget they are
 * asked for, so calling one is more than a read. They test HasFields first and return null without
 * fields, whereas the caption readers index the table directly.
 */
#include "kzDateEdit.h"

#include "kzDateEditCombo_p.h"
#include "kzDateEdit_p.h"

namespace kz {

// Properties whose write only stores the value.

TkzDateEditStyle TkzDateEdit::EditStyle() const { return d->FEditStyle; }
bool TkzDateEdit::EditGengo() const { return d->FEditGengo; }
bool TkzDateEdit::EditAmpm() const { return d->FEditAmpm; }
int TkzDateEdit::SpaceWidth() const { return d->FSpaceWidth; }
TkzYeardigitSet TkzDateEdit::Yeardigit() const { return d->FYeardigit; }
// The caption comes from the table and not from a label widget, so reading it creates none.
// paintEvent draws the same text while the label does not exist.
QString TkzDateEdit::LabelYear() const { return (*d)[fiYear].Caption; }
QString TkzDateEdit::LabelMonth() const { return (*d)[fiMonth].Caption; }
QString TkzDateEdit::LabelDay() const { return (*d)[fiDay].Caption; }
QString TkzDateEdit::LabelHour() const { return (*d)[fiHour].Caption; }
QString TkzDateEdit::LabelMinute() const { return (*d)[fiMinute].Caption; }
QString TkzDateEdit::LabelSecond() const { return (*d)[fiSecond].Caption; }
void TkzDateEdit::SetLabelYear(const QString &Value) { d->Layout.SetLabel((*d)[fiYear], Value); }
void TkzDateEdit::SetLabelMonth(const QString &Value) { d->Layout.SetLabel((*d)[fiMonth], Value); }
void TkzDateEdit::SetLabelDay(const QString &Value) { d->Layout.SetLabel((*d)[fiDay], Value); }
void TkzDateEdit::SetLabelHour(const QString &Value) { d->Layout.SetLabel((*d)[fiHour], Value); }
void TkzDateEdit::SetLabelMinute(const QString &Value) { d->Layout.SetLabel((*d)[fiMinute], Value); }
void TkzDateEdit::SetLabelSecond(const QString &Value) { d->Layout.SetLabel((*d)[fiSecond], Value); }

bool TkzDateEdit::AutoSelect() const { return d->FAutoSelect; }
void TkzDateEdit::SetAutoSelect(bool Value) { d->FAutoSelect = Value; }
bool TkzDateEdit::CanEmpty() const { return d->FCanEmpty; }
void TkzDateEdit::SetCanEmpty(bool Value) { d->FCanEmpty = Value; }
bool TkzDateEdit::Gengo() const { return d->FGengo; }
bool TkzDateEdit::DropDownKey() const { return d->FDropDownKey; }
void TkzDateEdit::SetDropDownKey(bool Value) { d->FDropDownKey = Value; }
bool TkzDateEdit::EnterNext() const { return d->FEnterNext; }
void TkzDateEdit::SetEnterNext(bool Value) { d->FEnterNext = Value; }
bool TkzDateEdit::ExitCheck() const { return d->FExitCheck; }
void TkzDateEdit::SetExitCheck(bool Value) { d->FExitCheck = Value; }
bool TkzDateEdit::DisplayError() const { return d->FDisplayError; }
void TkzDateEdit::SetDisplayError(bool Value) { d->FDisplayError = Value; }
QString TkzDateEdit::DialogCaption() const { return d->FDialogCaption; }
// Stores at most maxDialogCaptionLength UTF-16 units, so DialogCaption can read back shorter than
// what was written.
void TkzDateEdit::SetDialogCaption(const QString &Value) { d->FDialogCaption = cutText(Value, maxDialogCaptionLength); }
bool TkzDateEdit::TabStop() const { return d->FTabStop; }

TColor TkzDateEdit::Color() const { return d->FColor; }
TColor TkzDateEdit::FocusedColor() const { return d->FFocusedColor; }
void TkzDateEdit::SetFocusedColor(TColor Value) { d->FFocusedColor = Value; }
TColor TkzDateEdit::DisableColor() const { return d->FDisableColor; }
TColor TkzDateEdit::DisableFontColor() const { return d->FDisableFontColor; }

TDateTime TkzDateEdit::BaseDate() const { return d->FBaseDate; }
// setDateTime returns nothing. When it refuses a date outside what the control can show, it leaves
// derSetDateTimeError here and the value as it was.
TkzDateEditErrors TkzDateEdit::ErrorKinds() const { return d->FErrorKinds; }
bool TkzDateEdit::Focused() const { return d->FFocused; }
TComponentState TkzDateEdit::ComponentState() const { return d->FComponentState; }
// setGengo looks at these flags: while csReading or csDesigning is set, it changes the setting
// without checking the fields.
void TkzDateEdit::SetComponentState(TComponentState State) { d->FComponentState = State; }

// The length counts UTF-16 units, not characters, and must be at least 1 when the text is not
// empty, because the unit at length - 1 is read.
QString cutText(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // A cut between the halves of a surrogate pair would leave a broken character, so the whole
    // pair is dropped. With "a😀b", which is 4 units, and length 2, the unit at index 1 is a high
    // surrogate and the result is "a", one unit shorter than allowed.
    return text.left(text.at(length - 1).isHighSurrogate() ? length - 1 : length);
}

// The children, as views of the table of inputs: asking for one makes the control real.

namespace {

// The program asked for the box: it holds its items from now on.
QComboBox *filledCombo(TkzDateEditField &field)
{
    // The cast is unchecked, so only a field whose box is a TkzDateEditCombo may come here; both
    // callers pass a combo field.
    auto *combo = static_cast<TkzDateEditCombo *>(field.Combo());
    combo->Fill();
    return combo;
}

} // namespace

// HasFields has to come before the table lookup, and callers must be ready for null. Code that
// only wants to know whether a widget is there should use ExistingWidget, as TakesGannen does,
// because this call creates the box and fills it.
QComboBox *TkzDateEdit::GengoCombo() const { return d->HasFields() ? filledCombo((*d)[fiGengo]) : nullptr; }
QComboBox *TkzDateEdit::AmpmCombo() const { return d->HasFields() ? filledCombo((*d)[fiAmpm]) : nullptr; }
// From the moment the widget exists, paintEvent stops drawing this input and leaves it to the
// widget.
QLineEdit *TkzDateEdit::YearEdit() const { return d->HasFields() ? (*d)[fiYear].Edit() : nullptr; }
QLineEdit *TkzDateEdit::MonthEdit() const { return d->HasFields() ? (*d)[fiMonth].Edit() : nullptr; }
QLineEdit *TkzDateEdit::DayEdit() const { return d->HasFields() ? (*d)[fiDay].Edit() : nullptr; }
QLineEdit *TkzDateEdit::HourEdit() const { return d->HasFields() ? (*d)[fiHour].Edit() : nullptr; }
QLineEdit *TkzDateEdit::MinuteEdit() const { return d->HasFields() ? (*d)[fiMinute].Edit() : nullptr; }
QLineEdit *TkzDateEdit::SecondEdit() const { return d->HasFields() ? (*d)[fiSecond].Edit() : nullptr; }
// A label is created separately from its input: asking for one ends the painting of the caption
// only.
TkzDateEditLabel *TkzDateEdit::YearLabel() const { return d->HasFields() ? (*d)[fiYear].Label() : nullptr; }
TkzDateEditLabel *TkzDateEdit::MonthLabel() const { return d->HasFields() ? (*d)[fiMonth].Label() : nullptr; }
TkzDateEditLabel *TkzDateEdit::DayLabel() const { return d->HasFields() ? (*d)[fiDay].Label() : nullptr; }
TkzDateEditLabel *TkzDateEdit::HourLabel() const { return d->HasFields() ? (*d)[fiHour].Label() : nullptr; }
TkzDateEditLabel *TkzDateEdit::MinuteLabel() const { return d->HasFields() ? (*d)[fiMinute].Label() : nullptr; }
TkzDateEditLabel *TkzDateEdit::SecondLabel() const { return d->HasFields() ? (*d)[fiSecond].Label() : nullptr; }

} // namespace kz
