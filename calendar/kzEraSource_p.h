#pragma once

#include <QStringList>

namespace kz {

// Where the era list's data comes from: a locale's era calendar through glibc
// (kzEraSourceGlibc.cpp), or no locale at all where glibc is absent or KZ_ERA_SOURCE is
// builtin (kzEraSourceBuiltIn.cpp), which leaves the built-in Japanese eras of
// UseJapaneseEras as the only ones.

// The era entries of the LC_TIME of the named locale ("" for the user's environment), each
// "direction:offset:start:end:name:format" as POSIX writes them, in the locale's order.
// Empty for a locale without era data, one that is not installed, and where no locale is read.
QStringList localeEraEntries(const char *localeName);

} // namespace kz
