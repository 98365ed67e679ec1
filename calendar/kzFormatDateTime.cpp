/*
 * Formats a date-time by one pass over the format string: runs of known letters are cut into
 * groups, each group is replaced by a part of the value decoded up front, and other characters
 * pass through. The era is looked up when the first g or e group needs it, and then reused for the
 * rest of the call. The process-wide settings are kept here too, but formatting does not read
 * them.
 */
#include "kzFormatDateTime.h"

#include "kzCivil_p.h"
#include "kzDateTimeDecode_p.h"
#include "kzEraList.h"

#include <QLocale>

#include <algorithm>
#include <optional>

namespace kz {

namespace {

// The longest group each format letter forms.
qsizetype maxGroupLength(char16_t letter)
{
    // 0 marks a character that forms no group, which FormatDateTime then copies.
    switch (letter) {
    case u'y':
    case u'a':
        return 4;
    case u'g':
        return 3;
    case u'm':
    case u'd':
    case u'e':
    case u'h':
    case u'n':
    case u's':
        return 2;
    default:
        return 0;
    }
}

// 1 = Sunday ... 7 = Saturday, less one.
constexpr char16_t weekdayNames[] = u"日月火水木金土";

// Pads with zeros to fullWidth unless length is 1; a longer value is not cut.
QString number(int value, qsizetype length, int fullWidth)
{
    return length == 1 ? QString::number(value) : QStringLiteral("%1").arg(value, fullWidth, 10, QChar(u'0'));
}

} // namespace

TFormatSettings &FormatSettings()
{
    // Built on the first call, so a default locale set later does not change it.
    static TFormatSettings settings{QLocale().dateFormat(QLocale::ShortFormat)};
    return settings;
}

QString FormatDateTime(const QString &Format, TDateTime DateTime)
{
    const DecodedDateTime decoded = decodeDateTime(DateTime);
    const civil::Date date = civil::fromDayNumber(decoded.day);
    const int ms = decoded.msOfDay;
    std::optional<TEraDate> era;
    const auto eraDate = [&]() -> const TEraDate & {
        if (!era)
            era = EraDateOf(DateTime);
        return *era;
    };

    QString result;
    result.reserve(Format.size() + 8);
    for (qsizetype i = 0; i < Format.size();) {
        const char16_t letter = Format[i].toLower().unicode();
        const qsizetype maxLength = maxGroupLength(letter);
        qsizetype length = 0;
        // Stops at the longest group, so "yyyyy" in 2024 is "yyyy" then "y" and gives 202424.
        while (length < maxLength && i + length < Format.size()
               && Format[i + length].toLower() == QChar(letter))
            ++length;
        // The weekday takes three or four letters; one or two are copied as they stand.
        if (length == 0 || (letter == u'a' && length < 3)) {
            // Taken from Format rather than from letter, which is lowercased, so the copy keeps
            // its case.
            result += Format.mid(i, std::max<qsizetype>(length, 1));
            i += std::max<qsizetype>(length, 1);
            continue;
        }
        i += length;

        switch (letter) {
        case u'y':
            result += length <= 2 ? number(date.year % 100, 2, 2) : number(date.year, 2, 4);
            break;
        case u'm':
            result += number(static_cast<int>(date.month), length, 2);
            break;
        case u'd':
            result += number(static_cast<int>(date.day), length, 2);
            break;
        case u'g':
            result += length == 1 ? eraDate().Name.left(1) : eraDate().Name;
            break;
        case u'e':
            result += number(eraDate().Year, length, 2);
            break;
        case u'h':
            result += number(ms / 3'600'000, length, 2);
            break;
        case u'n':
            // For 13:05:09, ms is 47109000: 785 whole minutes, and 785 % 60 leaves 5.
            result += number(ms / 60'000 % 60, length, 2);
            break;
        case u's':
            result += number(ms / 1000 % 60, length, 2);
            break;
        case u'a':
            result += weekdayNames[civil::dayOfWeek(decoded.day) - 1];
            if (length == 4)
                result += QStringLiteral("曜日");
            break;
        }
    }
    return result;
}

} // namespace kz
