#pragma once

#include "kzDateTime.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

namespace kz {

// Every function of this header may be called from any thread.

// The time from Date1 (a date of birth, say) to Date2 in whole years (gAge) and the whole
// months beyond them (gMonth, 0-11). With AgeType 0 a month is complete on the day whose
// day number reaches that of Date1; with any other value one day earlier, and the last day
// of a month always completes that month.
//
// Returns false, with both outputs 0, when Date2 lies before Date1 (by more than that one
// day) or when a date cannot be decoded. Never raises.
KZCALENDAR_EXPORT bool GetAge(TDateTime Date1, TDateTime Date2, int AgeType, int &gAge, int &gMonth);

} // namespace kz
