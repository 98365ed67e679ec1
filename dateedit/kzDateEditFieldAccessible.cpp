/*
 * Gives assistive technology access to a numeric line edit: its name, value and state, its text
 * and selection, and editing. Nothing is cached here, so each answer is read from the line edit at
 * the time of the call. Edits are worked out on a copy of the text and written back whole through
 * one helper, which is where a read-only field refuses them. Selection and caret calls go straight
 * to the line edit, read-only or not.
 */
#include "kzDateEditAccessible_p.h"

#include "kzDateEditLineEdit_p.h"

namespace kz {

TkzDateEditFieldAccessible::TkzDateEditFieldAccessible(TkzDateEditLineEdit *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
}

TkzDateEditLineEdit *TkzDateEditFieldAccessible::field() const
{
    // The unchecked cast holds because the constructor accepts no other widget type.
    return static_cast<TkzDateEditLineEdit *>(widget());
}

// An assistive technology edits as the user does: a read-only field refuses.
void TkzDateEditFieldAccessible::writeText(const QString &text)
{
    if (!field()->isReadOnly()) {
        // Must live until setText returns: a bare setText would drop the undo history and move the
        // caret to the end.
        const TkzDateEditLineEdit::HeldChange held(field());
        field()->setText(text);
    }
}

QString TkzDateEditFieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return TkzDateEditAccessible::inputName(field());
    if (t == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(t);
}

void TkzDateEditFieldAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        writeText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State TkzDateEditFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (field()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    return state;
}

void *TkzDateEditFieldAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The caller turns the void pointer back into the interface type, so each cast must first
    // select that base's own subobject; a plain this could point elsewhere.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

// A field has one selection at most, index 0.
void TkzDateEditFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    // Without a selection the line edit reports -1 for both ends, so callers get 0 and 0 instead.
    const bool selected = selectionIndex == 0 && field()->hasSelectedText();
    *startOffset = selected ? field()->selectionStart() : 0;
    *endOffset = selected ? field()->selectionEnd() : 0;
}

int TkzDateEditFieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void TkzDateEditFieldAccessible::addSelection(int startOffset, int endOffset)
{
    // Replaces the current selection, if there is one.
    setSelection(0, startOffset, endOffset);
}

void TkzDateEditFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void TkzDateEditFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The line edit wants a start and a length: offsets 1 to 2 become start 1, length 1.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int TkzDateEditFieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void TkzDateEditFieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString TkzDateEditFieldAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range needs the check, since mid() takes a negative length as "to the end":
    // offsets 1 and 0 on "12" would give "2".
    return startOffset <= endOffset ? field()->text().mid(startOffset, endOffset - startOffset) : QString();
}

int TkzDateEditFieldAccessible::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

QRect TkzDateEditFieldAccessible::characterRect(int offset) const
{
    const QRect local = field()->CharacterRect(offset);
    return local.isNull() ? local : local.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int TkzDateEditFieldAccessible::offsetAtPoint(const QPoint &point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

// The digits always fit: putting the caret on the text shows it.
void TkzDateEditFieldAccessible::scrollToSubstring(int startIndex, int)
{
    field()->setCursorPosition(startIndex);
}

// A field's text has no attributes.
QString TkzDateEditFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void TkzDateEditFieldAccessible::deleteText(int startOffset, int endOffset)
{
    writeText(field()->text().remove(startOffset, endOffset - startOffset));
}

void TkzDateEditFieldAccessible::insertText(int offset, const QString &text)
{
    // The line edit cuts the result to its maximum length: with 2, inserting "3" at 1 into "12"
    // makes "132" and leaves "13".
    writeText(field()->text().insert(offset, text));
}

void TkzDateEditFieldAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    writeText(field()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace kz
