#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

namespace kz {

// The locale whose era data UseJapaneseEras() reads, "ja_JP.UTF-8" unless set. Tests name a
// locale that is not installed to stand in for a machine without the Japanese locale data.
// Counts only before EraList is first read.
KZCALENDAR_EXPORT void setJapaneseEraLocale(const char *name);

} // namespace kz
