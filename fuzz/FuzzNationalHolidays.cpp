// LoadNationalHolidays on arbitrary bytes.
// Invariant: it never crashes or throws. A file it takes makes IsHoliday name the days of
// its rows (a few checked) as the row does, or 振替休日/国民の休日 for a row 休日, and
// call the day before each no holiday unless a row lists it; its count, first and last day
// are the rows', and no name holds a control character. A file it refuses leaves the rules
// in force.
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzNationalHolidays.h>

#include "kzCivil_p.h"
#include "kzNationalHolidayFile_p.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

QDate dateOf(int day)
{
    const kz::civil::Date date = kz::civil::fromDayNumber(day);
    return QDate(date.year, static_cast<int>(date.month), static_cast<int>(date.day));
}

bool listed(const QList<kz::NationalHolidayRow> &rows, int day)
{
    const auto it = std::lower_bound(rows.begin(), rows.end(), day,
                                     [](const kz::NationalHolidayRow &row, int d) { return row.day < d; });
    return it != rows.end() && it->day == day;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    kz::ResetNationalHolidays();
    const kz::NationalHolidaysRead read = kz::LoadNationalHolidays(bytes);
    const kz::NationalHolidayFile file = kz::readNationalHolidayFile(bytes);
    QString name;
    if (!read.isValid()) {
        if (read.firstDay.isValid() || read.count != 0 || !kz::NationalHolidayDifferences().isEmpty()
            || !kz::IsHoliday(kz::civil::dayNumber(2024, 1, 8), name) || name != u"成人の日")
            std::abort();
        return 0;
    }
    if (file.rows.size() != read.count || dateOf(file.rows.first().day) != read.firstDay
        || dateOf(file.rows.last().day) != read.lastDay)
        std::abort();
    for (const kz::NationalHolidayRow &row : file.rows) {
        if (std::any_of(row.name.begin(), row.name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
            std::abort();
    }
    const qsizetype step = std::max<qsizetype>(1, file.rows.size() / 8);
    for (qsizetype i = 0; i < file.rows.size(); i += step) {
        const kz::NationalHolidayRow &row = file.rows[i];
        if (!kz::IsHoliday(row.day, name))
            std::abort();
        const bool substitute = row.name == u"休日" && (name == u"振替休日" || name == u"国民の休日");
        if (name != row.name && !substitute)
            std::abort();
        const int before = row.day - 1;
        if (dateOf(before).year() >= read.firstDay.year() && !listed(file.rows, before)
            && kz::IsHoliday(before, name))
            std::abort();
    }
    kz::ResetNationalHolidays();
    return 0;
}
