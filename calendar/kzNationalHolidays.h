#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace kz {

// The official list of national holidays, read from the Cabinet Office's file, in place of
// the holiday rules for the years it covers: whole calendar years, from the year of its
// earliest day to the year of its latest. In those years a day is a holiday exactly when the
// file lists it, for IsHoliday and every calendar built on it; before and after them the
// rules answer. A row's name is the holiday's name, except that where the file writes 休日
// for a day that the rules call 振替休日 or 国民の休日, the rules' name is kept. In those
// years the time of day of a value does not matter: a file names days.
//
// The file: a header line 国民の祝日・休日月日,国民の祝日・休日名称, then one row a day,
// yyyy/M/d and the name, in Shift_JIS as published or in UTF-8 with or without a BOM, lines
// ending in LF or CRLF. Empty lines are skipped; rows may come in any order. A name holds no
// comma and no control character (a CR before the line's CRLF or LF is one).
//
// A load replaces what an earlier one loaded; ResetNationalHolidays goes back to the rules
// alone. A load that fails changes nothing.
//
// Every function of this header may be called from any thread, also while other threads call
// IsHoliday or use a business calendar: each answer comes from one list, the one before a
// load or the one after it, never from a mix of both.

// What a load read, or why it took nothing.
struct NationalHolidaysRead
{
    QDate firstDay;      // the earliest day of the file; invalid after an error
    QDate lastDay;       // the latest day of the file; invalid after an error
    int count = 0;       // the file's rows
    // Why the file was refused, in Japanese, to be shown as it is; empty when it was taken.
    // A reason about one line starts with its number: "2行目: 日付と名称として読めません",
    // "1行目: 見出し「…」ではありません", "5行目: 名称に制御文字があります".
    QString errorString;
    int errorLine = 0; // the line at fault (1 is the header), 0 when it is not one line

    bool isValid() const { return errorString.isEmpty(); }
};

// A day of the loaded years on which the file and the rules disagree.
struct NationalHolidayDifference
{
    QDate date;
    QString fileName;  // empty where the file lists no holiday
    QString rulesName; // empty where the rules find no holiday
};

// The file at the path; at most 1 MiB is read.
KZCALENDAR_EXPORT NationalHolidaysRead LoadNationalHolidays(const QString &csvPath);
// The file's contents.
KZCALENDAR_EXPORT NationalHolidaysRead LoadNationalHolidays(const QByteArray &csv);
// Back to the rules alone.
KZCALENDAR_EXPORT void ResetNationalHolidays();

// The days of the loaded years where the loaded file and the rules differ, in order of date;
// empty when nothing is loaded. A file newer than the library shows here.
KZCALENDAR_EXPORT QList<NationalHolidayDifference> NationalHolidayDifferences();

} // namespace kz
