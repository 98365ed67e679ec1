#pragma once

#include "kzEraList.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <cstdint>

namespace kz {

// The locale whose era data UseJapaneseEras() reads, "ja_JP.UTF-8" unless set. Tests name a
// locale that is not installed to stand in for a machine without the Japanese locale data.
// Counts only before EraList is first read.
KZCALENDAR_EXPORT void setJapaneseEraLocale(const char *name);

// The number that glibc's nl_langinfo gives for a numeric item such as the era count: a
// 32-bit word kept in the first bytes of the pointer it returns, whose other bytes are
// whatever lay there.
KZCALENDAR_EXPORT std::uint32_t langinfoWord(const char *value);

// The era of a list, oldest first, that a day number falls in: the one whose first day is
// the latest not after it. nullptr before the first era, or with an empty list.
const TEra *eraOfDay(const QList<TEra> &eras, int day);

} // namespace kz
