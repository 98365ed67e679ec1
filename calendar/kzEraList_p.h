#pragma once

#include "kzEraList.h"

namespace kz {

// The era of a list, oldest first, that a day number falls in: the one whose first day is
// the latest not after it. nullptr before the first era, or with an empty list.
const TEra *eraOfDay(const QList<TEra> &eras, int day);

} // namespace kz
