#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <kzDateEdit/platform/kzAbort.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace kz {

TkzDateEditFocusTracker::TkzDateEditFocusTracker(TkzDateEditPrivate &d)
    : d(d)
{
}

void TkzDateEditFocusTracker::FocusField(TkzDateEditField *Input)
{
    if (!d.q->isEnabled() || d.q->isHidden())
        return;
    const auto usable = [](const TkzDateEditField &input) { return input.IsShown() && input.IsEnabled(); };
    if (!Input)
        Input = FirstInput();
    // Focused says whether a field has the focus: a field that cannot take it leaves it where it is.
    if (Input && usable(*Input)) {
        Input->SetFocus();
        d.FFocused = true;
    }
}

// The first of the era box, the year field, the AM/PM box and the hour field that the layout
// shows and that is enabled within the control: where a focus given to the control goes.
TkzDateEditField *TkzDateEditFocusTracker::FirstInput()
{
    for (TkzFieldId id : {fiGengo, fiYear, fiAmpm, fiHour}) {
        TkzDateEditField &field = d.Fields[id];
        if (field.IsShown() && field.IsEnabledInControl())
            return &field;
    }
    return nullptr;
}

// The last input that Tab reaches: where Shift+Tab enters the control.
TkzDateEditField *TkzDateEditFocusTracker::LastInput()
{
    for (int id = fieldCount - 1; id >= 0; --id) {
        TkzDateEditField &field = d.Fields[id];
        if (field.IsShown() && field.IsEnabledInControl())
            return &field;
    }
    return nullptr;
}

void TkzDateEdit::FieldEnter(QObject *Sender)
{
    d->Focus.fgTabStop = d->FTabStop;
    if (!d->FTabStop) {
        for (const TkzDateEditField &field : d->Fields) {
            if (QWidget *input = field.ExistingWidget())
                input->setFocusPolicy(Qt::StrongFocus);
        }
    }
    if (auto *combo = qobject_cast<QComboBox *>(Sender); combo && !combo->isHidden()) {
        d->Painter.ShowColors(combo, true);
    } else if (auto *field = qobject_cast<QLineEdit *>(Sender)) {
        d->Painter.ShowColors(field, true);
        if (d->FAutoSelect)
            field->selectAll();
        else
            field->setCursorPosition(0);
    }
    d->FFocused = true;
}

void TkzDateEditFocusTracker::FieldExit(QObject *Sender)
{
    d.Painter.ShowColors(static_cast<QWidget *>(Sender), false);
}

void TkzDateEditFocusTracker::ComboDropDown(QObject *Sender)
{
    d.Painter.ShowColors(static_cast<QWidget *>(Sender), true);
}

void TkzDateEdit::SetTabStop(bool Value)
{
    d->FTabStop = Value;
    for (const TkzDateEditField &field : d->Fields) {
        if (QWidget *input = field.ExistingWidget())
            input->setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// A focus given to the control (a label's mnemonic, setFocus, Tab) goes to its first usable
// input, its focus proxy. With a proxy inside it Qt's Tab chain treats the control as one with
// its inputs, and Tab focus alone lets a label pass the focus on while a click on a caption
// still gives the control none. Untouched, the control takes a focus itself, to become real
// and hand it on.
void TkzDateEditFocusTracker::FollowFirstInput()
{
    TkzDateEditField *first = FirstInput();
    if (!d.IsReal()) {
        d.q->setFocusPolicy(first ? Qt::TabFocus : Qt::NoFocus);
        return;
    }
    QWidget *proxy = first ? first->ExistingWidget() : nullptr;
    if (d.q->focusProxy() == proxy)
        return;
    // Qt hands a policy set on a widget on to its focus proxy; the input keeps its own.
    d.q->setFocusProxy(nullptr);
    d.q->setFocusPolicy(proxy ? Qt::TabFocus : Qt::NoFocus);
    d.q->setFocusProxy(proxy);
}

namespace {

// The date edits that have the focus, or had it when their window lost it: the only ones a
// focus change can take it from.
std::vector<TkzDateEdit *> &controlsWithFocus()
{
    static std::vector<TkzDateEdit *> controls;
    return controls;
}

} // namespace

// One connection serves every date edit of the application, so that a focus change costs
// the same on a form of one control as on a form of a thousand.
void TkzDateEditFocusTracker::FollowApplicationFocus()
{
    static QPointer<QCoreApplication> followed;
    if (followed == QCoreApplication::instance())
        return;
    followed = QCoreApplication::instance();
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &TkzDateEditFocusTracker::ApplicationFocusChanged);
}

// The control the focus enters hears of it first, then the ones it leaves, whose exit check
// may take it back.
void TkzDateEditFocusTracker::ApplicationFocusChanged(QWidget *Old, QWidget *Now)
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto *control = qobject_cast<TkzDateEdit *>(widget)) {
            TkzDateEditPrivate::get(control)->Focus.FocusChanged(Old, Now);
            break;
        }
    }
    const std::vector<TkzDateEdit *> leaving = controlsWithFocus(); // the handlers change the list
    for (TkzDateEdit *control : leaving) {
        const std::vector<TkzDateEdit *> &now = controlsWithFocus();
        if (std::find(now.begin(), now.end(), control) != now.end())
            TkzDateEditPrivate::get(control)->Focus.FocusChanged(Old, Now);
    }
}

void TkzDateEditFocusTracker::SetFocusInside(bool Inside)
{
    FFocusInside = Inside;
    std::vector<TkzDateEdit *> &controls = controlsWithFocus();
    controls.erase(std::remove(controls.begin(), controls.end(), d.q), controls.end());
    if (Inside)
        controls.push_back(d.q);
}

// Entering and leaving the control as a whole. Focus that moves to another window (a
// message box, the calendar pop-up) and back has not left it.
void TkzDateEditFocusTracker::FocusChanged(QWidget *Old, QWidget *Now)
{
    Q_UNUSED(Old);
    // Another control's handler of this same change may have moved the focus on already.
    Now = QApplication::focusWidget();
    if (!Now)
        return;
    const bool inside = d.q->isAncestorOf(Now);
    if (inside && !FFocusInside) {
        SetFocusInside(true);
        if (d.q->OnEnter)
            d.q->OnEnter(d.q);
    } else if (!inside && FFocusInside && Now->window() == d.q->window()) {
        LeaveControl();
    }
}

// The focus has left the control as a whole. What the fields form is committed and told, as
// a QDateEdit tells what is typed. Item delegates and QDataWidgetMapper commit when their
// editor loses the focus, which the control's inputs hold, so the control is told itself once
// its exit check has passed; a check that takes the focus back tells nothing.
void TkzDateEditFocusTracker::LeaveControl()
{
    SetFocusInside(false);
    const QPointer<TkzDateEdit> alive(d.q); // OnExit, the check's signals and the commit may delete it
    RunAbortable([&] {
        d.DoExit();
        if (!alive)
            return;
        d.Check.CommitTypedValue();
        if (!alive)
            return;
        // The control's own focus-out is what a mapper or a delegate commits on. Fields
        // that form no date are left for the user to put right, and their model keeps its
        // value rather than taking an empty one.
        if (!d.q->validate()) {
            QFocusEvent focusOut(QEvent::FocusOut, FocusOutReason);
            QCoreApplication::sendEvent(d.q, &focusOut);
        }
        if (alive)
            d.DoEditingFinished();
    });
}

// Disabling the control takes the focus from its field without a new focus widget: the
// focus has left the control.
void TkzDateEditFocusTracker::LeaveWhenDisabled()
{
    if (!d.q->isEnabled() && FFocusInside)
        LeaveControl();
}

void TkzDateEdit::DoExit()
{
    const QPointer<TkzDateEdit> alive(this);
    if (OnExit)
        OnExit(this);
    if (!alive)
        return;
    // While an input check's message box is open, or its field takes the focus back, no
    // other exit check runs: leaving one invalid control for another never chains boxes.
    // A disabled control is one the user is not in: it gets no exit check.
    if (d->FExitCheck && !TkzDateEditCheck::s_inputErrorActive && isEnabled())
        d->Check.CheckDateTime();
    if (!alive)
        return;
    SetTabStop(d->Focus.fgTabStop);
    d->FFocused = false;
}

void TkzDateEdit::DoEditingFinished()
{
    emit editingFinished();
}

} // namespace kz
