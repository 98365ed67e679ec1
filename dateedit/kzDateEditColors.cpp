#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include "kzDateEditColors_p.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <map>

namespace kz {

namespace {

// The brush of a colour, one for every input of every date edit that shows it: a form of
// many date edits would otherwise hold a brush per role, state and input. The few colours a
// program uses are kept; should it use many, the list starts over.
QBrush sharedBrush(TColor color)
{
    static std::map<TColor, QBrush> brushes;
    if (brushes.size() >= 32)
        brushes.clear();
    return brushes.try_emplace(color, ToQColor(color)).first->second;
}

// One colour for several roles of the input's palette, in every state.
void setRoles(QWidget *input, std::initializer_list<QPalette::ColorRole> roles, TColor color)
{
    QPalette palette = input->palette();
    const QBrush brush = sharedBrush(color);
    for (const QPalette::ColorRole role : roles)
        palette.setBrush(role, brush);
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
