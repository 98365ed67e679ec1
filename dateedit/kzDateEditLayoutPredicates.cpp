#include "kzDateEditField_p.h"

namespace kz {

bool layoutHasDate(TkzDateEditStyle style)
{
    return style <= desYear;
}

bool layoutHasTime(TkzDateEditStyle style)
{
    return style <= desYearMonthDayH || style >= desHourMinuteSecond;
}

bool shownInLayout(TkzFieldId id, TkzDateEditStyle style, bool editGengo, bool editAmpm)
{
    const bool date = layoutHasDate(style);
    const bool time = layoutHasTime(style);
    switch (id) {
    case fiGengo:
        return date && editGengo;
    case fiYear:
        return date;
    case fiMonth:
        return date && style != desYear;
    case fiDay:
        return style <= desYearMonthDay;
    case fiAmpm:
        return time && editAmpm;
    case fiHour:
        return time;
    case fiMinute:
        return time && style != desYearMonthDayH && style != desHour;
    case fiSecond:
        return style == desYearMonthDayHMS || style == desHourMinuteSecond;
    }
    return false;
}

} // namespace kz
