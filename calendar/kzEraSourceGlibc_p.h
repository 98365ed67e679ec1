#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <cstdint>

namespace kz {

// The number that glibc gives for a numeric locale item such as the era count: a 32-bit word
// kept in the first bytes of the pointer it returns, whose other bytes are whatever lay there.
KZCALENDAR_EXPORT std::uint32_t langinfoWord(const char *value);

} // namespace kz
