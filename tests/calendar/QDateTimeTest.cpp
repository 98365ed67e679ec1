#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include "UndecodableValues.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kz;

namespace {

// A date and time of day as the date edit composes them: the time is subtracted before day 0.
TDateTime compose(TDateTime day, QTime time)
{
    const TDateTime fraction = EncodeTime(time.hour(), time.minute(), time.second(), time.msec());
    // For day -1 at 06:00 this gives -1 - 0.25 = -1.25. Adding would give -0.75, which reads as
    // 18:00 on day 0.
    return day < 0 ? day - fraction : day + fraction;
}

std::string text(const QDateTime &dateTime)
{
    return dateTime.date().toString(Qt::ISODate).toStdString() + ' '
        + dateTime.time().toString(QStringLiteral("hh:mm:ss.zzz")).toStdString();
}

} // namespace

// QDate counts the days on its own. At each day, midnight and a time of day that moves by a
// prime stride go both ways as a QDate and a QTime, and on the first of each month as a local
// QDateTime too (each costs a call of the C library's mktime, two since Qt 6.7); the days
// before 1899-12-30 are the negative values.
TEST(QDateTimeConversion, EveryDayFrom1873To9999RoundTrips)
{
    QDate date(1873, 1, 1);
    TDateTime day = BaseDate;
    int ms = 0;
    for (; date.year() <= 9999; date = date.addDays(1), ++day, ms = (ms + 7'654'321) % 86'400'000) {
        ASSERT_TRUE(ToQDate(day) == date && ToQTime(day) == QTime(0, 0)) << day;
        ASSERT_EQ(FromQDateTime(date, QTime(0, 0)), day) << text(QDateTime(date, QTime(0, 0)));

        const QTime time = QTime::fromMSecsSinceStartOfDay(ms);
        const TDateTime value = compose(day, time);
        ASSERT_TRUE(ToQDate(value) == date && ToQTime(value) == time) << value;
        ASSERT_EQ(FromQDateTime(date, time), value) << value;
        if (date.day() == 1) {
            const QDateTime converted = ToQDateTime(value);
            ASSERT_TRUE(converted.date() == date && converted.time() == time && converted.timeSpec() == Qt::LocalTime)
                << value << " gives " << text(converted);
            ASSERT_EQ(FromQDateTime(converted), value) << text(converted);
        }
    }
    EXPECT_EQ(day, 2958466); // one past 9999-12-31
}

TEST(QDateTimeConversion, TimesOfDayWithMilliseconds)
{
    const QTime times[] = {QTime(0, 0, 0, 0),     QTime(0, 0, 0, 1),      QTime(0, 0, 1, 0),
                           QTime(2, 30, 0, 5),    QTime(6, 0, 0, 0),      QTime(11, 59, 59, 999),
                           QTime(12, 0, 0, 0),    QTime(12, 0, 0, 1),     QTime(23, 59, 59, 998),
                           QTime(23, 59, 59, 999)};
    // 2024-03-31 02:30 is skipped by the clock in central Europe (the tests' own run there).
    const QDate dates[] = {QDate(1, 1, 1),     QDate(1873, 1, 1),   QDate(1899, 12, 29),
                           QDate(1899, 12, 30), QDate(1899, 12, 31), QDate(2024, 3, 31),
                           QDate(9999, 12, 31)};
    for (const QDate &date : dates) {
        for (const QTime &time : times) {
            // Qt 6.7 and later move a time the clock skips; the value is what the QDateTime shows.
            const QDateTime dateTime(date, time);
            const TDateTime value = FromQDateTime(dateTime);
            quint16 year, month, day, hour, minute, second, ms;
            DecodeDate(value, year, month, day);
            DecodeTime(value, hour, minute, second, ms);
            EXPECT_TRUE(QDate(year, month, day) == dateTime.date() && QTime(hour, minute, second, ms) == dateTime.time())
                << text(dateTime) << " gives " << value;
            const TDateTime reading = compose(EncodeDate(date.year(), date.month(), date.day()), time);
            const QDateTime back = ToQDateTime(reading);
            EXPECT_TRUE(back.date() == date && back.time() == time) << text(dateTime) << " comes back as " << text(back);
            EXPECT_EQ(FromQDateTime(back), reading) << text(back);
        }
    }
}

// Central Europe's clock skips 2024-03-31 02:30: the conversion keeps that reading of the
// clock on every Qt version, and the QDateTime is invalid where the clock skips it.
TEST(QDateTimeConversion, ATimeTheClockSkipsKeepsItsReading)
{
    const QDate date(2024, 3, 31);
    const bool skipped = QDateTime(date, QTime(1, 59)).secsTo(QDateTime(date, QTime(3, 0))) == 60;
    const TDateTime reading = EncodeDate(2024, 3, 31) + EncodeTime(2, 30, 0, 0);
    const QDateTime converted = ToQDateTime(reading);
    EXPECT_EQ(converted.date(), date);
    EXPECT_EQ(converted.time(), QTime(2, 30));
    EXPECT_EQ(converted.isValid(), !skipped);
    EXPECT_EQ(FromQDateTime(converted), reading);
}

TEST(QDateTimeConversion, NegativeValues)
{
    const struct
    {
        const char *name;
        TDateTime value;
        QDateTime shows;
        // Differs from value just for -0.5: both -0.5 and 0.5 mean noon of day 0, and the way back
        // gives the positive one.
        TDateTime fromQDateTime;
    } rows[] = {
        {"day -1, a quarter day", -1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {"day -1, three quarters", -1.75, QDateTime(QDate(1899, 12, 29), QTime(18, 0)), -1.75},
        {"day 0 from below", -0.5, QDateTime(QDate(1899, 12, 30), QTime(12, 0)), 0.5},
        {"after BaseDate", -9858.75, QDateTime(QDate(1873, 1, 2), QTime(18, 0)), -9858.75},
        {"BaseDate", -9859, QDateTime(QDate(1873, 1, 1), QTime(0, 0)), -9859},
        {"the empty value of the date edit", -9860, QDateTime(QDate(1872, 12, 31), QTime(0, 0)), -9860},
        {"the first day, noon", -693593.5, QDateTime(QDate(1, 1, 1), QTime(12, 0)), -693593.5},
    };
    for (const auto &row : rows) {
        const QDateTime converted = ToQDateTime(row.value);
        EXPECT_TRUE(converted.date() == row.shows.date() && converted.time() == row.shows.time())
            << row.name << ": " << text(converted);
        EXPECT_EQ(FromQDateTime(row.shows), row.fromQDateTime) << row.name;
    }
}

// A value between two milliseconds goes to the nearest one, halves to even, as every routine
// that decodes takes it.
TEST(QDateTimeConversion, RoundsToTheNearestMillisecond)
{
    // 0.9999999999 lies 0.00864 ms before midnight, so rounding fills the day and carries into day
    // 1. Below zero the carry goes the other way: -0.9999999999 becomes day -1 at 00:00, since the
    // time grows away from zero.
    const struct
    {
        const char *name;
        TDateTime value;
        QDateTime shows;
    } rows[] = {
        {"2.5 ms to even", 1 + 2.5 / 86400000, QDateTime(QDate(1899, 12, 31), QTime(0, 0, 0, 2))},
        {"3.5 ms to even", 1 + 3.5 / 86400000, QDateTime(QDate(1899, 12, 31), QTime(0, 0, 0, 4))},
        {"0.4 ms down", 1 + 0.4 / 86400000, QDateTime(QDate(1899, 12, 31), QTime(0, 0, 0, 0))},
        {"0.6 ms up", 1 + 0.6 / 86400000, QDateTime(QDate(1899, 12, 31), QTime(0, 0, 0, 1))},
        {"up to the next day", 0.9999999999, QDateTime(QDate(1899, 12, 31), QTime(0, 0))},
        {"up to the day before, negative", -0.9999999999, QDateTime(QDate(1899, 12, 29), QTime(0, 0))},
        {"last millisecond", 2958465 + 86399999.0 / 86400000, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))},
    };
    for (const auto &row : rows) {
        const QDateTime converted = ToQDateTime(row.value);
        EXPECT_TRUE(converted.date() == row.shows.date() && converted.time() == row.shows.time())
            << row.name << ": " << text(converted);
        quint16 hour, minute, second, ms;
        DecodeTime(row.value, hour, minute, second, ms);
        EXPECT_EQ(QTime(hour, minute, second, ms), converted.time()) << row.name;
    }
}

TEST(QDateTimeConversion, NoTimeZoneShift)
{
    const TDateTime lateEvening = EncodeDate(2024, 5, 3) + EncodeTime(23, 30, 0, 0);
    for (const QTimeZone &zone : {QTimeZone::utc(), QTimeZone(9 * 3600), QTimeZone(-11 * 3600)})
        EXPECT_EQ(FromQDateTime(QDateTime(QDate(2024, 5, 3), QTime(23, 30), zone)), lateEvening) << zone.id().data();
    EXPECT_EQ(ToQDateTime(lateEvening), QDateTime(QDate(2024, 5, 3), QTime(23, 30)));
}

TEST(QDateTimeConversion, ValuesWithoutADate)
{
    for (const TDateTime value : undecodableValues) {
        const QDateTime converted = ToQDateTime(value);
        EXPECT_FALSE(converted.isValid()) << value;
        // The date is asked separately, as a QDateTime can be invalid while its date is still
        // valid.
        EXPECT_FALSE(converted.date().isValid()) << value;
    }

    // QDate has no year 0, so the last day of year -1 is the day right before 0001-01-01.
    const QDateTime outside[] = {QDateTime(),
                                 QDateTime(QDate(), QTime(12, 0)),
                                 QDateTime(QDate(-1, 12, 31), QTime(23, 59, 59, 999)),
                                 QDateTime(QDate(10000, 1, 1), QTime(0, 0)),
                                 QDateTime(QDate(-2'000'000'000, 1, 1), QTime(0, 0))};
    for (const QDateTime &dateTime : outside) {
        const TDateTime value = FromQDateTime(dateTime);
        // NaN is unequal to itself, so it needs isnan in place of EXPECT_EQ.
        EXPECT_TRUE(std::isnan(value)) << text(dateTime) << " gives " << value;
        quint16 year, month, day;
        EXPECT_THROW(DecodeDate(value, year, month, day), EConvertError) << text(dateTime);
        EXPECT_FALSE(ToQDateTime(value).isValid()) << text(dateTime);
    }
}
