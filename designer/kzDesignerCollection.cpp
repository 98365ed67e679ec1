/*
 * Gives Qt Designer the date controls of the library as custom widgets. The constructor builds one
 * description for each control, with its texts, its icon and a function that makes it, and keeps
 * them all in one list. When Designer asks for the widgets, it gets plain pointers into that list,
 * so the collection has to outlive their use.
 */
#include "kzDesignerCollection.h"

#include "kzDesignerIcons.h"
#include "kzDesignerWidget.h"

#include <kzDateEdit/picker/kzCompanyCalendarEdit.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/picker/kzDatePeriodPicker.h>

namespace kz {

TkzDesignerCollection::TkzDesignerCollection(QObject *parent)
    : QObject(parent)
{
    // The values are matched by position, so their order must stay that of TkzDesignerWidgetInfo;
    // several neighbours are strings, and the compiler would accept two of them swapped. The class
    // name carries its namespace because a form file and the code generated from it name the class
    // by this text, which the compiler does not check against the class made below.
    FWidgets.push_back(std::make_unique<TkzDesignerWidget>(TkzDesignerWidgetInfo{
        QStringLiteral("kz::TkzDateEdit"),
        QStringLiteral("dateEdit"),
        QStringLiteral("<kzDateEdit/dateedit/kzDateEdit.h>"),
        QStringLiteral("Date and time in separate fields, as Japanese forms ask for them"),
        QStringLiteral("A date and time entry for Japanese forms: year, month and day fields, each "
                       "followed by its caption 年 月 日, an era box (西暦, or 明治 … 令和) and, "
                       "with the time, an optional 午前/午後 box and hour, minute and second fields "
                       "(時 分 秒). What was typed is checked when the value is read."),
        DateEditIcon(),
        [](QWidget *parent) -> QWidget * { return new TkzDateEdit(parent); },
    }));
    FWidgets.push_back(std::make_unique<TkzDesignerWidget>(TkzDesignerWidgetInfo{
        QStringLiteral("kz::TkzDateEditPicker"),
        QStringLiteral("dateEditPicker"),
        QStringLiteral("<kzDateEdit/picker/kzDateEditPicker.h>"),
        QStringLiteral("Japanese date fields with a pop-up month calendar"),
        QStringLiteral("The date edit with a calendar button beside it. The button drops down a month "
                       "calendar with Sundays and national holidays in red and Saturdays in blue; "
                       "the day chosen there is written into the fields."),
        PickerIcon(),
        [](QWidget *parent) -> QWidget * { return new TkzDateEditPicker(parent); },
    }));
    // The function captures nothing and makes a new control at each call, owned by the parent it
    // is given. Its return type is spelled out as QWidget *, since it would otherwise be deduced
    // as the control's own class.
    FWidgets.push_back(std::make_unique<TkzDesignerWidget>(TkzDesignerWidgetInfo{
        QStringLiteral("kz::TkzDatePeriodPicker"),
        QStringLiteral("datePeriodPicker"),
        QStringLiteral("<kzDateEdit/picker/kzDatePeriodPicker.h>"),
        QStringLiteral("A period (期間): two dates 〜 and a pop-up of two months"),
        QStringLiteral("A start and an end date edit with \"〜\" between them and one calendar button, "
                       "which drops down two months side by side: the first click chooses the start, "
                       "the second the end, with presets (今日, 今週, 今月, 先月, 今年度, 前年度). The "
                       "period is checked for its order and its longest span."),
        PeriodPickerIcon(),
        [](QWidget *parent) -> QWidget * { return new TkzDatePeriodPicker(parent); },
    }));
    FWidgets.push_back(std::make_unique<TkzDesignerWidget>(TkzDesignerWidgetInfo{
        QStringLiteral("kz::TkzCompanyCalendarEdit"),
        QStringLiteral("companyCalendarEdit"),
        QStringLiteral("<kzDateEdit/picker/kzCompanyCalendarEdit.h>"),
        QStringLiteral("A company's year calendar (会社カレンダー) that edits its closed days"),
        QStringLiteral("Twelve month grids of the fiscal year, with the business days of each month "
                       "and of the year. A click closes or opens a day, a drag or Shift+click a span, "
                       "a weekday's header the weekday; the calendar is saved as JSON, exported as CSV "
                       "and printed on one A4 page."),
        CompanyCalendarIcon(),
        [](QWidget *parent) -> QWidget * { return new TkzCompanyCalendarEdit(parent); },
    }));
}

// Destroying the list deletes the descriptions, and pointers handed out earlier dangle from then
// on.
TkzDesignerCollection::~TkzDesignerCollection() = default;

// Builds a new list at each call, in the order the constructor added the controls; the caller must
// not delete what it points to.
QList<QDesignerCustomWidgetInterface *> TkzDesignerCollection::customWidgets() const
{
    QList<QDesignerCustomWidgetInterface *> widgets;
    for (const auto &widget : FWidgets)
        widgets.append(widget.get());
    return widgets;
}

} // namespace kz
