#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QString>

namespace kz {

// Every function of this header may be called from any thread.

// Integer syntax: optional leading spaces (U+0020 only), an optional "+" or "-", then
// decimal digits 0-9, or one of the prefixes "$", "x", "X", "0x", "0X" followed by
// hexadecimal digits of either case. Nothing may follow the digits. A decimal number must
// lie in the 32-bit signed range; a hexadecimal one must fit in 32 bits and is read as
// that bit pattern ("$FFFFFFFF" is -1). Full-width digits are not digits.

// Raises EConvertError naming the text when it is not a number of that syntax.
KZCALENDAR_EXPORT int StrToInt(const QString &S);

// The number, or Default for any other text, the empty text included.
KZCALENDAR_EXPORT int StrToIntDef(const QString &S, int Default);

KZCALENDAR_EXPORT QString IntToStr(qint64 Value);

// The text without leading and trailing characters up to U+0020 (spaces and controls).
// The ideographic space U+3000 stays.
KZCALENDAR_EXPORT QString Trim(const QString &S);

} // namespace kz
