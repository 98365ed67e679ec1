#include "kzDateEdit.h"

#include "kzDateEditCombo_p.h"
#include "kzDateEditLabel.h"
#include "kzDateEditLabel_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace kz {

namespace {

// A hidden child keeps its place and has no width.
void hideChild(QWidget *child, int height)
{
    child->setGeometry(child->x(), child->y(), 0, height);
    child->setVisible(false);
}

void showChild(QWidget *child, int left, int top, int width, int height)
{
    child->setGeometry(left, top, width, height);
    child->setVisible(true);
}

} // namespace

// The captions' font: the control's, without bold, italic, underline or strike-out.
QFont TkzDateEditPrivate::CaptionFont() const
{
    QFont captions = q->font();
    captions.setBold(false);
    captions.setItalic(false);
    captions.setUnderline(false);
    captions.setStrikeOut(false);
    return captions;
}

// Lays the control out for EditStyle: a style written while the form was read takes effect
// here.
void TkzDateEditPrivate::ArrangeControls(bool ClearFirst)
{
    if (!HasFields())
        return;
    if (ClearFirst)
        ClearFields();
    ArrangedStyle = FEditStyle;
    // Hidden fields keep their texts and the input check reads them: a layout without the
    // day (or the month) enters the 1st (and January).
    if (ArrangedStyle == desYearMonth) {
        (*this)[fiDay].SetText(QStringLiteral("1"));
    } else if (ArrangedStyle == desYear) {
        (*this)[fiMonth].SetText(QStringLiteral("1"));
        (*this)[fiDay].SetText(QStringLiteral("1"));
    }
    PlaceControls();
}

// Sizes and places every input and caption for the layout last arranged, and fixes the
// control's size to what it computes; nothing else changes that size. No text changes. Fields
// follow their captions without overlap, as on themed platforms. The inputs the layout shows
// come into use here.
void TkzDateEditPrivate::PlaceControls()
{
    SingleHeight = ws::TextHeight(q->font()) + 8 * ws::BorderHeight();
    const int sh = SingleHeight;
    int height = sh;
    const TkzDateEditStyle style = ArrangedStyle;

    const bool date = layoutHasDate(style);
    const bool time = layoutHasTime(style);
    const bool twoRows = date && time && FSpaceWidth < 0;
    const int timeTop = twoRows ? sh - FSpaceWidth : 0;
    if (twoRows)
        height = 2 * sh - FSpaceWidth;
    // The short layouts pull their last captions 2 pixels into the field before them.
    const int dateCaptionShift = style == desYearMonth || style == desYear ? -2 : 0;
    const QFont labelFont = CaptionFont();
    // The contents margins are room kept free around the fields (the picker's button).
    const QMargins margins = q->contentsMargins();

    int x = 0, dateEnd = 0;
    for (TkzDateEditField &field : Fields) {
        const bool timePart = field.Id() >= fiAmpm;
        if (field.Id() == fiAmpm) {
            x += PlaceWeekday(QPoint(margins.left() + x, margins.top()));
            dateEnd = x;
            x = date && !twoRows ? dateEnd + FSpaceWidth : 0;
        }
        const bool shown = shownInLayout(field.Id(), style, FEditGengo, FEditAmpm);
        if (!shown && !field.InUse())
            continue;
        field.Use();
        TkzDateEditLabel *label = field.ExistingLabel();
        int width = 0;
        if (field.Kind().combo) {
            // Wider where the style asks for more room, as a style sheet's padding and
            // border do.
            const int plainWidth = ws::TextWidth(q->font(), QStringLiteral("0000")) + 27;
            width = std::max(plainWidth, ComboWidthForItems(field));
        } else {
            const int digits = Digits(field.Id());
            field.SetMaxLength(digits);
            width = ws::TextWidth(q->font(), QString(digits, u'0')) + 12;
            if (label && label->font() != labelFont)
                label->setFont(labelFont);
        }
        if (!shown) {
            field.Place(QRect(field.Geometry().topLeft(), QSize(0, sh)), false); // keeps its place, no width
            field.CaptionShown = false;
            field.CaptionRect.setWidth(0);
            if (label)
                hideChild(label, sh);
            continue;
        }
        const int top = timePart ? timeTop : 0;
        field.Place(QRect(margins.left() + x, margins.top() + top, width, sh), true);
        x += width;
        if (!field.Kind().combo) {
            const int labelLeft = x + (timePart ? 0 : dateCaptionShift);
            const int labelWidth = ws::TextWidth(q->font(), field.Caption) + 8;
            field.CaptionRect = QRect(margins.left() + labelLeft, margins.top() + top, labelWidth, sh);
            field.CaptionShown = true;
            // A caption that reaches into its field lies over it, as its widget does.
            if (!label && IsReal() && dateCaptionShift != 0 && !timePart)
                label = field.Label();
            if (label)
                showChild(label, field.CaptionRect.x(), field.CaptionRect.y(), labelWidth, sh);
            x = labelLeft + labelWidth;
        }
    }
    q->update();
    const int timeEnd = time ? x : 0;
    q->setFixedSize(margins.left() + std::max(date ? dateEnd : 0, timeEnd) + margins.right(),
                 margins.top() + height + margins.bottom());
    FollowFirstInput();
}

// The size the layout fixed; Qt layouts give the control exactly that.
QSize TkzDateEdit::sizeHint() const
{
    return d->HasFields() ? size() : QWidget::sizeHint();
}

QSize TkzDateEdit::minimumSizeHint() const
{
    return sizeHint();
}

void TkzDateEdit::SetEditStyle(TkzDateEditStyle Value)
{
    if (d->FEditStyle == Value || !isMember(Value, "SetEditStyle"))
        return;
    d->FEditStyle = Value;
    if (!d->FComponentState.testFlag(csReading)) {
        d->ArrangeControls(true);
        d->NotifyValue();
    }
}

void TkzDateEditPrivate::SetLabel(TkzDateEditField &Field, const QString &Value)
{
    Field.Caption = cutText(Value, maxCaptionLength);
    if (TkzDateEditLabel *label = Field.ExistingLabel())
        label->SetText(Field.Caption);
    NotifyInputName(Field);
    ArrangeControls(false);
}

void TkzDateEdit::SetSpaceWidth(int Value)
{
    Value = std::clamp(Value, -maxSpaceWidth, maxSpaceWidth);
    if (d->FSpaceWidth == Value)
        return;
    d->FSpaceWidth = Value;
    d->ArrangeControls(false);
}

void TkzDateEdit::SetEditGengo(bool Value)
{
    if (d->FEditGengo == Value)
        return;
    d->FEditGengo = Value;
    if (!Value)
        d->FGengo = false;
    d->ArrangeControls(false);
    if (!d->FComponentState.testFlag(csReading))
        d->DisplayDateTime();
}

void TkzDateEdit::SetEditAmpm(bool Value)
{
    if (d->FEditAmpm == Value)
        return;
    d->FEditAmpm = Value;
    d->ArrangeControls(false);
    if (!d->FComponentState.testFlag(csReading))
        d->DisplayDateTime();
}

void TkzDateEdit::SetYeardigit(TkzYeardigitSet Value)
{
    if (d->FYeardigit == Value || !isMember(Value, "SetYeardigit"))
        return;
    d->FYeardigit = Value;
    d->ArrangeControls(false);
    d->DisplayDateTime();
}

} // namespace kz
