#pragma once

#include <kzDateEdit/dateedit/kzdateedit_export.h>

#include <QFlags>
#include <QObject>

namespace kz {

Q_NAMESPACE_EXPORT(KZDATEEDIT_EXPORT)

// With Gengo, a date edit refuses the years from this one (平成100年) on.
inline constexpr int FirstYearWithoutGengo = 2088;

// The field layout of a date edit: which of era, year, month, day, AM/PM, hour, minute and
// second it shows.
enum TkzDateEditStyle : quint8 {
    desYearMonthDayHMS,
    desYearMonthDayHM,
    desYearMonthDayH,
    desYearMonthDay,
    desYearMonth,
    desYear,
    desHourMinuteSecond,
    desHourMinute,
    desHour,
};
Q_ENUM_NS(TkzDateEditStyle)

// The eight inputs of a date edit, in screen order (the order of the tab chain).
enum TkzFieldId : quint8 { fiGengo, fiYear, fiMonth, fiDay, fiAmpm, fiHour, fiMinute, fiSecond };

// Whether a layout has a date part (year, month, day), and a time part (hour, minute, second).
KZDATEEDIT_EXPORT bool layoutHasDate(TkzDateEditStyle style);
KZDATEEDIT_EXPORT bool layoutHasTime(TkzDateEditStyle style);
// Whether a layout shows the input: the era box where EditGengo is on, the 午前/午後 box
// where EditAmpm is.
KZDATEEDIT_EXPORT bool shownInLayout(TkzFieldId id, TkzDateEditStyle style, bool editGengo, bool editAmpm);

// How many digits a Gregorian year is entered and shown with.
enum TkzYeardigitSet : quint8 {
    yddigit2,
    yddigit4,
};
Q_ENUM_NS(TkzYeardigitSet)

// What ↑ and ↓ do in a numeric field (the era and 午前/午後 boxes keep selecting items).
enum TkzUpDownKeys : quint8 {
    udkNone, // nothing of the control's own
    udkStep, // add or subtract one (Page Up/Page Down ten in the year), within the field's limits
    udkMove, // go to the input before or after, as Shift+Tab and Tab do
};
Q_ENUM_NS(TkzUpDownKeys)

// The kinds of input error, member n as bit n. A set of them is held in 32 bits: the first
// sixteen members kept their bits and values when derOutOfRange took the seventeenth.
enum TkzDateEditError : quint32 {
    derAllEmpty = 1 << 0,
    derYearEmpty = 1 << 1, // also an empty era combo box
    derMonthEmpty = 1 << 2,
    derDayEmpty = 1 << 3,
    derAMPMEmpty = 1 << 4,
    derHourEmpty = 1 << 5,
    derMinuteEmpty = 1 << 6,
    derSecondEmpty = 1 << 7,
    derBeforeBaseDate = 1 << 8,
    derDateTimeError = 1 << 9,
    derDateError = 1 << 10,
    derTimeError = 1 << 11,
    derSetDateTimeError = 1 << 12,
    derSetDateError = 1 << 13, // declared, raised nowhere
    derSetTimeError = 1 << 14, // declared, raised nowhere
    derChangeGengo = 1 << 15,
    derOutOfRange = 1 << 16, // a date outside MinDate ... MaxDate
    derClosedDay = 1 << 17,  // a day the business calendar closes, where a picker refuses them
    derPeriodOrder = 1 << 18, // a period's end before its start
    derPeriodSpan = 1 << 19,  // a period longer than its longest span
};
Q_DECLARE_FLAGS(TkzDateEditErrors, TkzDateEditError)
Q_FLAG_NS(TkzDateEditErrors)
Q_DECLARE_OPERATORS_FOR_FLAGS(TkzDateEditErrors)

} // namespace kz
