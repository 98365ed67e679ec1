/*
 * Gives the properties their Qt-style writers, and the colours their QColor readers too. Nearly
 * all of them forward to the capitalised method, so that limits and side effects stay in one
 * place; a dialog caption written here is cut by SetDialogCaption, for example. Colours are
 * converted between TColor and QColor on the way. setGengo is the exception: it changes the state
 * itself and may check the fields again.
 */
#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

namespace kz {

// The Qt-named writers of the published properties.

void TkzDateEdit::setEditStyle(TkzDateEditStyle Value) { SetEditStyle(Value); }
void TkzDateEdit::setEditGengo(bool Value) { SetEditGengo(Value); }
void TkzDateEdit::setEditAmpm(bool Value) { SetEditAmpm(Value); }
void TkzDateEdit::setLabelYear(const QString &Value) { SetLabelYear(Value); }
void TkzDateEdit::setLabelMonth(const QString &Value) { SetLabelMonth(Value); }
void TkzDateEdit::setLabelDay(const QString &Value) { SetLabelDay(Value); }
void TkzDateEdit::setLabelHour(const QString &Value) { SetLabelHour(Value); }
void TkzDateEdit::setLabelMinute(const QString &Value) { SetLabelMinute(Value); }
void TkzDateEdit::setLabelSecond(const QString &Value) { SetLabelSecond(Value); }
void TkzDateEdit::setSpaceWidth(int Value) { SetSpaceWidth(Value); }
void TkzDateEdit::setYeardigit(TkzYeardigitSet Value) { SetYeardigit(Value); }
void TkzDateEdit::setAutoSelect(bool Value) { SetAutoSelect(Value); }
void TkzDateEdit::setAutoAdvance(bool Value) { SetAutoAdvance(Value); }
void TkzDateEdit::setShowWeekday(bool Value) { SetShowWeekday(Value); }
void TkzDateEdit::setCanEmpty(bool Value) { SetCanEmpty(Value); }
void TkzDateEdit::setGannen(bool Value) { SetGannen(Value); }
QColor TkzDateEdit::disableColor() const { return ToQColor(DisableColor()); }
void TkzDateEdit::setDisableColor(const QColor &Value) { SetDisableColor(FromQColor(Value)); }
QColor TkzDateEdit::disableFontColor() const { return ToQColor(DisableFontColor()); }
void TkzDateEdit::setDisableFontColor(const QColor &Value) { SetDisableFontColor(FromQColor(Value)); }
void TkzDateEdit::setDropDownKey(bool Value) { SetDropDownKey(Value); }
void TkzDateEdit::setEnterNext(bool Value) { SetEnterNext(Value); }
void TkzDateEdit::setUpDownKeys(TkzUpDownKeys Value) { SetUpDownKeys(Value); }
void TkzDateEdit::setExitCheck(bool Value) { SetExitCheck(Value); }
void TkzDateEdit::setDisplayError(bool Value) { SetDisplayError(Value); }
QColor TkzDateEdit::focusedColor() const { return ToQColor(FocusedColor()); }
void TkzDateEdit::setFocusedColor(const QColor &Value) { SetFocusedColor(FromQColor(Value)); }
void TkzDateEdit::setDialogCaption(const QString &Value) { SetDialogCaption(Value); }
void TkzDateEdit::setTabStop(bool Value) { SetTabStop(Value); }
QColor TkzDateEdit::color() const { return ToQColor(Color()); }
void TkzDateEdit::setColor(const QColor &Value) { SetColor(FromQColor(Value)); }

void TkzDateEdit::setGengo(bool Value)
{
    // Compares with the stored setting, not with the last request. While FEditGengo is false,
    // setGengo(true) passes this test every time, since the setting stays false.
    if (d->FGengo == Value)
        return;
    // Era dates can be on only while FEditGengo is, so a request for true may be refused without
    // notice.
    d->FGengo = d->FEditGengo && Value;
    // The order matters: ReadFields runs only when there are fields and neither flag is set. Input
    // that reads as Error is left alone, so switching the setting does not start a check on it.
    if (d->HasFields() && !(d->FComponentState & (csReading | csDesigning))
        && d->ReadFields().kind != TkzFieldReading::Error)
        d->CheckDateTime();
}

} // namespace kz
