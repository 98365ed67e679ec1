/*
 * Maps each control kind to its report label and command-line name, and builds the control itself
 * for a benchmark form. One table serves both lookups, searched by kind for the label and by name
 * for the option. The builder first branches off the kinds that need their own construction; the
 * remaining ones share a path that creates a TkzDateEdit or its picker, sets the style, then the
 * value, and touches the inputs last. Whatever is built gets the given window as its parent.
 */
#include "ControlKinds.h"

#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/picker/kzDatePeriodPicker.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

namespace {

struct KindNames
{
    // The key: a kind has one row, and the searches stop at the first match.
    ControlKind kind;
    const char *name, *label;
};

const KindNames kindNames[] = {
    {ControlKind::QtDateEdit, "qdateedit", "QDateEdit (calendar pop-up)"},
    {ControlKind::DateEdit, "dateedit", "TkzDateEdit default"},
    {ControlKind::DateEditEightFields, "dateedit-hms", "TkzDateEdit HMS+AM/PM"},
    {ControlKind::Picker, "picker", "TkzDateEditPicker default"},
    {ControlKind::DateEditTouched, "dateedit-touched", "TkzDateEdit default, touched"},
    {ControlKind::PickerTouched, "picker-touched", "TkzDateEditPicker, touched"},
    {ControlKind::PlainParts, "parts", "Qt parts alone (date edit)"},
    {ControlKind::PlainPartsWithButton, "parts-button", "Qt parts alone (picker)"},
    {ControlKind::QtDateEditPair, "qdateedit-pair", "2 x QDateEdit (pop-ups)"},
    {ControlKind::PeriodPicker, "period", "TkzDatePeriodPicker"},
};

// The period crosses a month end. Its start is also the date of the QDateEdit kinds; addControl
// and addPlainParts write that day out again, so a change here must be made there too.
const QDate periodStart(2024, 3, 15), periodEnd(2024, 4, 14);

QDateEdit *addQtDateEdit(QWidget *window, QPoint position, QDate date)
{
    auto *edit = new QDateEdit(date, window);
    edit->setCalendarPopup(true);
    edit->move(position);
    return edit;
}

// Places everything by fixed coordinates, without a layout, so no layout cost enters the floor.
// The button takes the 28 pixels from 200 to 228 that the wider control adds.
QWidget *addPlainParts(QWidget *window, QPoint position, bool button)
{
    auto *control = new QWidget(window);
    control->setGeometry(QRect(position, QSize(button ? 228 : 200, 22)));
    auto *eras = new QComboBox(control);
    eras->addItems({QStringLiteral("西暦"), QStringLiteral("明治"), QStringLiteral("大正"), QStringLiteral("昭和"),
                    QStringLiteral("平成"), QStringLiteral("令和")});
    // Index 5 is 令和, whose year 6 is 2018 + 6 = 2024, so the boxes read 15 March 2024 like the
    // other kinds.
    eras->setCurrentIndex(5);
    eras->setGeometry(0, 0, 56, 22);
    const struct { const char *text; int left, width; } fields[] = {{"6", 60, 36}, {"3", 112, 28}, {"15", 156, 28}};
    for (const auto &field : fields)
        (new QLineEdit(QLatin1String(field.text), control))->setGeometry(field.left, 0, field.width, 22);
    if (button)
        (new QToolButton(control))->setGeometry(200, 0, 28, 22);
    return control;
}

} // namespace

QString kindLabel(ControlKind kind)
{
    for (const KindNames &names : kindNames) {
        if (names.kind == kind)
            return QLatin1String(names.label);
    }
    return {};
}

// Writes kind only on a match; on false the caller's value stays as it was. The comparison is
// case-sensitive.
bool kindFromName(const QString &name, ControlKind &kind)
{
    for (const KindNames &names : kindNames) {
        if (name == QLatin1String(names.name)) {
            kind = names.kind;
            return true;
        }
    }
    return false;
}

QWidget *addControl(ControlKind kind, QWidget *window, QPoint position)
{
    if (kind == ControlKind::QtDateEdit)
        return addQtDateEdit(window, position, periodStart);
    if (kind == ControlKind::QtDateEditPair) {
        QDateEdit *start = addQtDateEdit(window, position, periodStart);
        // The offset comes from the size hint, which is known before the window is shown.
        addQtDateEdit(window, position + QPoint(start->sizeHint().width() + 4, 0), periodEnd);
        return start;
    }
    if (kind == ControlKind::PeriodPicker) {
        auto *period = new kz::TkzDatePeriodPicker(window);
        period->setPeriod(periodStart, periodEnd);
        period->move(position);
        return period;
    }
    if (kind == ControlKind::PlainParts || kind == ControlKind::PlainPartsWithButton)
        return addPlainParts(window, position, kind == ControlKind::PlainPartsWithButton);
    const bool picker = kind == ControlKind::Picker || kind == ControlKind::PickerTouched;
    kz::TkzDateEdit *edit = picker ? new kz::TkzDateEditPicker(window) : new kz::TkzDateEdit(window);
    edit->SetParent(window);
    if (kind == ControlKind::DateEditEightFields) {
        edit->SetEditStyle(kz::desYearMonthDayHMS);
        edit->SetEditAmpm(true);
    }
    edit->SetDateTime(kz::EncodeDate(2024, 3, 15) + kz::EncodeTime(14, 25, 36, 0));
    edit->move(position);
    // The returned field is not needed: the call is made for its effect of making the inputs real.
    if (kind == ControlKind::DateEditTouched)
        edit->YearEdit();
    // The cast holds because PickerTouched is one of the two kinds for which a picker was created
    // above.
    if (kind == ControlKind::PickerTouched)
        static_cast<kz::TkzDateEditPicker *>(edit)->CalendarButton();
    return edit;
}
