#pragma once

#include "kzEraList.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QDate>
#include <QList>
#include <QStringView>
#include <QTime>

#include <optional>

namespace kz {

// What a pasted text names: a date, a time of day, or both; the part it does not name is
// invalid. Era is the era of eras in which the date lies, the one the text named or, for a
// Gregorian year, the one whose span holds it; nullptr without a date or before the first era.
struct TPastedDateTime
{
    QDate Date;
    QTime Time;
    const TEra *Era = nullptr;
};

// May be called from any thread.
//
// Reads a text copied from a sheet, a mail or a document as one date and time, or nullopt
// when it is no such text. Accepted, with white space around it and the full-width forms of
// every digit, letter and separator:
// - a date: a four-digit year, or an era and its year ("令和6", "R06", "㋿6", "令和元"), then
//   "年" month "月" day "日" or month and day after the same separator "/", "-" or "."
//   ("2024/5/3", "2024-05-03", "H31.4.30", "令和6年5月3日");
// - a time, after the date or alone: "h:mm", "h:mm:ss" or "h時", "h時m分", "h時m分s秒", with
//   "午前"/"午後" (hours 0-11) or "AM"/"PM" (hours 1-12, 12 AM is midnight) before or after.
// An era is a name in eras, or a letter M T S H R (either case) for 明治 大正 昭和 平成 令和
// when eras holds that name. An era's date must lie in that era, from its first day to the
// day before the next one begins ("平成31年5月1日" names no date).
KZCALENDAR_EXPORT std::optional<TPastedDateTime> ParsePastedDateTime(QStringView text, const QList<TEra> &eras);

} // namespace kz
