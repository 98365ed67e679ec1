#include "kzDateEdit.h"

#include "kzDateEditLabel.h"

#include <QComboBox>
#include <QLineEdit>

namespace kz {

namespace {

bool hasDate(TkzDateEditStyle style)
{
    return style <= desYear;
}

bool hasTime(TkzDateEditStyle style)
{
    return style <= desYearMonthDayH || style >= desHourMinuteSecond;
}

} // namespace

void TkzDateEdit::ArrangeControls(bool ClearFirst)
{
    if (!HasChildren())
        return;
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

    const bool date = hasDate(style);
    const bool time = hasTime(style);
    PlaceControl(FGengoCombo, date && FEditGengo);
    PlaceControl(FYearEdit, date);
    PlaceControl(FMonthEdit, date && style != desYear);
    PlaceControl(FDayEdit, style <= desYearMonthDay);
    PlaceControl(FAmpmCombo, time && FEditAmpm);
    PlaceControl(FHourEdit, time);
    PlaceControl(FMinuteEdit, time && style != desYearMonthDayH && style != desHour);
    PlaceControl(FSecondEdit, style == desYearMonthDayHMS || style == desHourMinuteSecond);
}

void TkzDateEdit::PlaceControl(QWidget *Control, bool Shown)
{
    Control->setVisible(Shown);
    if (Control == FYearEdit)
        FYearEdit->setMaxLength(FYeardigit == yddigit4 ? 4 : 2);

    const std::pair<QLineEdit *, TkzDateEditLabel *> captions[] = {
        {FYearEdit, FYearLabel}, {FMonthEdit, FMonthLabel},   {FDayEdit, FDayLabel},
        {FHourEdit, FHourLabel}, {FMinuteEdit, FMinuteLabel}, {FSecondEdit, FSecondLabel},
    };
    for (const auto &[field, label] : captions) {
        if (field == Control)
            label->setVisible(Shown);
    }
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
    if (HasChildren() && !FComponentState.testFlag(csReading))
        DisplayDateTime();
}

void TkzDateEdit::SetEditAmpm(bool Value)
{
    if (FEditAmpm == Value)
        return;
    FEditAmpm = Value;
    ArrangeControls(false);
    if (HasChildren() && !FComponentState.testFlag(csReading))
        DisplayDateTime();
}

void TkzDateEdit::SetYeardigit(TkzYeardigitSet Value)
{
    if (FYeardigit == Value)
        return;
    FYeardigit = Value;
    ArrangeControls(false);
    if (HasChildren())
        DisplayDateTime();
}

} // namespace kz
