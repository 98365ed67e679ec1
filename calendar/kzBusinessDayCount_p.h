#pragma once

#include <QtGlobal>

#include <optional>

namespace kz {

class BusinessCalendarData;

// Counts and searches on day numbers within 1873-01-01 ... 9999-12-31. Each costs a few
// hundred nanoseconds per year it spans; only the days of the year where a search ends are
// looked at one by one.

// The business days of [first, last]; 0 when last < first.
int countBusinessDays(const BusinessCalendarData &calendar, int first, int last);

// The n-th (n >= 1) business day from start on, start included, forward for step 1 and
// backward for step -1; none where the search runs past the range.
std::optional<int> nthBusinessDay(const BusinessCalendarData &calendar, int start, qint64 n, int step);

} // namespace kz
