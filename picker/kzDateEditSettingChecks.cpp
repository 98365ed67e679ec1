/*
 * Checks a number against a closed range; the result alone tells the caller, since nothing is
 * stored here and kept only fills the warning.
 */
#include "kzDateEditSettingChecks_p.h"

#include <QtGlobal>

namespace kz {

bool TakesWeekday(const char *writer, int value, int kept)
{
    if (value >= 0 && value <= 6)
        return true;
    qWarning("%s: %d is no weekday 0-6; it stays %d", writer, value, kept);
    return false;
}

bool TakesMonth(const char *writer, int value, int kept)
{
    if (value >= 1 && value <= 12)
        return true;
    qWarning("%s: %d is no month 1-12; it stays %d", writer, value, kept);
    return false;
}

} // namespace kz
