#pragma once

namespace kz {

// Whether a writer of the pickers' settings takes a first weekday (0 = Sunday ... 6 =
// Saturday) or a first month of a fiscal year (1 ... 12); any other value is refused with a
// warning that names the writer and the value it keeps.
bool TakesWeekday(const char *writer, int value, int kept);
bool TakesMonth(const char *writer, int value, int kept);

} // namespace kz
