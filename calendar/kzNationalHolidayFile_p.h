#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QByteArray>
#include <QList>
#include <QString>

namespace kz {

// A row of the holiday file: a day number, the name the file gives it and its line.
struct NationalHolidayRow
{
    int day;
    QString name;
    int line;
};

// The rows of a holiday file in order of day, each day once, or why the file is not one.
struct NationalHolidayFile
{
    QList<NationalHolidayRow> rows;
    QString errorString; // empty when the file was read
    int errorLine = 0;   // the line at fault (1 is the header), 0 when it is not one line
};

// The file's first line, which names its two columns.
inline constexpr QStringView nationalHolidayFileHeader = u"国民の祝日・休日月日,国民の祝日・休日名称";

// The official file is some 40 KiB; a larger one than this is refused unread.
inline constexpr qsizetype maxNationalHolidayFileSize = 1 << 20;

// Reads the Cabinet Office's holiday file (see kzNationalHolidays.h) from its bytes. Never
// throws; anything that is not the format gives an error.
KZCALENDAR_EXPORT NationalHolidayFile readNationalHolidayFile(const QByteArray &bytes);

} // namespace kz
