#pragma once

#include <QIcon>

namespace kz {

// The widget box's icons, drawn: three entry fields, and for the picker two fields and a
// calendar page.
QIcon DateEditIcon();
QIcon PickerIcon();
// The period picker's: two fields, a dash between them, and a calendar page.
QIcon PeriodPickerIcon();
// The company calendar's: a year of small month pages.
QIcon CompanyCalendarIcon();

} // namespace kz
