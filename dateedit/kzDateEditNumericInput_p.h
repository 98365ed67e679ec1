#pragma once

#include "kzDateEditField_p.h" // gannen

#include <QChar>
#include <QClipboard>
#include <QString>

class QEvent;
class QLineEdit;

// What a numeric field of a date edit takes, whichever way text reaches it: ASCII digits,
// and full-width digits (０-９, as copied from Japanese documents) as ASCII digits; in the
// year field while an era is selected, also 元. Every other character is dropped, and the
// field's maximum length counts only what it takes. Text that a program writes with setText
// is the program's and stays as written.
namespace kz {

// A full-width digit as its ASCII digit; any other character as it is.
QChar asciiDigit(QChar c);

// The digits of text (and 元 where the field takes it), as a numeric field takes them.
QString numericText(QStringView text, bool takesGannen = false);

// Pastes the clipboard (or the X11 selection) into a numeric field: a whole date and time
// goes into every field of the layout (kzDateEditPaste.cpp); of any other text, its digits
// replace the selection, up to the field's maximum length.
void pasteNumeric(QLineEdit *field, QClipboard::Mode mode);

// Takes the ways other than plain typing by which text reaches a numeric field: keys with
// Ctrl, Alt or Meta, the paste keys, an input method's commit, a drop, the context menu's
// Paste and the middle button. A drop spreads a whole date as a paste does. Returns true
// when it delivered the event itself.
bool takeNumericInput(QLineEdit *field, QEvent *event);

} // namespace kz
