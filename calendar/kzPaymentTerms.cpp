/*
 * Computes the closing and payment dates of monthly terms and reads such terms from Japanese text.
 * Both the period and the payment date start from closingDateOf, so invalid terms or an invalid
 * date reach them as an invalid closing date. The reader consumes its text from the front, so
 * fromText has to ask for the parts in the order they are written, and it checks the values only
 * once all are read.
 */
#include "kzPaymentTerms.h"

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace kz {

namespace {

bool isMonthDay(int day)
{
    return day >= 1 && day <= EndOfMonth;
}

// The day of a month that a closing or payment day names.
QDate dayOfMonth(int year, int month, int day)
{
    const QDate first(year, month, 1);
    // Counting from the 1st keeps a day past the month's end valid: day 31 in February 2024 adds
    // min(31, 29) - 1 = 28 days and gives the 29th.
    return first.isValid() ? first.addDays(std::min(day, first.daysInMonth()) - 1) : QDate();
}

QDate closingDateOfMonth(QDate dateInMonth, int closingDay)
{
    return dayOfMonth(dateInMonth.year(), dateInMonth.month(), closingDay);
}

// Reads the text from its start, one part after another.
class TermsReader
{
public:
    explicit TermsReader(QStringView text) : m_text(text.trimmed()) {}

    bool atEnd() const { return m_text.isEmpty(); }

    // Spaces and the commas that may part the closing from the payment.
    void skipSeparators()
    {
        while (!m_text.isEmpty() && (m_text.front().isSpace() || m_text.front() == u'、' || m_text.front() == u','))
            m_text = m_text.sliced(1);
    }

    // Takes the first of the words that the text starts with.
    bool take(std::initializer_list<QStringView> words)
    {
        // The first match wins, so a longer word must stand before its own prefix: with 締 ahead of
        // 締め, the め would be left over and the next part would fail.
        for (const QStringView word : words) {
            if (m_text.startsWith(word)) {
                m_text = m_text.sliced(word.size());
                return true;
            }
        }
        return false;
    }

    // One or two digits, half- or full-width.
    std::optional<int> number()
    {
        int value = 0;
        qsizetype count = 0;
        // Looks at up to three digits so that "100" is refused, not read as 10 with a 0 left
        // behind.
        while (count < m_text.size() && count < 3) {
            const char16_t c = m_text[count].unicode();
            int digit = -1;
            if (c >= u'0' && c <= u'9')
                digit = c - u'0';
            else if (c >= u'０' && c <= u'９')
                digit = c - u'０';
            if (digit < 0)
                break;
            value = value * 10 + digit;
            ++count;
        }
        if (count == 0 || count > 2)
            return std::nullopt;
        m_text = m_text.sliced(count);
        return value;
    }

    // "末", "末日", "月末" (where allowed) or a number of days followed by "日".
    std::optional<int> day(bool monthEndWord)
    {
        // The payment day does not allow 月末, because months() has already taken the 月 of 翌月末.
        if ((monthEndWord && take({u"月末日", u"月末"})) || take({u"末日", u"末"}))
            return EndOfMonth;
        const auto value = number();
        if (!value || !take({u"日"}))
            return std::nullopt;
        return value;
    }

    std::optional<int> months()
    {
        if (take({u"当月"}))
            return 0;
        if (take({u"翌々月", u"翌翌月"}))
            return 2;
        if (take({u"翌月"}))
            return 1;
        const auto value = number();
        if (!value || !take({u"ヶ月後", u"ヵ月後", u"か月後", u"カ月後", u"ケ月後", u"箇月後"}))
            return std::nullopt;
        return value;
    }

private:
    QStringView m_text;
};

} // namespace

bool PaymentTerms::isValid() const
{
    // A month-end closing (31) can therefore not be paid in its own month, as no payment day is
    // larger.
    return isMonthDay(closingDay) && isMonthDay(paymentDay) && paymentMonths >= 0 && paymentMonths <= 12
        && (paymentMonths > 0 || paymentDay > closingDay);
}

QDate PaymentTerms::closingDateOf(QDate date) const
{
    if (!isValid() || !date.isValid())
        return QDate();
    const QDate closing = closingDateOfMonth(date, closingDay);
    // addMonths may shorten the day, but only the month is used: with closing day 20, 2024-01-31
    // goes to 2024-02-20.
    return date <= closing ? closing : closingDateOfMonth(date.addMonths(1), closingDay);
}

PaymentTerms::Period PaymentTerms::periodOf(QDate date) const
{
    const QDate last = closingDateOf(date);
    if (!last.isValid())
        return {};
    // Recomputed from closingDay, since last may be a shortened day: for month-end closing,
    // 2024-02-29 less a month is 01-29, yet the previous closing is 01-31 and the period starts on
    // 02-01.
    const QDate previous = closingDateOfMonth(last.addMonths(-1), closingDay);
    return {previous.isValid() ? previous.addDays(1) : QDate(), last};
}

QDate PaymentTerms::paymentDateOf(QDate date, const BusinessCalendar &calendar) const
{
    const QDate closing = closingDateOf(date);
    if (!closing.isValid())
        return QDate();
    // The payment day is applied after the months are added: a closing on 2024-12-20 plus 2 months
    // gives 2025-02-01, and payment day 31 then gives 2025-02-28.
    const QDate month = QDate(closing.year(), closing.month(), 1).addMonths(paymentMonths);
    const QDate payment = dayOfMonth(month.year(), month.month(), paymentDay);
    switch (roll) {
    case Roll::None:
        return payment;
    case Roll::Previous:
        return calendar.adjust(payment, BusinessCalendar::Preceding);
    case Roll::Following:
        return calendar.adjust(payment, BusinessCalendar::Following);
    }
    // Reached only when roll holds none of the enumerators.
    return QDate();
}

std::optional<PaymentTerms> PaymentTerms::fromText(QStringView text)
{
    TermsReader reader(text);
    PaymentTerms terms;
    const auto closing = reader.day(true);
    if (!closing || !reader.take({u"締め", u"締", u"〆"}))
        return std::nullopt;
    // Separators are skipped at this point alone, so a space between 翌月 and 10日 makes the text
    // unreadable.
    reader.skipSeparators();
    const auto months = reader.months();
    if (!months)
        return std::nullopt;
    const auto payment = reader.day(false);
    if (!payment || !reader.take({u"払い", u"払"}) || !reader.atEnd())
        return std::nullopt;
    terms.closingDay = *closing;
    terms.paymentMonths = *months;
    terms.paymentDay = *payment;
    if (!terms.isValid())
        return std::nullopt;
    return terms;
}

} // namespace kz
