/*
 * Cuts date values to days of the window and keeps a range whose minimum is never after its
 * maximum. Both limit setters end in setRange, the one place that writes the members.
 */
#include "kzDateRules.h"

#include <algorithm>
#include <cmath>

namespace kz {

std::optional<QDate> DateInWindow(TDateTime value)
{
    // Tested before the cut, which is undefined for NaN and for values beyond 64 bits.
    if (!(std::fabs(value) < LastDayNumber + 1))
        return std::nullopt;
    const auto day = static_cast<qint64>(value); // cut toward zero
    // The test above bounds only the size: -20000 passes it and is refused here, while -9859.75
    // was cut to -9859 and stays.
    if (day < FirstDayNumber || day > LastDayNumber)
        return std::nullopt;
    return DateOfDayNumber(day);
}

bool DateRange::setMinimum(QDate date)
{
    if (!IsInDateWindow(date))
        return false;
    return setRange(date, std::max(date, m_maximum));
}

bool DateRange::setMaximum(QDate date)
{
    if (!IsInDateWindow(date))
        return false;
    return setRange(std::min(m_minimum, date), date);
}

bool DateRange::setRange(QDate minimum, QDate maximum)
{
    if (!IsInDateWindow(minimum) || !IsInDateWindow(maximum))
        return false;
    // Reversed limits collapse to the single day of the minimum.
    maximum = std::max(minimum, maximum);
    if (minimum == m_minimum && maximum == m_maximum)
        return false;
    m_minimum = minimum;
    m_maximum = maximum;
    return true;
}

QDate DateRange::bounded(QDate date) const
{
    return date.isValid() ? std::clamp(date, m_minimum, m_maximum) : QDate();
}

} // namespace kz
