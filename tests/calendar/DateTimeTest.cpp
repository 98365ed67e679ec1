/*
 * Checks the date values that count days from 1899-12-30, with the time of day as the fraction.
 * Encoding and decoding are tested against each other over all days from year 1 to 9999, then
 * against fixed anchors so that a shared offset cannot go unnoticed. Further tests cover negative
 * values, rounding to milliseconds, values that must raise EConvertError, and the current time.
 */
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzException.h>

#include "UndecodableValues.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kz;

namespace {

struct Decoded
{
    quint16 year, month, day, hour, minute, second, ms;
};

// Decodes date and time from the same value, so a test can see whether a rounding that carries
// past midnight reaches both halves.
Decoded decode(TDateTime value)
{
    Decoded d{};
    DecodeDate(value, d.year, d.month, d.day);
    DecodeTime(value, d.hour, d.minute, d.second, d.ms);
    return d;
}

} // namespace

// One loop over every day of the range: day numbers rise by one, the round trip gives the
// same date, and the weekday advances by one.
TEST(DateTime, EveryDayRoundTripsAndAdvancesTheWeekday)
{
    // Starting one day early lets the first pass use the same checks as the others. This value is
    // only compared, not decoded.
    TDateTime previous = EncodeDate(1, 1, 1) - 1;
    int previousWeekday = 1; // 0001-01-01 was a Monday, so the day before was a Sunday
    for (quint16 year = 1; year <= 9999; ++year) {
        for (quint16 month = 1; month <= 12; ++month) {
            for (quint16 day = 1; day <= 31; ++day) {
                TDateTime value;
                try {
                    value = EncodeDate(year, month, day);
                } catch (const EConvertError &) {
                    // The previous day stays as it was, so after the refused 4/31 the value of 5/1
                    // must be that of 4/30 plus one. A real day refused by mistake therefore fails
                    // at the next accepted one.
                    continue; // past the end of the month
                }
                ASSERT_EQ(value, previous + 1) << year << '-' << month << '-' << day;
                quint16 y, m, d;
                DecodeDate(value, y, m, d);
                ASSERT_TRUE(y == year && m == month && d == day) << year << '-' << month << '-' << day;
                const int weekday = DayOfWeek(value);
                // Weekdays run from 1 for Sunday to 7 for Saturday: 7 % 7 + 1 gives 1 again.
                ASSERT_EQ(weekday, previousWeekday % 7 + 1) << year << '-' << month << '-' << day;
                previous = value;
                previousWeekday = weekday;
            }
        }
    }
    // Catches what the loop cannot: days refused at the very end, or an encoder that raises for
    // all of them.
    EXPECT_EQ(previous, 2958465); // 9999-12-31
}

TEST(DateTime, AnchorDays)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1873, 1, 1), -9859);
    EXPECT_EQ(BaseDate, EncodeDate(1873, 1, 1));
    EXPECT_EQ(EncodeDate(1872, 12, 31), -9860);
    EXPECT_EQ(EncodeDate(2000, 2, 29), 36585);
    EXPECT_EQ(DayOfWeek(0), 7);
    EXPECT_EQ(DayOfWeek(1), 1);
    // -9859 leaves a remainder of -3 when divided by 7 in C++, so days before 1899-12-30 need
    // care; three days before Saturday is Wednesday, 4.
    EXPECT_EQ(DayOfWeek(BaseDate), 4);
    EXPECT_EQ(DayOfWeek(BaseDate - 1), 3);
}

TEST(DateTime, InvalidDatesRaiseNamingTheValue)
{
    const struct
    {
        quint16 year, month, day;
    } rows[] = {{2024, 2, 30}, {0, 1, 1}, {10000, 1, 1}, {1900, 2, 29}, {2023, 0, 1},
                {2023, 13, 1}, {2023, 4, 31}, {2023, 1, 0}, {65535, 65535, 65535}};
    for (const auto &row : rows) {
        try {
            EncodeDate(row.year, row.month, row.day);
            ADD_FAILURE() << "no error for " << row.year << '-' << row.month << '-' << row.day;
        } catch (const EConvertError &error) {
            const QString message = error.Message();
            // Year and day must both appear in the message, even for fields as large as 65535.
            EXPECT_TRUE(message.contains(QString::number(row.year)) && message.contains(QString::number(row.day)))
                << message.toStdString();
        }
    }
}

TEST(DateTime, EncodeTime)
{
    EXPECT_EQ(EncodeTime(0, 0, 0, 0), 0);
    // A quarter and a half are exact in binary, so comparing for equality is sound here.
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_LT(EncodeTime(23, 59, 59, 999), 1);
    // 86399999 / 86400000 is not exact in binary; decoding has to round to the nearest millisecond
    // to get 999 back.
    EXPECT_EQ(decode(EncodeTime(23, 59, 59, 999)).ms, 999);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(23, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(23, 0, 60, 0), EConvertError);
    EXPECT_THROW(EncodeTime(23, 0, 0, 1000), EConvertError);
    EXPECT_THROW(EncodeTime(65535, 0, 0, 0), EConvertError);
}

// The whole part, cut toward zero, names the day, and the size of the fraction gives the time. So
// -1.25 is day -1, 1899-12-29, at 6:00, not 18:00 of the day before. Rounding comes first:
// 0.9999999999 of a day rounds to 86400000 ms and becomes midnight of the next day.
TEST(DateTime, DecodingRule)
{
    const struct
    {
        const char *name;
        TDateTime value;
        Decoded expected;
    } rows[] = {
        {"negative value names its day toward zero", -1.25, {1899, 12, 29, 6, 0, 0, 0}},
        {"negative half day stays on day zero", -0.5, {1899, 12, 30, 12, 0, 0, 0}},
        {"after BaseDate, negative", -9858.75, {1873, 1, 2, 18, 0, 0, 0}},
        {"rounds up to the next day", 0.9999999999, {1899, 12, 31, 0, 0, 0, 0}},
        {"positive with time", 45000.5, {2023, 3, 15, 12, 0, 0, 0}},
        {"last millisecond of the range", 2958465 + 86399999.0 / 86400000, {9999, 12, 31, 23, 59, 59, 999}},
        {"first day of the range", -693593, {1, 1, 1, 0, 0, 0, 0}},
    };
    for (const auto &row : rows) {
        const Decoded d = decode(row.value);
        const Decoded &e = row.expected;
        EXPECT_TRUE(d.year == e.year && d.month == e.month && d.day == e.day && d.hour == e.hour
                    && d.minute == e.minute && d.second == e.second && d.ms == e.ms)
            << row.name << ": " << d.year << '-' << d.month << '-' << d.day << ' ' << d.hour << ':'
            << d.minute << ':' << d.second << '.' << d.ms;
    }
}

TEST(DateTime, MillisecondsRoundHalfToEven)
{
    for (const double half : {2.5, 3.5}) {
        const TDateTime value = 1 + half / 86400000;
        // The test only means something when the product lands exactly on the half.
        ASSERT_EQ(value * 86400000 - 86400000, half);
        // Ties go to the even millisecond, so 2.5 gives 2 and 3.5 gives 4; rounding halves up
        // would give 3 for the first.
        EXPECT_EQ(decode(value).ms, half == 2.5 ? 2 : 4);
    }
}

TEST(DateTime, UndecodableValuesRaise)
{
    for (const TDateTime value : undecodableValues) {
        quint16 a, b, c, d;
        EXPECT_THROW(DecodeDate(value, a, b, c), EConvertError) << value;
        EXPECT_THROW(DecodeTime(value, a, b, c, d), EConvertError) << value;
        EXPECT_THROW(DayOfWeek(value), EConvertError) << value;
    }
    try {
        DayOfWeek(1e300);
        FAIL();
    } catch (const EConvertError &error) {
        EXPECT_TRUE(error.Message().contains(u"1e+300")) << error.what();
    }
}

TEST(DateTime, FracTruncFloor)
{
    EXPECT_EQ(Frac(-9858.75), -0.75);
    EXPECT_EQ(Frac(2.25), 0.25);
    EXPECT_EQ(Trunc(-9858.75), -9858);
    EXPECT_EQ(Trunc(9858.75), 9858);
    // Trunc gives 64 bits, so -9.2e18 still fits and 1e19 does not. Floor gives an int, and
    // -2147483648.5 is refused because it goes down to -2147483649.
    EXPECT_EQ(Trunc(-9.2e18), -9200000000000000000LL);
    EXPECT_EQ(Floor(-0.25), -1);
    EXPECT_EQ(Floor(21.99), 21);
    EXPECT_EQ(Floor(-2147483648.0), std::numeric_limits<int>::min());
    EXPECT_THROW(Trunc(std::nan("")), EConvertError);
    EXPECT_THROW(Trunc(1e19), EConvertError);
    EXPECT_THROW(Floor(2147483648.0), EConvertError);
    EXPECT_THROW(Floor(-2147483648.5), EConvertError);
    EXPECT_THROW(Floor(std::numeric_limits<double>::infinity()), EConvertError);
}

TEST(DateTime, NowIsTheLocalClock)
{
    // The value must lie between two readings of the local clock, converted the same way. This
    // holds only while the clock is not set back in between.
    const QDateTime before = QDateTime::currentDateTime();
    const TDateTime now = Now();
    const QDateTime after = QDateTime::currentDateTime();

    const auto toValue = [](const QDateTime &t) {
        return EncodeDate(t.date().year(), t.date().month(), t.date().day())
            + t.time().msecsSinceStartOfDay() / 86400000.0;
    };
    EXPECT_GE(now, toValue(before));
    EXPECT_LE(now, toValue(after));
}
