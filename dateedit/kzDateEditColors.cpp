#include "kzDateEdit.h"

#include "kzDateEditColors_p.h"
#include "kzDateEditCombo_p.h"
#include "kzWindowSystem.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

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
    if (FColor == Value)
        return;
    FColor = Value;
    ApplyEnabledColors();
}

void TkzDateEdit::SetDisableColor(TColor Value)
{
    if (FDisableColor == Value)
        return;
    FDisableColor = Value;
    ApplyEnabledColors();
}

void TkzDateEdit::SetDisableFontColor(TColor Value)
{
    if (FDisableFontColor == Value)
        return;
    FDisableFontColor = Value;
    ApplyEnabledColors();
}

// The era box and the numeric fields take the control's colours, or the disabled ones; both
// combo boxes follow the control's enabled state. The AM/PM box keeps its colours.
void TkzDateEdit::ApplyEnabledColors()
{
    if (!HasChildren())
        return;
    const bool enabled = isEnabled();
    FGengoCombo->setEnabled(enabled);
    FAmpmCombo->setEnabled(enabled);
    const TColor text = enabled ? FromQColor(palette().color(QPalette::Text)) : FDisableFontColor;
    for (QWidget *input : Inputs()) {
        if (input == FAmpmCombo)
            continue;
        setBackground(input, enabled ? FColor : FDisableColor);
        setTextColor(input, text);
    }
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

// Draws one item of a combo box. Without AutoSelect and with a focus colour other than
// white, the list shows the selection in the focus colour and the closed box draws on its
// own background; otherwise the item keeps the colours prepared for its state.
void TkzDateEdit::ComboDrawItem(QPainter &Canvas, QComboBox *Control, int Index, QRect Rect, TOwnerDrawState State)
{
    if (!FAutoSelect && FFocusedColor != clWhite) {
        if (State.testFlag(odComboBoxEdit))
            Canvas.setBrush(Qt::NoBrush);
        else
            Canvas.setBrush(ToQColor(State.testFlag(odSelected) ? FFocusedColor : FColor));
        Canvas.setFont(Control->font());
        Canvas.setPen(Control->palette().color(QPalette::Text));
    }
    if (Canvas.brush().style() != Qt::NoBrush)
        Canvas.fillRect(Rect, Canvas.brush());
    Rect.setLeft(Rect.left() + 2);
    if (Index >= 0 && Index < Control->count())
        ws::DrawSingleLineText(Canvas, Rect, Control->itemText(Index), true);
}

TkzDateEditComboDelegate::TkzDateEditComboDelegate(TkzDateEdit *dateEdit, QComboBox *combo)
    : QStyledItemDelegate(combo)
    , m_dateEdit(dateEdit)
    , m_combo(combo)
{
}

void TkzDateEditComboDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    painter->save();
    painter->setFont(m_combo->font());
    painter->setBrush(option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    m_dateEdit->ComboDrawItem(*painter, m_combo, index.row(), option.rect, selected ? odSelected : TOwnerDrawState());
    painter->restore();
}

void TkzDateEditComboPainter::paint(TkzDateEdit *dateEdit, QComboBox *combo)
{
    QStylePainter painter(combo);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(combo->font());
    painter.setPen(combo->palette().color(combo->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    dateEdit->ComboDrawItem(painter, combo, combo->currentIndex(), field, odComboBoxEdit);
}

} // namespace kz
