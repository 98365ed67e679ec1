/*
 * Turns a business calendar into JSON and back, and lists its closed days as CSV text. The writer
 * and the reader must agree on the format name, the version and the member names, so a change on
 * one side needs the same change on the other. A read goes from the document down to single dates
 * and names through small helpers, which return a checked value or throw a Refusal. That exception
 * ends the read at the first fault, and the public function turns it into a message beside a
 * default calendar.
 */
#include "kzBusinessCalendarFile.h"

#include "kzDateRules.h"
#include "kzNationalHolidayFile_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <optional>

namespace kz {

namespace {

constexpr auto formatName = "kzDateEdit business calendar";
constexpr int formatVersion = 1;

// Gives the ten characters that dateOf demands, with month and day padded: 3 June 2025 becomes
// "2025-06-03".
QString isoDate(QDate date)
{
    return date.toString(Qt::ISODate);
}

// Pads both numbers to two digits, since monthDayOf takes exactly five characters: 1 and 3 give
// "01-03".
QString monthDay(int month, int day)
{
    return QStringLiteral("%1-%2").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

// Serves yearly ranges and dated spans alike; the keys must stay those of spanMembers in
// calendarOf.
QJsonObject spanObject(const QString &first, const QString &last, const QString &name)
{
    return {{QStringLiteral("first"), first}, {QStringLiteral("last"), last}, {QStringLiteral("name"), name}};
}

// The first fault of a read, as the message it gives; thrown within this file only.
struct Refusal
{
    QString reason;
};

// Never returns, so the code after a failed check can rely on what was checked. The reason must
// not be empty, because BusinessCalendarRead::isValid() takes an empty message for success.
[[noreturn]] void refuse(const QString &reason)
{
    throw Refusal{reason};
}

// The members of an object, exactly these.
void expectMembers(const QJsonObject &object, const QStringList &names, const QString &where)
{
    for (const QString &name : names) {
        if (!object.contains(name))
            refuse(QStringLiteral("%1に「%2」がありません").arg(where, name));
    }
    // With nothing missing, what is left to find is a member too many, such as a misspelt one,
    // which would otherwise be dropped silently.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!names.contains(it.key()))
            refuse(QStringLiteral("%1に知らない項目「%2」があります").arg(where, it.key()));
    }
}

QJsonArray arrayOf(const QJsonObject &object, const QString &name)
{
    // A missing member gives an undefined value, which is no array either and is refused here too.
    if (!object.value(name).isArray())
        refuse(QStringLiteral("「%1」が配列ではありません").arg(name));
    return object.value(name).toArray();
}

QJsonObject objectOf(const QJsonValue &value, const QString &where)
{
    if (!value.isObject())
        refuse(QStringLiteral("%1がオブジェクトではありません").arg(where));
    return value.toObject();
}

QDate dateOf(const QJsonValue &value, const QString &where)
{
    const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
    // The length check is needed because Qt's ISO parsing also accepts a date followed by a time:
    // "2025-06-03T00:00" would pass as 3 June without it.
    if (!value.isString() || value.toString().size() != 10 || !IsInDateWindow(date))
        refuse(QStringLiteral("%1の日付「%2」が読めません").arg(where, value.toString()));
    return date;
}

// "MM-DD" of a month and a day that the month has in a leap year.
std::pair<int, int> monthDayOf(const QJsonValue &value, const QString &where)
{
    const QString text = value.toString();
    // 2000 is a leap year, so "02-29" is taken while "02-30" gives an invalid date and is refused.
    const QDate date = QDate::fromString(QStringLiteral("2000-") + text, Qt::ISODate);
    if (!value.isString() || text.size() != 5 || !date.isValid())
        refuse(QStringLiteral("%1の月日「%2」が読めません").arg(where, text));
    return {date.month(), date.day()};
}

// A name without control characters, which would reach tool tips, prints and what a
// screen reader says.
QString nameOf(const QJsonValue &value, const QString &where)
{
    // Checked before the conversion, because toString() makes an empty string of a number, and an
    // empty name is allowed.
    if (!value.isString())
        refuse(QStringLiteral("%1の名称が文字列ではありません").arg(where));
    const QString name = value.toString();
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        refuse(QStringLiteral("%1の名称に制御文字があります").arg(where));
    return name;
}

// Names a list entry for messages, counting from 1: index 0 of closedDays reads 「closedDays」の1番目.
QString itemOf(const QString &list, qsizetype index)
{
    return QStringLiteral("「%1」の%2番目").arg(list).arg(index + 1);
}

// Reads each object of a list with exactly the members named.
template <class Read>
void readObjects(const QJsonObject &root, const QString &list, const QStringList &members, Read read)
{
    const QJsonArray items = arrayOf(root, list);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString where = itemOf(list, i);
        const QJsonObject item = objectOf(items[i], where);
        // Runs before the callback, so read can fetch the named members knowing they exist; their
        // types are still its own to check.
        expectMembers(item, members, where);
        read(item, where);
    }
}

// Fills a local calendar step by step and throws Refusal on a fault, so a half-filled calendar
// never reaches the caller.
BusinessCalendar calendarOf(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(QStringLiteral("%1 バイト目: JSON として読めません (%2)").arg(error.offset + 1).arg(error.errorString()));
    if (!document.isObject())
        refuse(QStringLiteral("JSON のオブジェクトではありません"));
    const QJsonObject root = document.object();
    // A missing or non-string format converts to an empty string and so fails the comparison as
    // well.
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(formatName))
        refuse(QStringLiteral("「format」が \"%1\" ではありません").arg(QLatin1String(formatName)));
    // Checked ahead of the member list, so that a version 2 file with a new member is refused for
    // its version and not for an unknown item.
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != formatVersion)
        refuse(QStringLiteral("版 %1 は読めません (読めるのは版 %2)").arg(version.toVariant().toString()).arg(formatVersion));
    expectMembers(root,
                  {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("closedWeekdays"),
                   QStringLiteral("nationalHolidaysClosed"), QStringLiteral("yearlyClosedRanges"),
                   QStringLiteral("closedDays"), QStringLiteral("closedSpans"), QStringLiteral("workingDays")},
                  QStringLiteral("ファイル"));

    BusinessCalendar calendar;
    QList<Qt::DayOfWeek> weekdays;
    for (const QJsonValue weekday : arrayOf(root, QStringLiteral("closedWeekdays"))) {
        const double number = weekday.toDouble();
        if (!weekday.isDouble() || number != int(number) || number < 1 || number > 7)
            refuse(QStringLiteral("曜日「%1」は 1 (月) から 7 (日) ではありません").arg(weekday.toVariant().toString()));
        weekdays.append(static_cast<Qt::DayOfWeek>(int(number)));
    }
    calendar.setClosedWeekdays(weekdays);

    // Demands a real boolean, since toBool() would quietly read a text or a number as false.
    const QJsonValue holidaysClosed = root.value(QStringLiteral("nationalHolidaysClosed"));
    if (!holidaysClosed.isBool())
        refuse(QStringLiteral("「nationalHolidaysClosed」が true か false ではありません"));
    calendar.setNationalHolidaysClosed(holidaysClosed.toBool());

    const QStringList spanMembers{QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("name")};
    // The order of first and last is not checked, because a yearly range may run over the new
    // year, as "12-29" to "01-03" does.
    readObjects(root, QStringLiteral("yearlyClosedRanges"), spanMembers, [&](const QJsonObject &range, const QString &where) {
        const auto [firstMonth, firstDay] = monthDayOf(range.value(QStringLiteral("first")), where);
        const auto [lastMonth, lastDay] = monthDayOf(range.value(QStringLiteral("last")), where);
        calendar.addYearlyClosedDays(firstMonth, firstDay, lastMonth, lastDay,
                                     nameOf(range.value(QStringLiteral("name")), where));
    });
    readObjects(root, QStringLiteral("closedDays"), {QStringLiteral("date"), QStringLiteral("name")},
                [&](const QJsonObject &day, const QString &where) {
                    calendar.addClosedDay(dateOf(day.value(QStringLiteral("date")), where),
                                          nameOf(day.value(QStringLiteral("name")), where));
                });
    readObjects(root, QStringLiteral("closedSpans"), spanMembers, [&](const QJsonObject &span, const QString &where) {
        const QDate first = dateOf(span.value(QStringLiteral("first")), where);
        const QDate last = dateOf(span.value(QStringLiteral("last")), where);
        // Dated spans carry their year, so here a last day before the first is a fault; equal
        // dates make a span of one day.
        if (last < first)
            refuse(QStringLiteral("%1の終わりが始まりより前です").arg(where));
        calendar.addClosedSpan(first, last, nameOf(span.value(QStringLiteral("name")), where));
    });

    const QString working = QStringLiteral("workingDays");
    const QJsonArray workingList = arrayOf(root, working);
    // The entries are plain date strings and not objects, so readObjects does not fit and the
    // position for messages is built here.
    for (qsizetype i = 0; i < workingList.size(); ++i)
        calendar.addWorkingDay(dateOf(workingList[i], itemOf(working, i)));
    return calendar;
}

} // namespace

// Writes exactly the members that calendarOf requires. A member added here alone would make the
// reader refuse the file as having an unknown item.
QByteArray BusinessCalendarToJson(const BusinessCalendar &calendar)
{
    QJsonArray weekdays;
    for (const Qt::DayOfWeek weekday : calendar.closedWeekdays())
        weekdays.append(int(weekday));
    QJsonArray ranges;
    for (const BusinessCalendar::YearlyClosedRange &range : calendar.yearlyClosedRanges())
        ranges.append(spanObject(monthDay(range.firstMonth, range.firstDay), monthDay(range.lastMonth, range.lastDay),
                                 range.name));
    QJsonArray days;
    // Held in a local so that begin() and end() belong to the same map; QMap's key order writes
    // the days by ascending date.
    const QMap<QDate, QString> closedDays = calendar.closedDays();
    for (auto it = closedDays.begin(); it != closedDays.end(); ++it)
        days.append(QJsonObject{{QStringLiteral("date"), isoDate(it.key())}, {QStringLiteral("name"), it.value()}});
    QJsonArray spans;
    for (const BusinessCalendar::ClosedSpan &span : calendar.closedSpans())
        spans.append(spanObject(isoDate(span.first), isoDate(span.last), span.name));
    QJsonArray working;
    for (const QDate date : calendar.workingDays())
        working.append(isoDate(date));

    // QJsonObject keeps its keys sorted, so the order of this list does not decide the order in
    // the file.
    const QJsonObject root{
        {QStringLiteral("format"), QLatin1String(formatName)},
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("closedWeekdays"), weekdays},
        {QStringLiteral("nationalHolidaysClosed"), calendar.nationalHolidaysClosed()},
        {QStringLiteral("yearlyClosedRanges"), ranges},
        {QStringLiteral("closedDays"), days},
        {QStringLiteral("closedSpans"), spans},
        {QStringLiteral("workingDays"), working},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

BusinessCalendarRead BusinessCalendarFromJson(const QByteArray &json)
{
    try {
        // Only Refusal is caught below; other exceptions, such as a failed allocation, pass on to
        // the caller.
        return {calendarOf(json), {}};
    } catch (const Refusal &refusal) {
        return {BusinessCalendar(), refusal.reason};
    }
}

QByteArray BusinessCalendarClosedDaysCsv(const BusinessCalendar &calendar, QDate first, QDate last)
{
    QString csv = nationalHolidayFileHeader.toString() + u'\n';
    // An end outside the window leaves just the header line, as does last before first, where the
    // loop never starts. The check also bounds the number of days walked.
    if (IsInDateWindow(first) && IsInDateWindow(last)) {
        for (QDate date = first; date <= last; date = date.addDays(1)) {
            if (calendar.isBusinessDay(date))
                continue;
            // A local string, as the loop below edits it in place; the calendar's own name keeps
            // its commas.
            QString name = calendar.closedDayName(date);
            // The list's rows are lines split at commas.
            for (QChar &c : name) {
                if (c == u',')
                    c = u'，';
                else if (c.category() == QChar::Other_Control)
                    c = u' ';
            }
            // Month and day go unpadded, as in "2025/6/3,創立記念日". The name is inserted last, so a
            // "%1" inside it is not taken for a placeholder.
            csv += QStringLiteral("%1/%2/%3,%4\n")
                       .arg(date.year())
                       .arg(date.month())
                       .arg(date.day())
                       .arg(name.isEmpty() ? QStringLiteral("休業日") : name);
        }
    }
    return csv.toUtf8();
}

} // namespace kz
