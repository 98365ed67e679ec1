#pragma once

#include <kzDateEdit/calendar/kzDateTime.h>

#include <array>
#include <limits>

// Values that name no day from 0001-01-01 to 9999-12-31, which every decoding refuses.
inline const std::array<kz::TDateTime, 7> undecodableValues{
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    1e300,
    2958466,  // 10000-01-01
    -693594,  // 0000-12-31
    2958465.9999999999, // rounds to 10000-01-01
};
