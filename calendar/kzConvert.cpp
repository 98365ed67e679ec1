/*
 * Converts between text and integers and trims text. StrToInt and StrToIntDef share parseInteger,
 * which returns no value for text outside the syntax; the first then throws and the second gives
 * its default.
 */
#include "kzConvert.h"

#include "kzException.h"

#include <optional>

namespace kz {

namespace {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<int> parseInteger(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Text that is empty or ends after the spaces, sign or prefix has no digits and is refused.
    if (i == n)
        return std::nullopt;

    // Decimal: magnitude up to 2^31 (for the minimum). Hexadecimal: up to 2^32 - 1.
    const quint64 limit = base == 10 ? (negative ? 0x80000000ull : 0x7FFFFFFFull) : 0xFFFFFFFFull;
    // Checked against the limit after each digit, so it never exceeds 32 bits before the next
    // multiplication and cannot overflow, however long the text.
    quint64 magnitude = 0;
    for (; i < n; ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    // Negating in unsigned arithmetic lets -2147483648 through without signed overflow; it also
    // makes "-$FFFFFFFF" 1.
    const auto bits = static_cast<quint32>(magnitude);
    return static_cast<int>(negative ? 0u - bits : bits);
}

} // namespace

int StrToInt(const QString &S)
{
    if (const auto value = parseInteger(S))
        return *value;
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(S));
}

int StrToIntDef(const QString &S, int Default)
{
    return parseInteger(S).value_or(Default);
}

QString IntToStr(qint64 Value)
{
    return QString::number(Value);
}

QString Trim(const QString &S)
{
    qsizetype begin = 0;
    qsizetype end = S.size();
    // For text of blanks alone begin reaches end, the second loop does nothing and the result is
    // empty.
    while (begin < end && S[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && S[end - 1].unicode() <= 0x20)
        --end;
    return S.sliced(begin, end - begin);
}

} // namespace kz
