#pragma once

#include "kzDateEditPicker.h"

#include <kzDateEdit/platform/kzColor.h>

#include <QPointer>
#include <QSet>

class QLabel;
class QToolButton;
class QWidget;

namespace kz {

// Tells the pickers among a parent's children of a change of the parent's font.
class TkzDateEditSurroundingFont : public QObject
{
public:
    static void Watch(QWidget *parent);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QSet<QObject *> m_watched;
};

// The state of a picker.
class TkzDateEditPickerPrivate
{
public:
    // The pop-up is gone, and its parts with it.
    void ForgetPopup()
    {
        FCalendarForm = nullptr;
        FlblMonth = nullptr;
        FbtnPrevYear = FbtnPrevMonth = FbtnToday = FbtnNextMonth = FbtnNextYear = nullptr;
        FCalendar = nullptr;
    }

    bool FButtonInside = false; // the button is the picker's child, inside its rectangle
    QToolButton *FbtnCalendarIcon = nullptr; // on the first parent, which may go first: then null
    QWidget *FCalendarForm = nullptr;
    QLabel *FlblMonth = nullptr;
    QToolButton *FbtnPrevYear = nullptr;
    QToolButton *FbtnPrevMonth = nullptr;
    QToolButton *FbtnToday = nullptr;
    QToolButton *FbtnNextMonth = nullptr;
    QToolButton *FbtnNextYear = nullptr;
    TkzDateEditCalendar *FCalendar = nullptr;
    QString FFormatMonthStr = QStringLiteral("YYYY 年 M月");
    int FStartOfWeek = 0;
    TColor FClosedDayColor = clRed;
    std::optional<BusinessCalendar> FBusinessCalendar;
    int FOpenings = 0; // how often the pop-up was shown
    qreal FFollowedPointSize = 0; // the size the picker last gave its font, 0 before
};

} // namespace kz
