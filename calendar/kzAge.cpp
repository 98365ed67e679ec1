/*
 * Computes a completed age by decoding both dates, taking back an unfinished last month, and
 * borrowing a year when the month difference is negative.
 */
#include "kzAge.h"

#include "kzException.h"

namespace kz {

bool GetAge(TDateTime Date1, TDateTime Date2, int AgeType, int &gAge, int &gMonth)
{
    gAge = 0;
    gMonth = 0;
    try {
        quint16 y1, m1, d1, y2, m2, d2;
        DecodeDate(Date1, y1, m1, d1);
        DecodeDate(Date2, y2, m2, d2);

        if (AgeType == 0) {
            if (d1 > d2)
                --m2;
        } else {
            // A month's last day becomes day 0 of the next month: 31 January to 28 February 2023
            // gives month 3, taken back to 2, so one month.
            if (m2 == 12) {
                if (d2 == 31) {
                    ++y2;
                    m2 = 1;
                    d2 = 0;
                }
            } else if (Date2 == EncodeDate(y2, m2 + 1, 1) - 1) {
                ++m2;
                d2 = 0;
            }
            if (d1 > d2 + 1)
                --m2;
        }

        int months = m2 - m1;
        int years = y2 - y1;
        if (months >= -12 && months <= -1) {
            --years;
            months += 12;
        }
        if (years < 0)
            return false;
        gAge = years;
        gMonth = months;
        return true;
    } catch (const EConvertError &) {
        return false;
    }
}

} // namespace kz
