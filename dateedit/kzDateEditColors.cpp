#include "kzDateEdit.h"

#include "kzDateEditCombo_p.h"
#include "kzDateEdit_p.h"

#include <QEvent>

#include <map>
#include <tuple>
#include <utility>

namespace kz {

namespace {

// The brush of a colour, one for every input of every date edit that shows it: a form of
// many date edits would otherwise hold a brush per role, state and input. The few colours a
// program uses are kept; should it use many, the list starts over.
QBrush sharedBrush(const QColor &color)
{
    static std::map<QRgb, QBrush> brushes;
    if (brushes.size() >= 32)
        brushes.clear();
    return brushes.try_emplace(color.rgb(), color).first->second;
}

// One colour for several roles of the input's palette, in every state.
void setRoles(QPalette &palette, std::initializer_list<QPalette::ColorRole> roles, const QColor &color)
{
    const QBrush brush = sharedBrush(color);
    for (const QPalette::ColorRole role : roles)
        palette.setBrush(role, brush);
}

// A palette with an input's background and text, whatever its state.
QPalette withColors(QPalette palette, const std::pair<QColor, QColor> &colors)
{
    setRoles(palette, {QPalette::Base, QPalette::Button, QPalette::Window}, colors.first);
    setRoles(palette, {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}, colors.second);
    return palette;
}

// An unchanged palette is left as it is, so that the style's drawings of it stay valid.
void setColors(QWidget *input, const std::pair<QColor, QColor> &colors)
{
    input->setPalette(withColors(input->palette(), colors));
}

// The focus colour shows while the input has the focus or its list is open.
bool showsFocus(QWidget *input)
{
    auto *combo = dynamic_cast<TkzDateEditCombo *>(input);
    return input->hasFocus() || (combo && combo->ListShown());
}

} // namespace

// Disabled, an input shows the pair of disabled colours as they are. Enabled, it shows the
// focus colour or its own background, with its text in the palette's text colour where that
// reads on it, else in black or white.
std::pair<QColor, QColor> TkzDateEditPainter::FieldColors(bool Focused) const
{
    if (!d.q->isEnabled())
        return {ToQColor(d.FDisableColor), ToQColor(d.FDisableFontColor)};
    const QColor background = Focused ? ToQColor(d.FFocusedColor) : FieldBackground();
    return {background, ReadableTextColor(background, d.q->palette().color(QPalette::Text))};
}

void TkzDateEditPainter::ShowColors(QWidget *Input, bool Focused)
{
    setColors(Input, FieldColors(Focused));
}

// The palette an input without a widget is painted in: the one its widget would have,
// unfocused. A combo box keeps the control's until a colour or state of the control
// colours it.
QPalette TkzDateEditPainter::PaintedPalette(const TkzDateEditField &Field) const
{
    const QPalette &own = d.q->palette();
    if (Field.Kind().combo && d.q->isEnabled() && !ColorSet && !d.FReadOnly)
        return own;
    // Made once for every control painted in the same palette and colours.
    static std::map<std::tuple<qint64, QRgb, QRgb>, QPalette> painted;
    const std::pair<QColor, QColor> colors = FieldColors(false);
    const auto key = std::make_tuple(own.cacheKey(), colors.first.rgba(), colors.second.rgba());
    if (const auto kept = painted.find(key); kept != painted.end()) {
        QPalette palette = kept->second;
        palette.setCurrentColorGroup(own.currentColorGroup());
        return palette;
    }
    if (painted.size() >= 32)
        painted.clear();
    return painted.try_emplace(key, withColors(own, colors)).first->second;
}

// The background of an unfocused input: the read-only one while read-only; else the colour
// the program set, else the palette's base (white under a light palette, as Color's default).
QColor TkzDateEditPainter::FieldBackground() const
{
    if (d.FReadOnly)
        return ReadOnlyBackground();
    return ColorSet ? ToQColor(d.FColor) : d.q->palette().color(QPalette::Base);
}

// A write of any colour, white too, is a colour set by the program: the fields stop
// following the palette.
void TkzDateEdit::SetColor(TColor Value)
{
    if (d->FColor == Value && d->Painter.ColorSet)
        return;
    d->FColor = Value;
    d->Painter.ColorSet = true;
    d->Painter.ApplyEnabledColors();
}

void TkzDateEdit::SetDisableColor(TColor Value)
{
    if (d->FDisableColor == Value)
        return;
    d->FDisableColor = Value;
    d->Painter.ApplyEnabledColors();
}

void TkzDateEdit::SetDisableFontColor(TColor Value)
{
    if (d->FDisableFontColor == Value)
        return;
    d->FDisableFontColor = Value;
    d->Painter.ApplyEnabledColors();
}

// Every input takes the control's colours for its state; both combo boxes follow the
// control's enabled state.
void TkzDateEditPainter::ApplyEnabledColors()
{
    if (!d.HasFields())
        return;
    d.q->update(); // the inputs without a widget
    for (TkzDateEditField &field : d.Fields) {
        if (field.ExistingWidget())
            ApplyEnabledColors(field);
    }
}

void TkzDateEditPainter::ApplyEnabledColors(TkzDateEditField &Field)
{
    QWidget *input = Field.ExistingWidget();
    if (Field.Kind().combo)
        Field.SetEnabledInControl(d.q->isEnabled());
    ShowColors(input, d.q->isEnabled() && showsFocus(input));
}

} // namespace kz
