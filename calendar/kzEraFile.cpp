/*
 * Parses an era file's bytes into rows in file order, all or nothing: the first bad line yields a
 * result with no rows, just the reason and line number. Whether the eras fit the list is left to
 * LoadEras.
 */
#include "kzEraFile_p.h"

#include <QStringDecoder>
#include <QStringList>

namespace kz {

namespace {

// yyyy/M/d or yyyy-M-d, ASCII digits only.
QDate dateOf(QStringView text)
{
    // Mixed separators fail: 2019/5-1 splits at the slash into two parts.
    const QChar separator = text.contains(u'/') ? u'/' : u'-';
    const QList<QStringView> parts = text.split(separator);
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2)
        return QDate();
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (parts[i].isEmpty())
            return QDate();
        for (const QChar c : parts[i]) {
            if (c < u'0' || c > u'9')
                return QDate();
            numbers[i] = 10 * numbers[i] + (c.unicode() - u'0');
        }
    }
    // The size limits keep the numbers within 9999/99/99; QDate makes an impossible day such as
    // 2019/2/30 invalid.
    return QDate(numbers[0], numbers[1], numbers[2]);
}

EraFileRead failed(const QString &reason, int line = 0)
{
    EraFileRead read;
    read.errorString = reason;
    read.errorLine = line;
    return read;
}

} // namespace

EraFileRead readEraFile(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8); // skips a BOM
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return failed(QStringLiteral("UTF-8 のテキストではありません"));

    EraFileRead read;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Skipped lines count too, so the number is the line's place in the file.
        const int lineNumber = static_cast<int>(i + 1);
        QStringView line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype comma = line.indexOf(u',');
        // Only the first comma separates, so a second one spoils the date. An empty name passes
        // here and is refused by LoadEras.
        const QDate firstDay = comma < 0 ? QDate() : dateOf(line.sliced(comma + 1).trimmed());
        if (!firstDay.isValid()) {
            return failed(QStringLiteral("%1行目: 元号名と開始日として読めません").arg(lineNumber), lineNumber);
        }
        read.rows.append({line.first(comma).trimmed().toString(), firstDay, lineNumber});
    }
    if (read.rows.isEmpty())
        return failed(QStringLiteral("元号がひとつもありません"));
    return read;
}

} // namespace kz
