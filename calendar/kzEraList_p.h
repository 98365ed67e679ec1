#pragma once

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

} // namespace kz
