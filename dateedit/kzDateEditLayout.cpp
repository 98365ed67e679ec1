#include "kzDateEdit.h"

#include "kzDateEditLabel.h"
#include "kzDateEdit_p.h"
#include "kzWindowSystem.h"

#include <QComboBox>
#include <QLineEdit>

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

// The caption's font: the control's, without bold, italic, underline or strike-out.
QFont captionFont(QFont font)
{
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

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

    const bool date = style <= desYear;
    const bool time = style <= desYearMonthDayH || style >= desHourMinuteSecond;
    const bool twoRows = date && time && d->FSpaceWidth < 0;
    const int timeTop = twoRows ? sh - d->FSpaceWidth : 0;
    if (twoRows)
        height = 2 * sh - d->FSpaceWidth;
    // The short layouts pull their last captions 2 pixels into the field before them.
    const int dateCaptionShift = style == desYearMonth || style == desYear ? -2 : 0;
    const QFont labelFont = captionFont(font());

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
            width = ws::TextWidth(font(), QStringLiteral("0000")) + 27;
        } else {
            const bool fourDigits = field.Id() == fiYear && d->FYeardigit == yddigit4;
            field.Edit()->setMaxLength(fourDigits ? 4 : 2);
            width = ws::TextWidth(font(), fourDigits ? QStringLiteral("0000") : QStringLiteral("00")) + 12;
            if (label->font() != labelFont)
                label->setFont(labelFont);
        }
        if (!shown) {
            hideChild(input, sh);
            if (label)
                hideChild(label, sh);
            continue;
        }
        const int top = timePart ? timeTop : 0;
        showChild(input, x, top, width, sh);
        x += width;
        if (label) {
            const int labelLeft = x + (timePart ? 0 : dateCaptionShift);
            const int labelWidth = ws::TextWidth(font(), label->Text()) + 8;
            showChild(label, labelLeft, top, labelWidth, sh);
            x = labelLeft + labelWidth;
        }
    }
    const int timeEnd = time ? x : 0;
    setFixedSize(std::max(date ? dateEnd : 0, timeEnd), height);
}

void TkzDateEdit::SetEditStyle(TkzDateEditStyle Value)
{
    if (d->FEditStyle == Value)
        return;
    d->FEditStyle = Value;
    if (!d->FComponentState.testFlag(csReading)) {
        ArrangeControls(true);
        NotifyValue();
    }
}

void TkzDateEdit::SetLabel(TkzDateEditField &Field, const QString &Value)
{
    Field.Caption = Value;
    if (TkzDateEditLabel *label = Field.ExistingLabel())
        label->SetText(Value);
    NameFields();
    ArrangeControls(false);
}

void TkzDateEdit::SetSpaceWidth(int Value)
{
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
    if (d->FYeardigit == Value)
        return;
    d->FYeardigit = Value;
    ArrangeControls(false);
    DisplayDateTime();
}

} // namespace kz
