#include "kzEraSource_p.h"

namespace kz {

// Without glibc no locale's era data is read: EraList is empty unless UseJapaneseEras asks
// for the built-in Japanese eras.
QStringList localeEraEntries(const char *)
{
    return {};
}

} // namespace kz
