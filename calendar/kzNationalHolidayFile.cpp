#include "kzNationalHolidayFile_p.h"

#include "kzCivil_p.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace kz {

namespace {

// The text of the file: UTF-8 after a BOM, or when the bytes are valid UTF-8 (Japanese text
// in Shift_JIS never is: its lead bytes 0x81 ... 0x9F are UTF-8 continuation bytes, and the
// header starts with one), else Shift_JIS as Windows writes it (CP932), through Qt's ICU
// codecs. nullopt where the bytes are neither.
std::optional<QString> decodedText(const QByteArray &bytes, QString &error)
{
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringConverter::Utf8); // skips the BOM
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    if (bom) {
        error = QStringLiteral("UTF-8 の BOM で始まりますが，UTF-8 として読めません");
        return std::nullopt;
    }
    QStringDecoder shiftJis("Shift_JIS");
    if (!shiftJis.isValid()) {
        error = QStringLiteral("UTF-8 ではなく，この Qt (ICU なし) では Shift_JIS を読めません");
        return std::nullopt;
    }
    const QString sjisText = shiftJis.decode(bytes);
    if (shiftJis.hasError()) {
        error = QStringLiteral("UTF-8 としても Shift_JIS としても読めません");
        return std::nullopt;
    }
    return sjisText;
}

// A number of 1 to maxDigits ASCII digits.
std::optional<int> number(QStringView text, qsizetype maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = 10 * value + (c.unicode() - u'0'); // [0, 9999]
    }
    return value;
}

// The day number of yyyy/M/d (M and d with one or two digits, a leading zero allowed).
std::optional<int> dayOfRow(QStringView text)
{
    const qsizetype slash1 = text.indexOf(u'/');
    const qsizetype slash2 = slash1 < 0 ? -1 : text.indexOf(u'/', slash1 + 1);
    if (slash1 != 4 || slash2 < 0)
        return std::nullopt;
    const auto year = number(text.first(4), 4);
    const auto month = number(text.sliced(5, slash2 - 5), 2);
    const auto day = number(text.sliced(slash2 + 1), 2);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1
        || *day > static_cast<int>(civil::lastDayOfMonth(*year, *month)))
        return std::nullopt;
    return civil::dayNumber(*year, *month, *day);
}

// A name with a control character (a CR left by a line ending \r\r\n, a TAB, U+0001) would
// carry it into IsHoliday, tool tips and what a screen reader says.
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

// A file that was not read, and the line at fault (0 when it is not one line).
NationalHolidayFile unread(const QString &error, int line = 0)
{
    NationalHolidayFile file;
    file.errorString = error;
    file.errorLine = line;
    return file;
}

} // namespace

NationalHolidayFile readNationalHolidayFile(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return unread(QStringLiteral("ファイルが空です"));
    if (bytes.size() > maxNationalHolidayFileSize)
        return unread(QStringLiteral("ファイルが %1 バイトを超えています").arg(maxNationalHolidayFileSize));
    QString error;
    const std::optional<QString> text = decodedText(bytes, error);
    if (!text)
        return unread(error);

    NationalHolidayFile file;
    int lineNumber = 0;
    for (QStringView line : QStringView(*text).split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (lineNumber == 1) {
            if (line != nationalHolidayFileHeader)
                return unread(QStringLiteral("1行目: 見出し「%1」ではありません").arg(nationalHolidayFileHeader), 1);
            continue;
        }
        if (line.isEmpty())
            continue;
        const qsizetype comma = line.indexOf(u',');
        const std::optional<int> day = comma < 0 ? std::nullopt : dayOfRow(line.first(comma));
        const QStringView name = comma < 0 ? QStringView() : line.sliced(comma + 1);
        if (!day || name.isEmpty() || name.contains(u','))
            return unread(QStringLiteral("%1行目: 日付と名称として読めません").arg(lineNumber), lineNumber);
        if (std::any_of(name.begin(), name.end(), isControl))
            return unread(QStringLiteral("%1行目: 名称に制御文字があります").arg(lineNumber), lineNumber);
        file.rows.append({*day, name.toString(), lineNumber});
    }
    if (file.rows.isEmpty())
        return unread(QStringLiteral("祝日・休日の行がありません"));

    std::sort(file.rows.begin(), file.rows.end(), [](const NationalHolidayRow &a, const NationalHolidayRow &b) {
        return a.day != b.day ? a.day < b.day : a.line < b.line;
    });
    const auto twice = std::adjacent_find(file.rows.begin(), file.rows.end(),
        [](const NationalHolidayRow &a, const NationalHolidayRow &b) { return a.day == b.day; });
    if (twice != file.rows.end())
        return unread(QStringLiteral("%1行目: %2行目と同じ日です").arg(twice[1].line).arg(twice[0].line), twice[1].line);
    return file;
}

} // namespace kz
