// The reader of payment terms on arbitrary text. Invariant: it never fails; what it accepts
// is valid terms, which, written back in the usual wording, read back as the same; and for
// a date taken from the input, its 月度 holds it and is paid on or after its closing day.
#include <kzDateEdit/calendar/kzPaymentTerms.h>

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

QString dayText(int day)
{
    return day == kz::EndOfMonth ? QStringLiteral("末") : QString::number(day) + u'日';
}

QString wording(const kz::PaymentTerms &terms)
{
    const QString months = terms.paymentMonths == 0   ? QStringLiteral("当月")
                           : terms.paymentMonths == 1 ? QStringLiteral("翌月")
                                                      : QString::number(terms.paymentMonths) + QStringLiteral("ヶ月後");
    return dayText(terms.closingDay) + QStringLiteral("締め") + months + dayText(terms.paymentDay) + QStringLiteral("払い");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<kz::PaymentTerms> terms = kz::PaymentTerms::fromText(text);
    if (!terms)
        return 0;
    if (!terms->isValid() || terms->roll != kz::Roll::None || kz::PaymentTerms::fromText(wording(*terms)) != terms)
        std::abort();

    std::uint32_t seed = 0;
    for (std::size_t i = 0; i < size; ++i)
        seed = seed * 31 + data[i];
    const QDate date = QDate(1873, 1, 1).addDays(seed % 2'900'000); // 1873 ... 9812
    const kz::PaymentTerms::Period period = terms->periodOf(date);
    const QDate payment = terms->paymentDateOf(date, kz::BusinessCalendar());
    if (!(period.first <= date && date <= period.last && period.last == terms->closingDateOf(date)
          && period.first.daysTo(period.last) < 31 && payment >= period.last))
        std::abort();
    return 0;
}
