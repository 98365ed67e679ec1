/*
 * Turns free text into a date, a time or both by normalising it once and then reading it left to
 * right with a single cursor. The half-width copy comes first, so the later steps compare against
 * ASCII and spelt-out era names only. A date is tried before a time; if it fails, the cursor goes
 * back to the start and the whole text must be a time. Helpers report failure with an empty
 * optional, a null era or -1, and may leave the cursor moved, so the caller either rewinds or
 * gives up.
 */
#include "kzPastedDateTime.h"

#include "kzCivil_p.h"
#include "kzEraList_p.h"

#include <QString>

#include <algorithm>
#include <iterator>

namespace kz {

namespace {

struct EraSign
{
    char16_t sign;
    const char16_t *era;
};

// The letters by which Japanese documents abbreviate the eras, and the ligatures of their names.
constexpr EraSign eraLetters[] = {{u'M', u"明治"}, {u'T', u"大正"}, {u'S', u"昭和"}, {u'H', u"平成"}, {u'R', u"令和"}};
constexpr EraSign eraLigatures[] = {{u'㍾', u"明治"}, {u'㍽', u"大正"}, {u'㍼', u"昭和"}, {u'㍻', u"平成"}, {u'㋿', u"令和"}};

// Full-width ASCII as ASCII, the ideographic space as a space and the ligatures spelt out.
QString halfWidth(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const auto ligature = std::find_if(std::begin(eraLigatures), std::end(eraLigatures),
                                           [c](const EraSign &sign) { return c == sign.sign; });
        // The full-width block runs parallel to ASCII, so one offset serves all of it: '０' is 15
        // places after '！', and '0' is 15 places after '!'.
        if (c >= u'！' && c <= u'～')
            result += QChar(c.unicode() - u'！' + u'!');
        else if (c == u'　')
            result += u' ';
        else if (ligature != std::end(eraLigatures))
            result += QString::fromUtf16(ligature->era);
        else
            result += c;
    }
    return result;
}

// Reads the text token by token; white space may stand between any two.
class Scanner
{
public:
    explicit Scanner(QStringView text)
        : m_text(text)
    {
    }

    // Needed after a failed date, which may already have consumed an era or a number.
    void Rewind() { m_position = 0; }

    bool AtEnd()
    {
        SkipSpaces();
        return m_position == m_text.size();
    }

    bool Take(QStringView word, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
    {
        SkipSpaces();
        if (!m_text.sliced(m_position).startsWith(word, sensitivity))
            return false;
        m_position += word.size();
        return true;
    }

    // A whole run of digits, of minDigits to maxDigits; a longer run is no number.
    std::optional<int> Number(int minDigits, int maxDigits)
    {
        // Spaces stay skipped even when no number follows, but no digit is consumed, so the caller
        // can try another reading at the same place.
        SkipSpaces();
        qsizetype end = m_position;
        while (end < m_text.size() && m_text[end] >= u'0' && m_text[end] <= u'9')
            ++end;
        const qsizetype digits = end - m_position;
        if (digits < minDigits || digits > maxDigits)
            return std::nullopt;
        // Cannot overflow, as callers ask for four digits at most.
        const int value = m_text.sliced(m_position, digits).toInt();
        m_position = end;
        return value;
    }

private:
    void SkipSpaces()
    {
        while (m_position < m_text.size() && m_text[m_position].isSpace())
            ++m_position;
    }

    QStringView m_text;
    qsizetype m_position = 0;
};

const TEra *findEra(const QList<TEra> &eras, QStringView name)
{
    const auto era = std::find_if(eras.begin(), eras.end(), [name](const TEra &e) { return e.Name == name; });
    return era == eras.end() ? nullptr : &*era;
}

const TEra *takeEra(Scanner &s, const QList<TEra> &eras)
{
    for (const TEra &era : eras) {
        // An empty name has to be skipped: every text starts with it, so it would match without
        // consuming anything.
        if (!era.Name.isEmpty() && s.Take(era.Name))
            return &era;
    }
    for (const EraSign &letter : eraLetters) {
        // Looking the era up before taking the letter keeps the cursor in place when the list
        // lacks that era.
        const TEra *era = findEra(eras, QString::fromUtf16(letter.era));
        if (era && s.Take(QStringView(&letter.sign, 1), Qt::CaseInsensitive))
            return era;
    }
    return nullptr;
}

struct EraDate
{
    QDate date;
    const TEra *era;
};

std::optional<EraDate> takeDate(Scanner &s, const QList<TEra> &eras)
{
    const TEra *era = takeEra(s, eras);
    std::optional<int> year;
    // Without an era, exactly four digits are required, which makes "10:30" fail here and be read
    // as a time.
    if (!era)
        year = s.Number(4, 4);
    else if (s.Take(u"元"))
        year = 1;
    else
        year = s.Number(1, 4);
    if (!year || *year < 1)
        return std::nullopt;

    std::optional<int> month, day;
    if (s.Take(u"年")) {
        month = s.Number(1, 2);
        if (!month || !s.Take(u"月"))
            return std::nullopt;
        day = s.Number(1, 2);
        if (!day || !s.Take(u"日"))
            return std::nullopt;
    } else {
        for (const char16_t separator : {u'/', u'-', u'.'}) {
            const QStringView mark(&separator, 1);
            if (s.Take(mark)) {
                month = s.Number(1, 2);
                if (!month || !s.Take(mark))
                    return std::nullopt;
                // A missing day is not refused here; the test after the loop catches it together
                // with the case where no separator matched.
                day = s.Number(1, 2);
                break;
            }
        }
        if (!day)
            return std::nullopt;
    }

    const int gregorianYear = era ? GregorianYearOf(*era, *year) : *year;
    const QDate date(gregorianYear, *month, *day);
    // An era year may have four digits, so adding it to the era's start can pass 9999 although the
    // date itself is valid.
    if (!date.isValid() || gregorianYear > 9999)
        return std::nullopt;
    // An era's date lies from its first day to the day before the next era's.
    const TEra *dateEra = eraOfDay(eras, civil::dayNumber(gregorianYear, *month, *day));
    // Compares addresses, which works because both pointers refer to elements of the same list.
    if (era && era != dateEra)
        return std::nullopt;
    return EraDate{date, dateEra};
}

enum class HalfDay { None, Morning, Afternoon, Am, Pm };

HalfDay takeHalfDay(Scanner &s)
{
    if (s.Take(u"午前"))
        return HalfDay::Morning;
    if (s.Take(u"午後"))
        return HalfDay::Afternoon;
    if (s.Take(u"AM", Qt::CaseInsensitive))
        return HalfDay::Am;
    if (s.Take(u"PM", Qt::CaseInsensitive))
        return HalfDay::Pm;
    return HalfDay::None;
}

// The hour of the day; -1 when the hour does not fit its half of the day.
int dayHour(int hour, HalfDay half)
{
    switch (half) {
    case HalfDay::None:
        return hour <= 23 ? hour : -1;
    case HalfDay::Morning:
        return hour <= 11 ? hour : -1;
    case HalfDay::Afternoon:
        return hour <= 11 ? hour + 12 : -1;
    case HalfDay::Am:
        return hour >= 1 && hour <= 12 ? hour % 12 : -1;
    case HalfDay::Pm:
        return hour >= 1 && hour <= 12 ? hour % 12 + 12 : -1;
    }
    return -1;
}

std::optional<QTime> takeTime(Scanner &s)
{
    HalfDay half = takeHalfDay(s);
    const std::optional<int> hour = s.Number(1, 2);
    if (!hour)
        return std::nullopt;
    // Both start at 0, so a part left out counts as zero, whereas a part announced by ":" but not
    // read becomes empty and is refused below.
    std::optional<int> minute = 0, second = 0;
    if (s.Take(u":")) {
        minute = s.Number(2, 2);
        if (minute && s.Take(u":"))
            second = s.Number(2, 2);
    } else if (s.Take(u"時")) {
        // "10時" alone is complete, but once digits follow, their unit must too: "10時30" is
        // refused.
        if (const std::optional<int> m = s.Number(1, 2)) {
            minute = m;
            if (!s.Take(u"分"))
                return std::nullopt;
            if (const std::optional<int> sec = s.Number(1, 2)) {
                second = sec;
                if (!s.Take(u"秒"))
                    return std::nullopt;
            }
        }
    } else {
        return std::nullopt;
    }
    if (!minute || !second)
        return std::nullopt;
    // Looked for after the time only if none stood before it; a second marker is left over and
    // fails the caller's end test.
    if (half == HalfDay::None)
        half = takeHalfDay(s);
    const int h = dayHour(*hour, half);
    if (h < 0 || *minute > 59 || *second > 59)
        return std::nullopt;
    return QTime(h, *minute, *second);
}

} // namespace

std::optional<TPastedDateTime> ParsePastedDateTime(QStringView text, const QList<TEra> &eras)
{
    // Must outlive the scanner, which holds only a view of it.
    const QString plain = halfWidth(text);
    Scanner s(plain);
    TPastedDateTime result;
    if (const std::optional<EraDate> date = takeDate(s, eras)) {
        result.Date = date->date;
        // Points into the caller's list, so it is valid only as long as that list is alive and
        // unmodified.
        result.Era = date->era;
    } else {
        s.Rewind();
    }
    if (!s.AtEnd()) {
        const std::optional<QTime> time = takeTime(s);
        if (!time || !s.AtEnd())
            return std::nullopt;
        result.Time = *time;
    }
    // Reached with neither part when the text is empty or all white space, since the end test then
    // skips the time.
    if (!result.Date.isValid() && !result.Time.isValid())
        return std::nullopt;
    return result;
}

} // namespace kz
