#pragma once

#include <kzDateEdit/platform/kzplatform_export.h>

#include <QColor>

#include <optional>

namespace kz {

// The inks of days, wherever a day or its weekday is shown: red on Sundays and holidays,
// blue on Saturdays, none of their own on the other days. DayOfWeek is 0 = Sunday ...
// 6 = Saturday.
KZPLATFORM_EXPORT std::optional<QColor> DayInk(int DayOfWeek, bool Holiday);
// The ink of a weekday's name, and of a day that is no holiday.
KZPLATFORM_EXPORT std::optional<QColor> WeekdayInk(int DayOfWeek);
// A day's ink on its background, moved just far enough to keep a readable contrast.
KZPLATFORM_EXPORT QColor ReadableDayInk(const QColor &Background, const QColor &Ink);

} // namespace kz
