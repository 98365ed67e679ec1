#pragma once

#include "kzBusinessCalendar.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QDate>
#include <QStringView>

#include <optional>

namespace kz {

// The day that stands for the last day of every month (月末) in a closing or payment day.
// A day beyond a short month's end is that month's last day too, so 31 and EndOfMonth are
// the same day: 30日締め closes February on its last day, 25日締め always on the 25th.
inline constexpr int EndOfMonth = 31;

// How a payment date that the business calendar closes moves: not at all, to the business
// day before it (前営業日) or after it (翌営業日).
enum class Roll { None, Previous, Following };

// Monthly closing (締め日) and the payment date that follows from it, as contracts write
// them: "20日締め翌月10日払い" closes each 月度 on the 20th (it runs from the 21st to the
// 20th) and pays on the 10th of the month after the closing. The default is 月末締め翌月末払い.
//
// Valid terms have a closing and a payment day of 1 ... 31 (EndOfMonth), 0 (当月) ... 12
// payment months, and, when the payment falls in the month of the closing, a payment day
// after the closing day. Invalid terms give invalid dates. Every function may be called
// from any thread.
struct KZCALENDAR_EXPORT PaymentTerms
{
    int closingDay = EndOfMonth;
    int paymentMonths = 1;
    int paymentDay = EndOfMonth;
    Roll roll = Roll::None;

    struct Period
    {
        QDate first;
        QDate last;
    };

    bool isValid() const;

    // The closing day of the 月度 the date falls in: the first closing day on or after it.
    QDate closingDateOf(QDate date) const;

    // The first and the last day of the 月度 the date falls in.
    Period periodOf(QDate date) const;

    // The day the 月度 of the date is paid: paymentMonths after its closing, on the payment
    // day, moved by the roll where the calendar closes it. Invalid where the calendar has no
    // business day to move to (before 1873 or after 9999).
    QDate paymentDateOf(QDate date, const BusinessCalendar &calendar) const;

    // Terms as contracts write them: a closing ("20日締め", "月末締め", "末締め", also 締 and
    // 〆), a payment month ("当月", "翌月", "翌々月", "3ヶ月後") and a payment day ("10日払い",
    // "末払い", also 払 and 末日), digits half- or full-width, the closing and the payment
    // parted by nothing, spaces or a comma ("20日締め、翌月10日払い"); the roll is left None.
    // std::nullopt for a text that does not read as valid terms.
    static std::optional<PaymentTerms> fromText(QStringView text);

};

inline bool operator==(const PaymentTerms &a, const PaymentTerms &b)
{
    return a.closingDay == b.closingDay && a.paymentMonths == b.paymentMonths && a.paymentDay == b.paymentDay
        && a.roll == b.roll;
}
inline bool operator!=(const PaymentTerms &a, const PaymentTerms &b)
{
    return !(a == b);
}

} // namespace kz
