#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include "kzDateEditColors_p.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace kz {

namespace {

// One colour for several roles of the input's palette, in every state.
void setRoles(QWidget *input, std::initializer_list<QPalette::ColorRole> roles, TColor color)
{
    QPalette palette = input->palette();
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, ToQColor(color));
    input->setPalette(palette);
}

} // namespace

void setBackground(QWidget *input, TColor color)
{
    setRoles(input, {QPalette::Base, QPalette::Button, QPalette::Window}, color);
}

void setTextColor(QWidget *input, TColor color)
{
    setRoles(input, {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}, color);
}

void TkzDateEdit::SetColor(TColor Value)
{
    if (d->FColor == Value)
        return;
    d->FColor = Value;
    ApplyEnabledColors();
}

void TkzDateEdit::SetDisableColor(TColor Value)
{
    if (d->FDisableColor == Value)
        return;
    d->FDisableColor = Value;
    ApplyEnabledColors();
}

void TkzDateEdit::SetDisableFontColor(TColor Value)
{
    if (d->FDisableFontColor == Value)
        return;
    d->FDisableFontColor = Value;
    ApplyEnabledColors();
}

// The era box and the numeric fields take the control's colours, or the disabled ones; both
// combo boxes follow the control's enabled state. The AM/PM box keeps its colours.
void TkzDateEdit::ApplyEnabledColors()
{
    if (!HasChildren())
        return;
    for (TkzDateEditField &field : d->Fields) {
        if (field.Exists())
            ApplyEnabledColors(field);
    }
}

void TkzDateEdit::ApplyEnabledColors(TkzDateEditField &Field)
{
    const bool enabled = isEnabled();
    QWidget *input = Field.ExistingWidget();
    if (Field.Kind().combo)
        input->setEnabled(enabled);
    if (Field.Id() == fiAmpm)
        return;
    setBackground(input, enabled ? d->FColor : d->FDisableColor);
    setTextColor(input, enabled ? FromQColor(palette().color(QPalette::Text)) : d->FDisableFontColor);
}

void TkzDateEdit::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        ApplyEnabledColors();
        LeaveWhenDisabled();
    } else if (e->type() == QEvent::FontChange)
        ArrangeControls(false);
}

} // namespace kz
