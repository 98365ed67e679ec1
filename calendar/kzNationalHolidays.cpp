#include "kzNationalHolidays.h"

#include "kzCivil_p.h"
#include "kzNationalHolidayFile_p.h"
#include "kzNationalHolidays_p.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace kz {

namespace {

// The published file. Readers copy the pointer under the mutex and read the table without
// it; the flag spares them the mutex while nothing is loaded.
std::mutex publishedMutex;
std::shared_ptr<const LoadedNationalHolidays> published;
std::atomic<bool> anyPublished = false;

void publish(std::shared_ptr<const LoadedNationalHolidays> table)
{
    std::unique_lock lock(publishedMutex);
    published.swap(table);
    anyPublished.store(published != nullptr, std::memory_order_release);
    lock.unlock();
    // The table replaced is freed here, outside the lock, unless a reader still holds it.
}

QDate dateOf(int day)
{
    const civil::Date date = civil::fromDayNumber(day);
    return QDate(date.year, static_cast<int>(date.month), static_cast<int>(date.day));
}

// The name IsHoliday gives a day of the file: the file writes 休日 for the substitute and
// the citizens' holidays, whose own names say more where the rules agree.
QString nameOfDay(const QString &fileName, QStringView rulesName)
{
    if (fileName == u"休日" && (rulesName == u"振替休日" || rulesName == u"国民の休日"))
        return rulesName.toString();
    return fileName;
}

// The file's rows merged with the rules' holidays of each year that it covers.
std::shared_ptr<const LoadedNationalHolidays> tableOf(const QList<NationalHolidayRow> &rows)
{
    auto table = std::make_shared<LoadedNationalHolidays>();
    table->firstYear = civil::fromDayNumber(rows.first().day).year;
    table->lastYear = civil::fromDayNumber(rows.last().day).year;
    table->days.reserve(rows.size());
    auto row = rows.cbegin();
    for (int year = table->firstYear; year <= table->lastYear; ++year) {
        const int nextNewYear = civil::dayNumber(year + 1, 1, 1);
        const HolidaysOfYear rules = holidaysOfYearByTheRules(year);
        auto rule = rules.cbegin();
        while (row != rows.cend() && row->day < nextNewYear) {
            for (; rule != rules.cend() && rule->day < row->day; ++rule)
                table->differences.append({dateOf(rule->day), QString(), rule->name});
            const bool ruleToo = rule != rules.cend() && rule->day == row->day;
            const QString rulesName = ruleToo ? (rule++)->name : QString();
            const QString name = nameOfDay(row->name, rulesName);
            if (name != rulesName)
                table->differences.append({dateOf(row->day), row->name, rulesName});
            table->days.append({row->day, name});
            ++row;
        }
        for (; rule != rules.cend(); ++rule)
            table->differences.append({dateOf(rule->day), QString(), rule->name});
    }
    return table;
}

// A file that was not taken, and the line at fault (0 when it is not one line).
NationalHolidaysRead notTaken(const QString &error, int line = 0)
{
    NationalHolidaysRead read;
    read.errorString = error;
    read.errorLine = line;
    return read;
}

} // namespace

QList<HolidayOfYear>::const_iterator LoadedNationalHolidays::firstFrom(int day) const
{
    return std::lower_bound(days.cbegin(), days.cend(), day,
                            [](const HolidayOfYear &holiday, int d) { return holiday.day < d; });
}

const HolidayOfYear *LoadedNationalHolidays::find(int day) const
{
    const auto it = firstFrom(day);
    return it != days.cend() && it->day == day ? &*it : nullptr;
}

std::shared_ptr<const LoadedNationalHolidays> loadedNationalHolidays()
{
    if (!anyPublished.load(std::memory_order_acquire))
        return nullptr;
    const std::lock_guard lock(publishedMutex);
    return published;
}

NationalHolidaysRead LoadNationalHolidays(const QString &csvPath)
{
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly))
        return notTaken(QStringLiteral("%1 を開けません: %2").arg(csvPath, file.errorString()));
    const QByteArray bytes = file.read(maxNationalHolidayFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return notTaken(QStringLiteral("%1 を読めません: %2").arg(csvPath, file.errorString()));
    return LoadNationalHolidays(bytes);
}

NationalHolidaysRead LoadNationalHolidays(const QByteArray &csv)
{
    const NationalHolidayFile file = readNationalHolidayFile(csv);
    if (!file.errorString.isEmpty())
        return notTaken(file.errorString, file.errorLine);
    publish(tableOf(file.rows));
    NationalHolidaysRead read;
    read.firstDay = dateOf(file.rows.first().day);
    read.lastDay = dateOf(file.rows.last().day);
    read.count = static_cast<int>(file.rows.size());
    return read;
}

void ResetNationalHolidays()
{
    publish(nullptr);
}

QList<NationalHolidayDifference> NationalHolidayDifferences()
{
    const auto loaded = loadedNationalHolidays();
    return loaded ? loaded->differences : QList<NationalHolidayDifference>();
}

} // namespace kz
