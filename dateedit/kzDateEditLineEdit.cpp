#include "kzDateEditLineEdit_p.h"

#include <QEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QVariant>

namespace kz {

TkzDateEditLineEdit::TkzDateEditLineEdit(QWidget *parent, std::function<void(const QString &)> store)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, std::move(store));
    // Qt signals textEdited just before textChanged.
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_changed = true;
        if (m_holds == 0)
            Tell();
    });
}

TkzDateEditLineEdit::HeldChange::HeldChange(QLineEdit *field)
    : m_field(dynamic_cast<TkzDateEditLineEdit *>(field))
{
    if (m_field)
        ++m_field->m_holds;
}

TkzDateEditLineEdit::HeldChange::~HeldChange()
{
    if (m_field && --m_field->m_holds == 0 && m_field->m_changed)
        m_field->Tell();
}

// The handler may delete the field: it runs from a copy, and nothing follows it.
void TkzDateEditLineEdit::Tell()
{
    const bool edited = std::exchange(m_edited, false);
    m_changed = false;
    if (const std::function<void(bool)> tell = TextChanged)
        tell(edited);
}

// QLineEdit answers every activation of its window with a deferred call whose only work is
// to clear the selection of a field without the focus. Without a selection the call would do
// nothing, and a form of many date edits would queue three per control at every activation
// (and scan them all again as each field is destroyed), so the event goes to QWidget alone.
bool TkzDateEditLineEdit::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !hasSelectedText())
        return QWidget::event(e);
    const HeldChange held(this);
    return QLineEdit::event(e);
}

// QLineEdit answers the input method's question for itself, whatever the widget's
// WA_InputMethodEnabled says.
QVariant TkzDateEditLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TkzDateEditLineEdit::inputMethodEvent(QInputMethodEvent *e)
{
    if (isReadOnly())
        e->ignore();
    else
        QLineEdit::inputMethodEvent(e);
}

// The digits stand on one line, so a character starts where the caret stands moved by the
// width of the text between the caret and the character.
QRect TkzDateEditLineEdit::CharacterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset))
                     - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return {left, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height()};
}

} // namespace kz
