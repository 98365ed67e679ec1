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
QFont TkzDateEdit::CaptionFont() const
{
    QFont captions = font();
    captions.setBold(false);
    captions.setItalic(false);
    captions.setUnderline(false);
    captions.setStrikeOut(false);
    return captions;
}

// The captions that have no widget of their own.
void TkzDateEdit::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    if (!HasChildren())
        return;
    QPainter painter(this);
    painter.setFont(CaptionFont());
    for (const TkzDateEditField &field : d->Fields) {
        if (field.CaptionShown && !field.ExistingLabel() && field.CaptionRect.intersects(e->rect()))
            paintCaption(painter, field.CaptionRect, field.Caption, captionBackground(palette()), palette());
    }
}

// Sizes and places every child for the layout and fixes the control's size to what it
// computes; nothing else changes that size. Fields follow their captions without overlap,
// as on themed platforms. The inputs the layout shows are created here when they are first
// shown.
void TkzDateEdit::ArrangeControls(bool ClearFirst)
{
    if (!HasChildren())
        return;
    d->SingleHeight = ws::TextHeight(font()) + 8 * ws::BorderHeight();
    const int sh = d->SingleHeight;
    int height = sh;
    if (ClearFirst)
        ClearFields();

    const TkzDateEditStyle style = d->FEditStyle;
    // Hidden fields keep their texts and the input check reads them: a layout without the
    // day (or the month) enters the 1st (and January).
    if (style == desYearMonth) {
        (*d)[fiDay].SetText(QStringLiteral("1"));
    } else if (style == desYear) {
        (*d)[fiMonth].SetText(QStringLiteral("1"));
        (*d)[fiDay].SetText(QStringLiteral("1"));
    }

    const bool date = layoutHasDate(style);
    const bool time = layoutHasTime(style);
    const bool twoRows = date && time && d->FSpaceWidth < 0;
    const int timeTop = twoRows ? sh - d->FSpaceWidth : 0;
    if (twoRows)
        height = 2 * sh - d->FSpaceWidth;
    // The short layouts pull their last captions 2 pixels into the field before them.
    const int dateCaptionShift = style == desYearMonth || style == desYear ? -2 : 0;
    const QFont labelFont = CaptionFont();
    // The contents margins are room kept free around the fields (the picker's button).
    const QMargins margins = contentsMargins();

    int x = 0, dateEnd = 0;
    for (TkzDateEditField &field : d->Fields) {
        const bool timePart = field.Id() >= fiAmpm;
        if (field.Id() == fiAmpm) {
            dateEnd = x;
            x = date && !twoRows ? dateEnd + d->FSpaceWidth : 0;
        }
        const bool shown = shownInLayout(field.Id(), style, d->FEditGengo, d->FEditAmpm);
        if (!shown && !field.Exists())
            continue;
        QWidget *input = field.Widget();
        TkzDateEditLabel *label = field.ExistingLabel();
        int width = 0;
        if (field.Kind().combo) {
            // Wider where the style asks for more room, as a style sheet's padding and
            // border do.
            const int plainWidth = ws::TextWidth(font(), QStringLiteral("0000")) + 27;
            width = std::max(plainWidth, static_cast<TkzDateEditCombo *>(input)->WidthForItems());
        } else {
            // Setting the length rewrites the text, which would drop its undo history.
            const int digits = d->Digits(field.Id());
            if (field.Edit()->maxLength() != digits)
                field.Edit()->setMaxLength(digits);
            width = ws::TextWidth(font(), QString(digits, u'0')) + 12;
            if (label && label->font() != labelFont)
                label->setFont(labelFont);
        }
        if (!shown) {
            hideChild(input, sh);
            field.CaptionShown = false;
            field.CaptionRect.setWidth(0);
            if (label)
                hideChild(label, sh);
            continue;
        }
        const int top = timePart ? timeTop : 0;
        showChild(input, margins.left() + x, margins.top() + top, width, sh);
        x += width;
        if (!field.Kind().combo) {
            const int labelLeft = x + (timePart ? 0 : dateCaptionShift);
            const int labelWidth = ws::TextWidth(font(), field.Caption) + 8;
            field.CaptionRect = QRect(margins.left() + labelLeft, margins.top() + top, labelWidth, sh);
            field.CaptionShown = true;
            if (label)
                showChild(label, field.CaptionRect.x(), field.CaptionRect.y(), labelWidth, sh);
            x = labelLeft + labelWidth;
        }
    }
    update();
    const int timeEnd = time ? x : 0;
    setFixedSize(margins.left() + std::max(date ? dateEnd : 0, timeEnd) + margins.right(),
                 margins.top() + height + margins.bottom());
}

// The size the layout fixed; Qt layouts give the control exactly that.
QSize TkzDateEdit::sizeHint() const
{
    return HasChildren() ? size() : QWidget::sizeHint();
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
        ArrangeControls(true);
        NotifyValue();
    }
}

void TkzDateEdit::SetLabel(TkzDateEditField &Field, const QString &Value)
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
    ArrangeControls(false);
}

void TkzDateEdit::SetEditGengo(bool Value)
{
    if (d->FEditGengo == Value)
        return;
    d->FEditGengo = Value;
    if (!Value)
        d->FGengo = false;
    ArrangeControls(false);
    if (!d->FComponentState.testFlag(csReading))
        DisplayDateTime();
}

void TkzDateEdit::SetEditAmpm(bool Value)
{
    if (d->FEditAmpm == Value)
        return;
    d->FEditAmpm = Value;
    ArrangeControls(false);
    if (!d->FComponentState.testFlag(csReading))
        DisplayDateTime();
}

void TkzDateEdit::SetYeardigit(TkzYeardigitSet Value)
{
    if (d->FYeardigit == Value || !isMember(Value, "SetYeardigit"))
        return;
    d->FYeardigit = Value;
    ArrangeControls(false);
    DisplayDateTime();
}

} // namespace kz
