#pragma once

#include "kzDateTime.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QDate>
#include <QList>
#include <QString>

namespace kz {

// Every function of this header may be called from any thread: the first read of the era
// list, from whichever thread, is the one that reads it, and UseJapaneseEras is ordered
// against it. AddEra and LoadEras may run while other threads read the list: each reader
// sees the list before or after the change, never a mix.

struct TEra
{
    QString Name;       // as the era combo box lists it and "ggg" gives it
    int FirstYear = 0;  // the Gregorian year in which the era begins
    TDateTime FirstDay = 0; // the day the era begins, as the locale gives it
};

inline constexpr int MaxEraCount = 7;

// An era's years and the Gregorian years they name: year 1 of an era is the Gregorian year
// in which it begins. The one place where the two are converted.
inline int EraYearOf(const TEra &Era, int GregorianYear)
{
    return GregorianYear - Era.FirstYear + 1;
}
inline int GregorianYearOf(const TEra &Era, int EraYear)
{
    return EraYear + Era.FirstYear - 1;
}

// The eras of the era calendar of the user's LC_TIME locale, oldest first, at most
// MaxEraCount of them, or the Japanese eras after UseJapaneseEras(). Read once, at the first
// call; afterwards only AddEra and LoadEras change it, each into a new list, and the lists
// before are kept, so a reference from EraList() or a pointer from EraOfDate stays valid.
// Empty for a locale without era data. Only glibc gives
// a locale's era data: on other platforms (and built with KZ_ERA_SOURCE=builtin) no locale
// is read, and the list is empty, in a Japanese locale too, until UseJapaneseEras() makes it
// the built-in eras.
KZCALENDAR_EXPORT const QList<TEra> &EraList();

// Makes EraList the Japanese eras whatever the user's LC_TIME locale: those of the installed
// ja_JP.UTF-8 locale data, or, on a machine without it or without glibc, the same five
// eras from a table of their own: 明治 (1868, from 1873-01-01), 大正 (1912, from
// 1912-07-30), 昭和 (1926, from 1926-12-25), 平成 (1989, from 1989-01-08) and 令和 (2019,
// from 2019-05-01). The era names and years of FormatDateTime ("ggg", "e") and of the date
// edit follow the list. Call it before the first control is created: after the list has
// been read, a call changes nothing and gives a warning. Called on one thread while another
// reads the list for the first time, it either takes effect for every thread or gives that
// warning.
KZCALENDAR_EXPORT void UseJapaneseEras();

// What AddEra or LoadEras did: the eras added, or why nothing changed (the line of the file
// at fault, 0 when it is not one line).
struct EraListChange
{
    int added = 0;
    QString errorString;
    int errorLine = 0;

    bool isValid() const { return errorString.isEmpty(); }
};

// Appends a new era, for an era that begins after the library was released: year 1 is the
// Gregorian year of its first day. Refused with the reason when the name is empty, longer
// than 8 characters, has a digit, a space or a control character, or names an era of the
// list; when the first day is not a day of 1873 ... 9999 after the first day of the list's
// last era; or when the list holds MaxEraCount eras already.
KZCALENDAR_EXPORT EraListChange AddEra(const QString &name, QDate firstDay);

// Appends the eras of a UTF-8 file (with or without a BOM, at most 64 KiB) of lines
//     name,yyyy/M/d
// (also yyyy-M-d), the first day of each era; empty lines and lines starting with # are
// skipped. An era the list holds already, with the same name and first day, is skipped, so
// a file may list the eras from 明治 on and be loaded again; every other era must be one that
// AddEra would take after the one before it. A file with any line that fails changes nothing.
KZCALENDAR_EXPORT EraListChange LoadEras(const QString &path);

// The era a date falls in: the one whose first day is the latest not after the date's day.
// nullptr before the first era, or with an empty list.
KZCALENDAR_EXPORT const TEra *EraOfDate(TDateTime Date);

// A date as the era calendar counts it: the era's name ("ggg") and the year within the era
// ("e"). Before the first era, or with an empty list, the name is empty and the year is the
// Gregorian year. Raises EConvertError for a value that cannot be decoded.
struct TEraDate
{
    QString Name;
    int Year = 0;
};
KZCALENDAR_EXPORT TEraDate EraDateOf(TDateTime Date);

// An era year as it is written: its number, or "元" for year 1 with Gannen (元年).
KZCALENDAR_EXPORT QString EraYearNumber(int EraYear, bool Gannen);

// The year of a date as the era calendar writes it: the era's name, its year and "年"
// ("令和6年"), year 1 as "元年" with Gannen ("令和元年"); before the first era, or with an
// empty list, the Gregorian year ("1872年"). Raises EConvertError as EraDateOf does.
KZCALENDAR_EXPORT QString EraYearText(TDateTime Date, bool Gannen);

} // namespace kz
