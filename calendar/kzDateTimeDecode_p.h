#pragma once

#include "kzDateTime.h"

#include <optional>

namespace kz {

// A TDateTime split by the decoding rule.
struct DecodedDateTime
{
    int day;      // day number, 0001-01-01 ... 9999-12-31
    int msOfDay;  // [0, 86 399 999]
};

// nullopt for a value that is not finite or outside the date range.
std::optional<DecodedDateTime> tryDecodeDateTime(TDateTime value) noexcept;

// Raises EConvertError for a value that is not finite or outside the date range.
DecodedDateTime decodeDateTime(TDateTime value);

} // namespace kz
