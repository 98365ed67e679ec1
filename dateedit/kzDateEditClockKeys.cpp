#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QDateTime>
#include <QKeyEvent>

namespace kz {

// Ctrl+; is today, and Ctrl+: the time: a Japanese keyboard has a key of its own for ":",
// where a US one gives it, or its ";", with Shift.
bool TkzDateEditPrivate::ClockKey(const QKeyEvent *Event)
{
    const Qt::KeyboardModifiers modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    const Qt::KeyboardModifiers control = Qt::ControlModifier, shifted = Qt::ControlModifier | Qt::ShiftModifier;
    const bool date = Event->key() == Qt::Key_Semicolon && modifiers == control;
    const bool time = (Event->key() == Qt::Key_Colon && (modifiers == control || modifiers == shifted))
                      || (Event->key() == Qt::Key_Semicolon && modifiers == shifted);
    if (!date && !time)
        return false;
    if (FReadOnly || !q->isEnabled() || !(*this)[date ? fiYear : fiHour].IsShown())
        return true;
    const QDateTime now = QDateTime::currentDateTime();
    if (date) {
        const TEra *era = (*this)[fiGengo].IsShown() ? EraOfDate(FromQDateTime(now.date(), QTime(0, 0))) : nullptr;
        WriteShownInputs(fieldTextsOf(now.date(), era, QTime(), ConversionSettings()));
    } else {
        WriteShownInputs(fieldTextsOf(QDate(), nullptr, now.time(), ConversionSettings()));
    }
    return true;
}

} // namespace kz
