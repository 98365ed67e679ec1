#include "kzDateEditLineEdit_p.h"

#include <QEvent>

namespace kz {

// QLineEdit answers every activation of its window with a deferred call whose only work is
// to clear the selection of a field without the focus. Without a selection the call would do
// nothing, and a form of many date edits would queue three per control at every activation
// (and scan them all again as each field is destroyed), so the event goes to QWidget alone.
bool TkzDateEditLineEdit::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !hasSelectedText())
        return QWidget::event(e);
    return QLineEdit::event(e);
}

} // namespace kz
