#pragma once

#include <Qt>

class QObject;
class QWidget;

namespace kz {

class TkzDateEditField;
class TkzDateEditPrivate;

// The focus tracker of a date edit (kzDateEditFocus.cpp): one connection to the
// application's focus changes for every date edit, entering and leaving the control as a
// whole, and where a focus given to the control goes.
class TkzDateEditFocusTracker
{
public:
    explicit TkzDateEditFocusTracker(TkzDateEditPrivate &d);

    static void FollowApplicationFocus();
    static void ApplicationFocusChanged(QWidget *Old, QWidget *Now);
    void SetFocusInside(bool Inside);
    void FocusChanged(QWidget *Old, QWidget *Now);
    void LeaveControl();
    void LeaveWhenDisabled();
    void FocusField(TkzDateEditField *Input);
    TkzDateEditField *FirstInput();
    TkzDateEditField *LastInput();
    void FollowFirstInput();
    void FieldExit(QObject *Sender);
    void ComboDropDown(QObject *Sender);

    bool fgTabStop = false;    // TabStop as it was when a field received the focus
    bool FFocusInside = false; // the focus is in one of the inputs, or was when the window lost it
    Qt::FocusReason FocusOutReason = Qt::OtherFocusReason; // of the last input that lost the focus

private:
    TkzDateEditPrivate &d;
};

} // namespace kz
