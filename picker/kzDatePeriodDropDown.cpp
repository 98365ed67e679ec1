#include "kzDatePeriodPicker.h"

#include "kzDateEditSurroundingFont_p.h"
#include "kzDatePeriodPicker_p.h"
#include "kzDatePeriodPopup_p.h"

#include <QApplication>
#include <QPointer>

namespace kz {

// A pop-up that the user can no longer use or see closes without a choice.
void TkzDatePeriodPickerPrivate::ClosePopup()
{
    if (popup)
        popup->hide();
}

void TkzDatePeriodPickerPrivate::ToggleDropDown()
{
    if (popup && popup->isVisible())
        popup->hide();
    else
        DropDown();
}

// Opens the pop-up below the control (above it where the screen ends), on the period the
// ends show now.
void TkzDatePeriodPickerPrivate::DropDown()
{
    if (!q->isEnabled())
        return;
    CreatePopup();
    FeedPopup();
    popup->Open(QRect(q->mapToGlobal(QPoint(0, 0)), q->size()), q->startDate(), q->endDate());
}

// The pop-up, owned by the control and fed by it with what it shows. A program may delete
// it; the next opening makes a new one.
void TkzDatePeriodPickerPrivate::CreatePopup()
{
    const auto cells = TkzDateEditPopup::CellsFor(style);
    if (popup && popup->Shows() != cells)
        delete popup; // the layout changed: the next pop-up shows what it needs
    if (popup)
        return;
    popup = new TkzDatePeriodPopup(q, cells);
    QObject::connect(popup, &QObject::destroyed, q, [this] { popup = nullptr; });
    QObject::connect(popup, &TkzDatePeriodPopup::periodChosen, q,
                     [this](const QDate &startDate, const QDate &endDate) { ChoosePeriod(startDate, endDate); });
    // Closed by Esc, the pop-up leaves no window active: the control's takes the activation
    // back, and the focus its end. One that lost the activation to another window leaves it.
    QObject::connect(popup, &TkzDatePeriodPopup::closedUp, q, [this] {
        const QWidget *active = QApplication::activeWindow();
        if (!active || active == popup)
            q->activateWindow();
    });
}

// An open pop-up shows a change of the settings at once; the era style is taken again at
// each opening, since it has no notice of its own.
void TkzDatePeriodPickerPrivate::FeedPopup()
{
    if (!popup)
        return;
    popup->SetScale(ScaleOf(q->font()));
    popup->SetDateRange(q->minimumDate(), q->maximumDate());
    popup->SetMaximumSpan(maximumSpan);
    popup->SetStartOfWeek(startOfWeek);
    popup->SetEraStyle(q->Gengo(), q->Gannen());
    popup->SetBusinessCalendar(businessCalendar);
    popup->SetClosedDayColor(q->closedDayColor());
    popup->SetFiscalYearStartMonth(fiscalYearStartMonth);
}

// The chosen period goes into both ends as one change, edited once; the window the pop-up
// took the activation from takes it back, and with it the focus returns to the end it had.
void TkzDatePeriodPickerPrivate::ChoosePeriod(const QDate &startDate, const QDate &endDate)
{
    const QPointer<TkzDatePeriodPicker> alive(q);
    refused = !WriteBoth(startDate, endDate);
    if (alive)
        emit q->edited();
    if (alive)
        q->activateWindow();
}

} // namespace kz
