#include "kzEraList.h"
#include "kzEraList_p.h"
#include "kzEraSource_p.h"

#include "kzDateRules.h"
#include "kzCivil_p.h"
#include "kzDateTimeDecode_p.h"
#include "kzEraFile_p.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

namespace kz {

namespace {

struct EraEntry
{
    QString name;
    int firstYear;
    int firstDay; // day number
};

// "1989/01/08" or "-0001/12/31"; nullopt for anything else.
std::optional<civil::Date> parseEraDate(const QString &text)
{
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    bool yearOk = false, monthOk = false, dayOk = false;
    const int year = parts[0].toInt(&yearOk);
    const uint month = parts[1].toUInt(&monthOk);
    const uint day = parts[2].toUInt(&dayOk);
    if (!yearOk || !monthOk || !dayOk || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return civil::Date{year, month, day};
}

// An entry of the era calendar, or nullopt. Entries that count backwards, and those that
// begin in year 1 or before (the locale's names for the common era itself and for the years
// before it), are no eras of the era calendar.
std::optional<EraEntry> parseEraEntry(const QString &entry)
{
    const QStringList fields = entry.split(u':');
    if (fields.size() < 6 || fields[0] != u"+")
        return std::nullopt;
    bool offsetOk = false;
    const int offset = fields[1].toInt(&offsetOk);
    const auto start = parseEraDate(fields[2]);
    if (!offsetOk || !start || fields[4].isEmpty())
        return std::nullopt;
    const int firstYear = start->year - offset + 1;
    if (firstYear <= 1 || start->year > 9999)
        return std::nullopt;
    return EraEntry{fields[4], firstYear, civil::dayNumber(start->year, start->month, start->day)};
}

QList<TEra> readEraList(const char *localeName)
{
    // An era may span several entries (its first year and the rest): it begins on the
    // earliest of their first days.
    QList<EraEntry> eras;
    for (const QString &text : localeEraEntries(localeName)) {
        const auto entry = parseEraEntry(text);
        if (!entry)
            continue;
        const auto same = std::find_if(eras.begin(), eras.end(),
                                       [&](const EraEntry &era) { return era.name == entry->name; });
        if (same == eras.end())
            eras.append(*entry);
        else if (entry->firstDay < same->firstDay)
            *same = *entry;
    }
    std::sort(eras.begin(), eras.end(),
              [](const EraEntry &a, const EraEntry &b) { return a.firstDay < b.firstDay; });

    QList<TEra> list;
    for (const EraEntry &era : eras.first(std::min<qsizetype>(eras.size(), MaxEraCount)))
        list.append({era.name, era.firstYear, static_cast<TDateTime>(era.firstDay)});
    return list;
}

// The eras from 明治 on as glibc's ja_JP data gives them, for a machine without that locale
// and a build that reads none. 明治 begins there on the day Japan took up the Gregorian
// calendar, in its sixth year.
QList<TEra> builtInJapaneseEras()
{
    return {{QStringLiteral("明治"), 1868, static_cast<TDateTime>(civil::dayNumber(1873, 1, 1))},
            {QStringLiteral("大正"), 1912, static_cast<TDateTime>(civil::dayNumber(1912, 7, 30))},
            {QStringLiteral("昭和"), 1926, static_cast<TDateTime>(civil::dayNumber(1926, 12, 25))},
            {QStringLiteral("平成"), 1989, static_cast<TDateTime>(civil::dayNumber(1989, 1, 8))},
            {QStringLiteral("令和"), 2019, static_cast<TDateTime>(civil::dayNumber(2019, 5, 1))}};
}

// Whether the Japanese eras were asked for, and whether the list has been read: one lock
// orders UseJapaneseEras against the first read, from whichever threads they come.
std::mutex eraChoiceLock;
bool japaneseErasWanted = false;
bool eraListRead = false;

// Marks the list as read, and tells whether it is to hold the Japanese eras.
bool takeEraChoice()
{
    const std::lock_guard<std::mutex> lock(eraChoiceLock);
    eraListRead = true;
    return japaneseErasWanted;
}

QList<TEra> japaneseEras()
{
    QList<TEra> eras = readEraList("ja_JP.UTF-8");
    return eras.isEmpty() ? builtInJapaneseEras() : eras;
}

// The list as first read.
const QList<TEra> &initialList()
{
    static const QList<TEra> list = takeEraChoice() ? japaneseEras() : readEraList("");
    return list;
}

// The lists that AddEra and LoadEras made, the last one current. Writers take the lock;
// readers load the pointer. A deque keeps every list where it is, so none is ever moved or
// freed under a reader.
std::mutex changeLock;
std::deque<QList<TEra>> changedLists;
std::atomic<const QList<TEra> *> changedList = nullptr;

bool isEraNameCharacter(QChar c)
{
    return !c.isSpace() && c.category() != QChar::Other_Control && !c.isDigit();
}

// Why the era cannot follow the list's last era, or empty when it can.
QString refusal(const QList<TEra> &eras, const QString &name, QDate firstDay)
{
    if (name.isEmpty())
        return QStringLiteral("元号名が空です");
    if (name.size() > 8)
        return QStringLiteral("元号名が8文字を超えています");
    if (!std::all_of(name.begin(), name.end(), isEraNameCharacter))
        return QStringLiteral("元号名に数字、空白または制御文字があります");
    if (std::any_of(eras.begin(), eras.end(), [&](const TEra &era) { return era.Name == name; }))
        return QStringLiteral("元号「%1」はすでにあります").arg(name);
    if (!IsInDateWindow(firstDay))
        return QStringLiteral("開始日が1873年1月1日から9999年12月31日までの日ではありません");
    if (!eras.isEmpty() && DayNumberOf(firstDay) <= eras.last().FirstDay)
        return QStringLiteral("開始日が元号「%1」の開始日より後ではありません").arg(eras.last().Name);
    if (eras.size() >= MaxEraCount)
        return QStringLiteral("元号は%1個までです").arg(MaxEraCount);
    return QString();
}

TEra eraOf(const QString &name, QDate firstDay)
{
    return {name, firstDay.year(), static_cast<TDateTime>(DayNumberOf(firstDay))};
}

bool isListed(const QList<TEra> &eras, const EraFileRow &row)
{
    const TEra era = eraOf(row.name, row.firstDay);
    return std::any_of(eras.begin(), eras.end(),
                       [&](const TEra &listed) { return listed.Name == era.Name && listed.FirstDay == era.FirstDay; });
}

EraListChange refused(const QString &reason, int line = 0)
{
    EraListChange change;
    change.errorString = reason;
    change.errorLine = line;
    return change;
}

EraListChange added(int count)
{
    EraListChange change;
    change.added = count;
    return change;
}

// Called with changeLock held.
void publish(QList<TEra> eras)
{
    changedLists.push_back(std::move(eras));
    changedList.store(&changedLists.back(), std::memory_order_release);
}

} // namespace

void UseJapaneseEras()
{
    {
        const std::lock_guard<std::mutex> lock(eraChoiceLock);
        if (!eraListRead) {
            japaneseErasWanted = true;
            return;
        }
    }
    qWarning("kz::UseJapaneseEras: the era list has been read already and stays as it is");
}

// The first call reads the list; calls from other threads meanwhile wait for it.
const QList<TEra> &EraList()
{
    if (const QList<TEra> *changed = changedList.load(std::memory_order_acquire))
        return *changed;
    return initialList();
}

EraListChange AddEra(const QString &name, QDate firstDay)
{
    const std::lock_guard lock(changeLock);
    QList<TEra> eras = EraList();
    const QString reason = refusal(eras, name, firstDay);
    if (!reason.isEmpty())
        return refused(reason);
    eras.append(eraOf(name, firstDay));
    publish(std::move(eras));
    return added(1);
}

EraListChange LoadEras(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("%1 を開けません: %2").arg(path, file.errorString()));
    constexpr qint64 maxSize = 64 * 1024;
    const QByteArray bytes = file.read(maxSize + 1);
    if (bytes.size() > maxSize)
        return refused(QStringLiteral("%1 が 64 KiB を超えています").arg(path));
    const EraFileRead read = readEraFile(bytes);
    if (!read.errorString.isEmpty())
        return refused(read.errorString, read.errorLine);

    const std::lock_guard lock(changeLock);
    QList<TEra> eras = EraList();
    int count = 0;
    for (const EraFileRow &row : read.rows) {
        if (isListed(eras, row))
            continue;
        const QString reason = refusal(eras, row.name, row.firstDay);
        if (!reason.isEmpty())
            return refused(QStringLiteral("%1行目: %2").arg(row.line).arg(reason), row.line);
        eras.append(eraOf(row.name, row.firstDay));
        ++count;
    }
    if (count > 0)
        publish(std::move(eras));
    return added(count);
}

const TEra *eraOfDay(const QList<TEra> &eras, int day)
{
    for (auto era = eras.rbegin(); era != eras.rend(); ++era) {
        if (era->FirstDay <= day)
            return &*era;
    }
    return nullptr;
}

const TEra *EraOfDate(TDateTime Date)
{
    return eraOfDay(EraList(), decodeDateTime(Date).day);
}

TEraDate EraDateOf(TDateTime Date)
{
    const int year = civil::fromDayNumber(decodeDateTime(Date).day).year;
    if (const TEra *era = EraOfDate(Date))
        return {era->Name, EraYearOf(*era, year)};
    return {QString(), year};
}

QString EraYearNumber(int EraYear, bool Gannen)
{
    return Gannen && EraYear == 1 ? QStringLiteral("元") : QString::number(EraYear);
}

QString EraYearText(TDateTime Date, bool Gannen)
{
    const TEraDate era = EraDateOf(Date);
    return era.Name + EraYearNumber(era.Year, Gannen && !era.Name.isEmpty()) + u'年';
}

} // namespace kz
