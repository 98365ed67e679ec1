#pragma once

#include "kzCivil_p.h"
#include "kzDateRules.h"

#include <QtGlobal>

#include <optional>

namespace kz {

class BusinessCalendarData;

// Counts and searches on day numbers within 1873-01-01 ... 9999-12-31, a year at a time:
// each year costs the holidays of that year and a few operations on its set of business days.

// The business days of [first, last]; 0 when last < first.
int countBusinessDays(const BusinessCalendarData &calendar, int first, int last);

// The n-th (n >= 1) business day from start on, start included, forward for step 1 and
// backward for step -1; none where the search runs past the range.
std::optional<int> nthBusinessDay(const BusinessCalendarData &calendar, int start, qint64 n, int step);

} // namespace kz
