#include "kzDateEdit.h"

#include "kzDateEditCombo_p.h"
#include "kzDateEdit_p.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace kz {

bool TkzDateEdit::ReadOnly() const { return d->FReadOnly; }
bool TkzDateEdit::isReadOnly() const { return ReadOnly(); }
void TkzDateEdit::setReadOnly(bool Value) { SetReadOnly(Value); }
TColor TkzDateEdit::ReadOnlyColor() const { return d->FReadOnlyColor; }
QColor TkzDateEdit::readOnlyColor() const { return d->Painter.ReadOnlyBackground(); }
void TkzDateEdit::setReadOnlyColor(const QColor &Value) { SetReadOnlyColor(FromQColor(Value)); }

// The inputs refuse the user's changes and take the read-only colours; the control tells
// itself, as a line edit does, so that a picker follows with its button.
void TkzDateEdit::SetReadOnly(bool Value)
{
    if (d->FReadOnly == Value)
        return;
    d->FReadOnly = Value;
    for (TkzDateEditField &field : d->Fields) {
        if (field.ExistingWidget())
            d->ApplyReadOnly(field);
    }
    d->Painter.ApplyEnabledColors();
    QEvent changed(QEvent::ReadOnlyChange);
    QCoreApplication::sendEvent(this, &changed);
}

// A numeric field is a read-only line edit; a box refuses in TkzDateEditCombo, and an open
// list closes.
void TkzDateEditPrivate::ApplyReadOnly(TkzDateEditField &Field)
{
    QWidget *input = Field.ExistingWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(input)) {
        edit->setReadOnly(FReadOnly);
        // QLineEdit turns the input method on again when it becomes editable.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        return;
    }
    auto *combo = static_cast<TkzDateEditCombo *>(input);
    if (FReadOnly && combo->ListShown())
        combo->hidePopup();
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.readOnly = true;
        QAccessibleStateChangeEvent event(combo, changed);
        QAccessible::updateAccessibility(&event);
    }
}

// The read-only background: the colour the program set, else the palette's window colour
// moved just far enough towards black or white, whichever stands out more from it, that the
// field stands apart from the window (a contrast of 1.1, as far as a caption's grey). An
// editable field's base lies on the other side of the window: lighter under a light
// palette, darker under a dark one.
QColor TkzDateEditPainter::ReadOnlyBackground() const
{
    if (ReadOnlyColorSet)
        return ToQColor(d.FReadOnlyColor);
    const QColor window = d.q->palette().color(QPalette::Window);
    return ReadableInk(window, window, 1.1);
}

void TkzDateEdit::SetReadOnlyColor(TColor Value)
{
    if (d->FReadOnlyColor == Value && d->Painter.ReadOnlyColorSet)
        return;
    d->FReadOnlyColor = Value;
    d->Painter.ReadOnlyColorSet = true;
    d->Painter.ApplyEnabledColors();
}

} // namespace kz
