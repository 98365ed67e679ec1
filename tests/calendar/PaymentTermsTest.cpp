/*
 * Checks payment terms in the order their dates are worked out: a transaction date leads to its
 * closing date and period, that closing date to a payment date, and a business calendar then moves
 * the payment off closed days. Later tests cover terms and dates that give no result, and the
 * reading of terms from Japanese contract wording. The dates are literals, so no result depends on
 * the day the tests run.
 */
#include <kzDateEdit/calendar/kzPaymentTerms.h>

#include "kzQStringPrinter.h"

#include <gtest/gtest.h>

using namespace kz;

namespace {

// Rows need real ISO dates: any other text gives an invalid QDate, and two invalid dates compare
// equal.
QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// Without a roll the payment date stays where it falls, even on a closed day.
PaymentTerms terms(int closingDay, int paymentMonths, int paymentDay, Roll roll = Roll::None)
{
    return {closingDay, paymentMonths, paymentDay, roll};
}

// Closed on weekends, national holidays and 12/29 ... 1/3.
BusinessCalendar companyCalendar()
{
    BusinessCalendar calendar;
    // The range wraps over the new year, so a payment due on 2025-12-31 rolls back to 12-26, past
    // a weekend, or forward to 2026-01-05.
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    return calendar;
}

} // namespace

TEST(PaymentTerms, ClosingDatesAndPeriods)
{
    // A date belongs to the first closing day on or after it, and its period starts the day after
    // the closing before. With closing day 20, 2025-12-21 just misses December's closing, so its
    // period runs from that same day to 2026-01-20.
    const struct
    {
        int closingDay;
        const char *date, *closing, *first;
    } rows[] = {
        {20, "2025-12-20", "2025-12-20", "2025-11-21"},
        {20, "2025-12-21", "2026-01-20", "2025-12-21"},
        {20, "2025-01-01", "2025-01-20", "2024-12-21"},
        {EndOfMonth, "2025-02-01", "2025-02-28", "2025-02-01"},
        {EndOfMonth, "2024-02-29", "2024-02-29", "2024-02-01"},
        {EndOfMonth, "2025-03-31", "2025-03-31", "2025-03-01"},
        {25, "2025-02-26", "2025-03-25", "2025-02-26"},
        {30, "2025-02-28", "2025-02-28", "2025-01-31"}, // 30日締め closes February on its last day
        {30, "2025-03-01", "2025-03-30", "2025-03-01"},
        {30, "2025-03-31", "2025-04-30", "2025-03-31"},
        {29, "2024-02-29", "2024-02-29", "2024-01-30"},
        {29, "2025-03-01", "2025-03-29", "2025-03-01"},
        {1, "2025-01-01", "2025-01-01", "2024-12-02"},
        {1, "2025-01-02", "2025-02-01", "2025-01-02"},
    };
    for (const auto &row : rows) {
        // One month and the month end are valid with every closing day in the table, so only the
        // closing day varies.
        const PaymentTerms t = terms(row.closingDay, 1, EndOfMonth);
        EXPECT_EQ(t.closingDateOf(day(row.date)), day(row.closing)) << row.closingDay << " " << row.date;
        const PaymentTerms::Period period = t.periodOf(day(row.date));
        EXPECT_EQ(period.first, day(row.first)) << row.closingDay << " " << row.date;
        EXPECT_EQ(period.last, day(row.closing)) << row.closingDay << " " << row.date;
    }
}

TEST(PaymentTerms, PaymentDatesMoveByTheirRoll)
{
    const BusinessCalendar calendar = companyCalendar();
    // The months count from the closing date, not from the transaction: with closing day 20,
    // 2025-12-21 closes on 2026-01-20 and is paid on 2026-02-10. The payment day is cut to the
    // length of its month before any roll.
    const struct
    {
        PaymentTerms terms;
        const char *date, *payment;
    } rows[] = {
        // 2026-01-10 is a Saturday; 1/12 is 成人の日.
        {terms(20, 1, 10), "2025-12-20", "2026-01-10"},
        {terms(20, 1, 10, Roll::Previous), "2025-12-20", "2026-01-09"},
        {terms(20, 1, 10, Roll::Following), "2025-12-20", "2026-01-13"},
        {terms(20, 1, 10, Roll::Previous), "2025-12-21", "2026-02-10"},
        // 月末締め翌月末払い: 2025-11-30 is a Sunday, and the end of December is closed.
        {terms(EndOfMonth, 1, EndOfMonth, Roll::Previous), "2025-10-05", "2025-11-28"},
        {terms(EndOfMonth, 1, EndOfMonth, Roll::Previous), "2025-11-05", "2025-12-26"},
        {terms(EndOfMonth, 1, EndOfMonth, Roll::Following), "2025-11-05", "2026-01-05"},
        {terms(EndOfMonth, 1, EndOfMonth), "2024-01-31", "2024-02-29"},
        // 15日締め当月末払い, 末締め翌々月5日払い, 25日締め翌月末払い over the new year.
        {terms(15, 0, EndOfMonth), "2025-02-15", "2025-02-28"},
        {terms(15, 0, EndOfMonth), "2025-02-16", "2025-03-31"},
        {terms(EndOfMonth, 2, 5, Roll::Following), "2025-11-01", "2026-01-05"},
        {terms(25, 1, EndOfMonth), "2025-12-26", "2026-02-28"},
        {terms(EndOfMonth, 12, 10), "2025-03-15", "2026-03-10"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(row.terms.paymentDateOf(day(row.date), calendar), day(row.payment)) << row.date << " " << row.payment;
}

TEST(PaymentTerms, InvalidTermsAndDatesGiveInvalidDates)
{
    const BusinessCalendar calendar;
    // Besides values out of range, a payment in the closing month itself (0 months) must fall
    // after the closing day: day 10 or 20 is refused for closing day 20, and so is month end for
    // month end.
    for (const PaymentTerms &t : {terms(0, 1, 10), terms(32, 1, 10), terms(20, 1, 0), terms(20, 13, 10),
                                  terms(20, -1, 10), terms(20, 0, 10), terms(20, 0, 20), terms(EndOfMonth, 0, EndOfMonth)}) {
        EXPECT_FALSE(t.isValid()) << t.closingDay << " " << t.paymentMonths << " " << t.paymentDay;
        EXPECT_FALSE(t.closingDateOf(day("2025-01-10")).isValid());
        EXPECT_FALSE(t.periodOf(day("2025-01-10")).last.isValid());
        EXPECT_FALSE(t.paymentDateOf(day("2025-01-10"), calendar).isValid());
    }
    // Default terms are valid, so the invalid results below come from the null date alone.
    const PaymentTerms valid;
    EXPECT_TRUE(valid.isValid());
    EXPECT_FALSE(valid.closingDateOf(QDate()).isValid());
    EXPECT_FALSE(valid.paymentDateOf(QDate(), calendar).isValid());
    // The calendar rolls nothing beyond 9999.
    EXPECT_FALSE(terms(EndOfMonth, 1, EndOfMonth, Roll::Previous).paymentDateOf(day("9999-12-15"), calendar).isValid());
    // This closes on 9999-11-30 and pays on the last day in range, while the terms above close a
    // month later and would pay in the year 10000.
    EXPECT_EQ(terms(EndOfMonth, 1, EndOfMonth).paymentDateOf(day("9999-11-15"), calendar), day("9999-12-31"));
}

TEST(PaymentTerms, ReadFromContractWording)
{
    // Full-width digits, 〆 for 締め, a dropped い, and spaces or a comma between the halves all read
    // alike.
    const struct
    {
        const char16_t *text;
        int closingDay, paymentMonths, paymentDay;
    } rows[] = {
        {u"月末締め翌月末払い", EndOfMonth, 1, EndOfMonth},
        {u"20日締め翌月10日払い", 20, 1, 10},
        {u"15日締め当月末払い", 15, 0, EndOfMonth},
        {u"末締め翌々月5日払い", EndOfMonth, 2, 5},
        {u"２０日締め翌月１０日払い", 20, 1, 10},
        {u"25日〆翌月末払", 25, 1, EndOfMonth},
        {u"月末締翌月末日払い", EndOfMonth, 1, EndOfMonth},
        {u"  20日締め、翌月10日払い　", 20, 1, 10},
        {u"20日締め 翌翌月10日払い", 20, 2, 10},
        {u"10日締め3ヶ月後15日払い", 10, 3, 15},
        {u"末日締め12か月後末払い", EndOfMonth, 12, EndOfMonth},
        {u"30日締め翌月30日払い", 30, 1, 30},
        {u"5日締め当月25日払い", 5, 0, 25},
    };
    for (const auto &row : rows) {
        const auto read = PaymentTerms::fromText(QString::fromUtf16(row.text));
        // The assertion stops the test here, since dereferencing an empty optional below would be
        // undefined.
        ASSERT_TRUE(read.has_value()) << QString::fromUtf16(row.text).toStdString();
        // The expected terms have no roll, so the wording must leave it at None.
        EXPECT_EQ(*read, terms(row.closingDay, row.paymentMonths, row.paymentDay)) << QString::fromUtf16(row.text).toStdString();
    }

    // The whole text must match, so trailing words or a second payment clause are refused, as are
    // kanji numerals, Arabic-Indic digits and a leading zero. Well-formed wording is refused too
    // when its terms are invalid, such as 20日締め当月10日払い, which would pay before it closes.
    for (const char16_t *text : {u"", u"締め翌月末払い", u"20日締め", u"20日締め翌月10日", u"20締め翌月10日払い",
                                 u"32日締め翌月10日払い", u"0日締め翌月10日払い", u"20日締め翌月0日払い",
                                 u"20日締め当月10日払い", u"月末締め当月末払い", u"20日締め13ヶ月後10日払い",
                                 u"020日締め翌月10日払い", u"20日締め翌月10日払いです", u"20日締めの翌月10日払い",
                                 u"二十日締め翌月十日払い", u"20日締め翌月末払い翌月末払い", u"٢٠日締め翌月10日払い"}) {
        EXPECT_FALSE(PaymentTerms::fromText(QString::fromUtf16(text)).has_value())
            << QString::fromUtf16(text).toStdString();
    }
}
