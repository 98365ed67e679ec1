#pragma once

#include "kzDateEditPicker.h"

#include <kzDateEdit/platform/kzColor.h>

class QToolButton;

namespace kz {

class TkzDateEditPopup;

// The state of a picker.
class TkzDateEditPickerPrivate
{
public:
    bool FButtonInside = false; // the button is the picker's child, inside its rectangle
    QToolButton *FbtnCalendarIcon = nullptr; // on the first parent, which may go first: then null
    TkzDateEditPopup *FPopup = nullptr; // made at the first opening
    QString FFormatMonthStr = QStringLiteral("YYYY 年 M月");
    int FStartOfWeek = 0;
    int FFiscalYearStartMonth = 1;
    TColor FClosedDayColor = clRed;
    std::optional<BusinessCalendar> FBusinessCalendar;
    bool FAllowClosedDays = true;
    // The check before the pop-up opens takes a closed day, so that the pop-up opens on it to
    // choose another.
    bool FOpening = false;
    QMap<QDate, QTextCharFormat> FDateTextFormats;
    qreal FFollowedPointSize = 0; // the size the picker last gave its font, 0 before
};

} // namespace kz
