#include "kzDayInk.h"

#include "kzColor.h"

namespace kz {

namespace {

constexpr TColor saturdayBlue = 0xC86615; // red 21, green 102, blue 200
// The contrast that red and blue day numbers keep with their background: 3:1, and a tenth
// more, since the thin strokes of small text draw few pixels in the full colour.
constexpr double dayInkContrast = 3.3;

} // namespace

std::optional<QColor> DayInk(int DayOfWeek, bool Holiday)
{
    if (Holiday || DayOfWeek == 0)
        return ToQColor(clRed);
    if (DayOfWeek == 6)
        return ToQColor(saturdayBlue);
    return std::nullopt;
}

std::optional<QColor> WeekdayInk(int DayOfWeek)
{
    return DayInk(DayOfWeek, false);
}

QColor ReadableDayInk(const QColor &Background, const QColor &Ink)
{
    return ReadableInk(Background, Ink, dayInkContrast);
}

} // namespace kz
