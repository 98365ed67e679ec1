#pragma once

class QString;

namespace kz {

class TkzDateEditField;
class TkzDateEditPrivate;

// The input check of a date edit (kzDateEditCheck.cpp): it reads the fields through the
// conversion and reports a problem with a message box and the focus on the field at fault.
class TkzDateEditCheck
{
public:
    explicit TkzDateEditCheck(TkzDateEditPrivate &d);

    // Runs the input check: a problem is reported and ends in EAbort; true when the layout
    // shows neither a date nor a time.
    bool CheckDateTime();
    // Commits and tells what the fields form, silently: the fields stay as typed, and fields
    // that form no value commit nothing.
    void CommitTypedValue();
    [[noreturn]] void InputError(const QString &Message, TkzDateEditField *Input);
    // An input check's message box is open, or its field is taking the focus back.
    static inline bool s_inputErrorActive = false;

private:
    TkzDateEditPrivate &d;
};

} // namespace kz
