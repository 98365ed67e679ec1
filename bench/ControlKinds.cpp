#include "ControlKinds.h"

#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QDateEdit>

namespace {

struct KindNames
{
    ControlKind kind;
    const char *name, *label;
};

const KindNames kindNames[] = {
    {ControlKind::QtDateEdit, "qdateedit", "QDateEdit (calendar pop-up)"},
    {ControlKind::DateEdit, "dateedit", "TkzDateEdit default"},
    {ControlKind::DateEditEightFields, "dateedit-hms", "TkzDateEdit HMS+AM/PM"},
    {ControlKind::Picker, "picker", "TkzDateEditPicker default"},
};

} // namespace

QString kindLabel(ControlKind kind)
{
    for (const KindNames &names : kindNames) {
        if (names.kind == kind)
            return QLatin1String(names.label);
    }
    return {};
}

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

void addControl(ControlKind kind, QWidget *window, QPoint position)
{
    if (kind == ControlKind::QtDateEdit) {
        auto *edit = new QDateEdit(QDate(2024, 3, 15), window);
        edit->setCalendarPopup(true);
        edit->move(position);
        return;
    }
    kz::TkzDateEdit *edit =
        kind == ControlKind::Picker ? new kz::TkzDateEditPicker(window) : new kz::TkzDateEdit(window);
    edit->SetParent(window);
    if (kind == ControlKind::DateEditEightFields) {
        edit->SetEditStyle(kz::desYearMonthDayHMS);
        edit->SetEditAmpm(true);
    }
    edit->SetDateTime(kz::EncodeDate(2024, 3, 15) + kz::EncodeTime(14, 25, 36, 0));
    edit->move(position);
}
