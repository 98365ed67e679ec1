#include "kzDateEdit.h"

#include "kzDateEditLabel.h"
#include "kzWindowSystem.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace kz {

// Sizes and places every child for the layout and fixes the control's size to what it
// computes; nothing else changes that size. Fields follow their captions without overlap,
// as on themed platforms.
void TkzDateEdit::ArrangeControls(bool ClearFirst)
{
    if (!HasChildren())
        return;
    SingleHeight = ws::TextHeight(font()) + 8 * ws::BorderHeight();
    const int sh = SingleHeight;
    int height = sh;
    if (ClearFirst)
        SetEditEmpty();

    const TkzDateEditStyle style = FEditStyle;
    // Hidden fields keep their texts and the input check reads them: a layout without the
    // day (or the month) enters the 1st (and January).
    if (style == desYearMonth) {
        FDayEdit->setText(QStringLiteral("1"));
    } else if (style == desYear) {
        FMonthEdit->setText(QStringLiteral("1"));
        FDayEdit->setText(QStringLiteral("1"));
    }

    const auto right = [](const QWidget *w) { return w->x() + w->width(); };
    const auto setLeft = [](QWidget *w, int x) { w->move(x, w->y()); };
    // Each numeric field and its caption, the caption right after the field.
    const auto placeField = [&](QLineEdit *field, TkzDateEditLabel *label, int x, int labelShift = 0) {
        setLeft(field, x);
        setLeft(label, right(field) + labelShift);
        return right(label);
    };

    const bool date = style <= desYear;
    const bool time = style <= desYearMonthDayH || style >= desHourMinuteSecond;
    const bool twoRows = date && time && FSpaceWidth < 0;
    const int timeTop = twoRows ? sh - FSpaceWidth : 0;
    if (twoRows)
        height = 2 * sh - FSpaceWidth;

    PlaceControl(FGengoCombo, 0, sh, date && FEditGengo);
    PlaceControl(FYearEdit, 0, sh, date);
    PlaceControl(FMonthEdit, 0, sh, date && style != desYear);
    PlaceControl(FDayEdit, 0, sh, style <= desYearMonthDay);
    PlaceControl(FAmpmCombo, timeTop, sh, time && FEditAmpm);
    PlaceControl(FHourEdit, timeTop, sh, time);
    PlaceControl(FMinuteEdit, timeTop, sh, time && style != desYearMonthDayH && style != desHour);
    PlaceControl(FSecondEdit, timeTop, sh, style == desYearMonthDayHMS || style == desHourMinuteSecond);

    int dateEnd = 0;
    if (date) {
        int x = 0;
        if (FEditGengo) {
            setLeft(FGengoCombo, 0);
            x = right(FGengoCombo);
        }
        // The short layouts pull their last captions 2 pixels into the field before them.
        const int shift = style == desYearMonth || style == desYear ? -2 : 0;
        x = placeField(FYearEdit, FYearLabel, x, shift);
        if (style != desYear)
            x = placeField(FMonthEdit, FMonthLabel, x, shift);
        if (style <= desYearMonthDay)
            x = placeField(FDayEdit, FDayLabel, x);
        dateEnd = x;
    }

    int timeEnd = 0;
    if (time) {
        int x = date && !twoRows ? dateEnd + FSpaceWidth : 0;
        if (FEditAmpm) {
            setLeft(FAmpmCombo, x);
            x = right(FAmpmCombo);
        }
        x = placeField(FHourEdit, FHourLabel, x);
        if (!FMinuteEdit->isHidden())
            x = placeField(FMinuteEdit, FMinuteLabel, x);
        if (!FSecondEdit->isHidden())
            x = placeField(FSecondEdit, FSecondLabel, x);
        timeEnd = x;
    }

    setFixedSize(std::max(dateEnd, timeEnd), height);
}

// Shows and sizes one child (its left edge is the layout's), or hides it with no width.
void TkzDateEdit::PlaceControl(QWidget *Control, int Top, int Height, bool Shown)
{
    const QFontMetrics metrics(font());
    TkzDateEditLabel *label = nullptr;
    int width = 0;
    if (Control == FGengoCombo || Control == FAmpmCombo) {
        width = metrics.horizontalAdvance(QStringLiteral("0000")) + 27;
    } else {
        auto *field = static_cast<QLineEdit *>(Control);
        const bool fourDigits = field == FYearEdit && FYeardigit == yddigit4;
        field->setMaxLength(fourDigits ? 4 : 2);
        width = metrics.horizontalAdvance(fourDigits ? QStringLiteral("0000") : QStringLiteral("00")) + 12;
        label = labelOf(field);
    }
    // A hidden child keeps its top; it has no width.
    Control->setGeometry(Control->x(), Shown ? Top : Control->y(), Shown ? width : 0, Height);
    Control->setVisible(Shown);

    if (label) {
        QFont captionFont = font();
        captionFont.setBold(false);
        captionFont.setItalic(false);
        captionFont.setUnderline(false);
        captionFont.setStrikeOut(false);
        label->setFont(captionFont);
        label->setGeometry(label->x(), Shown ? Top : label->y(), Shown ? metrics.horizontalAdvance(label->Text()) + 8 : 0,
                           Height);
        label->setVisible(Shown);
    }
}

TkzDateEditLabel *TkzDateEdit::labelOf(const QLineEdit *Field) const
{
    const std::pair<const QLineEdit *, TkzDateEditLabel *> captions[] = {
        {FYearEdit, FYearLabel}, {FMonthEdit, FMonthLabel},   {FDayEdit, FDayLabel},
        {FHourEdit, FHourLabel}, {FMinuteEdit, FMinuteLabel}, {FSecondEdit, FSecondLabel},
    };
    for (const auto &[field, label] : captions) {
        if (field == Field)
            return label;
    }
    return nullptr;
}

void TkzDateEdit::SetEditStyle(TkzDateEditStyle Value)
{
    if (FEditStyle == Value)
        return;
    FEditStyle = Value;
    if (!FComponentState.testFlag(csReading))
        ArrangeControls(true);
}

void TkzDateEdit::SetLabel(int Index, const QString &Value)
{
    const std::pair<QString *, TkzDateEditLabel *> labels[] = {
        {&FLabelYear, FYearLabel}, {&FLabelMonth, FMonthLabel},   {&FLabelDay, FDayLabel},
        {&FLabelHour, FHourLabel}, {&FLabelMinute, FMinuteLabel}, {&FLabelSecond, FSecondLabel},
    };
    if (Index >= 1 && Index <= 6) {
        const auto &[text, label] = labels[Index - 1];
        *text = Value;
        if (label)
            label->SetText(Value);
    }
    ArrangeControls(false);
}

void TkzDateEdit::SetSpaceWidth(int Value)
{
    if (FSpaceWidth == Value)
        return;
    FSpaceWidth = Value;
    ArrangeControls(false);
}

void TkzDateEdit::SetEditGengo(bool Value)
{
    if (FEditGengo == Value)
        return;
    FEditGengo = Value;
    if (!Value)
        FGengo = false;
    ArrangeControls(false);
    if (!FComponentState.testFlag(csReading))
        DisplayDateTime();
}

void TkzDateEdit::SetEditAmpm(bool Value)
{
    if (FEditAmpm == Value)
        return;
    FEditAmpm = Value;
    ArrangeControls(false);
    if (!FComponentState.testFlag(csReading))
        DisplayDateTime();
}

void TkzDateEdit::SetYeardigit(TkzYeardigitSet Value)
{
    if (FYeardigit == Value)
        return;
    FYeardigit = Value;
    ArrangeControls(false);
    DisplayDateTime();
}

} // namespace kz
