// MinDate and MaxDate: the limits' rules, the input check of a date outside them and the
// writes they refuse.
#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QMetaEnum>
#include <QSignalSpy>

#include <cmath>

using namespace kz;

using DateEditRangeTest = DateEditTest;

namespace {

// These three are the whole texts handed to expectInputError, the two full-width spaces at the end
// included. The first two belong to checks older than the range check and win over it where both
// apply.
const QString beforeBase = QStringLiteral("1873年1月1日(明治6年1月1日)より前の日付は処理できません．　　");
const QString eraLimit = QStringLiteral("2088年(平成100年)以降は元号に変換できません．　　");
const QString invalidValueWritten = QStringLiteral("正しくない日付時刻型の値がセットされました．　　");

// The limits come in as finished text, so a row spells out the era or Gregorian form it expects
// and does not borrow the control's own formatting. The two-argument arg() fills both places in
// one pass.
QString between(const char16_t *min, const char16_t *max)
{
    return QStringLiteral("%1から%2までの日付を入力してください．　　").arg(QString::fromUtf16(min), QString::fromUtf16(max));
}

// Expected where just the minimum has been set and the maximum is still at its default.
QString notBefore(const char16_t *min)
{
    return QStringLiteral("%1以降の日付を入力してください．　　").arg(QString::fromUtf16(min));
}

// The counterpart for a maximum alone: the limit named is itself still allowed, as 以前 includes it.
QString notAfter(const char16_t *max)
{
    return QStringLiteral("%1以前の日付を入力してください．　　").arg(QString::fromUtf16(max));
}

} // namespace

TEST_F(DateEditRangeTest, TheDefaultsAreTheWindowOfTheControl)
{
    // The same two days are read through both interfaces, as TDateTime and as QDate, so a default
    // changed on one side alone would show here.
    EXPECT_EQ(edit->MinDate(), EncodeDate(1873, 1, 1));
    EXPECT_EQ(edit->MaxDate(), EncodeDate(9999, 12, 31));
    EXPECT_EQ(edit->minimumDate(), QDate(1873, 1, 1));
    EXPECT_EQ(edit->maximumDate(), QDate(9999, 12, 31));
}

// Each row starts from the range 2000-01-01 ... 2030-12-31.
TEST_F(DateEditRangeTest, LimitsFollowTheRulesOfQDateTimeEdit)
{
    const struct
    {
        const char *name;
        std::function<void(TkzDateEdit *)> write;
        // Both limits are stated in each row, so a row also shows whether the limit it did not
        // write stayed or was pushed along.
        QDate min, max;
    } rows[] = {
        {"a minimum", [](TkzDateEdit *e) { e->setMinimumDate(QDate(2010, 5, 6)); }, QDate(2010, 5, 6),
         QDate(2030, 12, 31)},
        {"a minimum above the maximum moves it", [](TkzDateEdit *e) { e->setMinimumDate(QDate(2040, 1, 1)); },
         QDate(2040, 1, 1), QDate(2040, 1, 1)},
        {"a maximum below the minimum moves it", [](TkzDateEdit *e) { e->setMaximumDate(QDate(1999, 1, 1)); },
         QDate(1999, 1, 1), QDate(1999, 1, 1)},
        {"an invalid date is ignored", [](TkzDateEdit *e) { e->setMinimumDate(QDate()); }, QDate(2000, 1, 1),
         QDate(2030, 12, 31)},
        {"a date before 1873 is ignored", [](TkzDateEdit *e) { e->setMinimumDate(QDate(1872, 12, 31)); },
         QDate(2000, 1, 1), QDate(2030, 12, 31)},
        {"1 January 1873 is taken", [](TkzDateEdit *e) { e->setMinimumDate(QDate(1873, 1, 1)); },
         QDate(1873, 1, 1), QDate(2030, 12, 31)},
        {"setDateRange with the maximum below the minimum",
         [](TkzDateEdit *e) { e->setDateRange(QDate(2020, 3, 1), QDate(2019, 1, 1)); }, QDate(2020, 3, 1),
         QDate(2020, 3, 1)},
        {"setDateRange with one limit invalid is ignored",
         [](TkzDateEdit *e) { e->setDateRange(QDate(2020, 3, 1), QDate()); }, QDate(2000, 1, 1), QDate(2030, 12, 31)},
        {"setDateRange with one limit before 1873 is ignored",
         [](TkzDateEdit *e) { e->setDateRange(QDate(1, 1, 1), QDate(2020, 3, 1)); }, QDate(2000, 1, 1),
         QDate(2030, 12, 31)},
        {"clearing the minimum", [](TkzDateEdit *e) { e->clearMinimumDate(); }, QDate(1873, 1, 1),
         QDate(2030, 12, 31)},
        {"clearing the maximum", [](TkzDateEdit *e) { e->clearMaximumDate(); }, QDate(2000, 1, 1),
         QDate(9999, 12, 31)},
        {"the time of day of a TDateTime is dropped",
         [](TkzDateEdit *e) { e->SetMaxDate(EncodeDate(2020, 2, 3) + EncodeTime(18, 0, 0, 0)); }, QDate(2000, 1, 1),
         QDate(2020, 2, 3)},
        {"before 1899 the day is the part toward zero",
         [](TkzDateEdit *e) { e->SetMinDate(EncodeDate(1873, 1, 1) - 0.75); }, QDate(1873, 1, 1),
         QDate(2030, 12, 31)},
        {"NaN is ignored", [](TkzDateEdit *e) { e->SetMinDate(std::nan("")); }, QDate(2000, 1, 1),
         QDate(2030, 12, 31)},
        {"infinity is ignored", [](TkzDateEdit *e) { e->SetMaxDate(HUGE_VAL); }, QDate(2000, 1, 1),
         QDate(2030, 12, 31)},
        {"the day after 9999-12-31 is ignored", [](TkzDateEdit *e) { e->SetMaxDate(EncodeDate(9999, 12, 31) + 1); },
         QDate(2000, 1, 1), QDate(2030, 12, 31)},
        {"the empty value is ignored", [](TkzDateEdit *e) { e->SetMinDate(e->BaseDate() - 1); }, QDate(2000, 1, 1),
         QDate(2030, 12, 31)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // One control serves all the rows, so the range is set anew first. Without this the third
        // row would start from 2040-01-01 for both limits, left by the row before it.
        edit->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
        row.write(edit);
        EXPECT_EQ(edit->minimumDate(), row.min);
        EXPECT_EQ(edit->maximumDate(), row.max);
        // Comparing with midnight shows that no fraction of a day is kept: 2020-02-03 18:00 is a
        // day number plus 0.75 and must come back whole. Before the zero day the numbers are
        // negative: 1 January 1873 is -9859, so the row writes -9859.75. Cut toward zero that is
        // 1873-01-01 again, while rounding down would give 1872-12-31, which is ignored.
        EXPECT_EQ(edit->MinDate(), FromQDateTime(QDateTime(row.min, QTime(0, 0))));
        EXPECT_EQ(edit->MaxDate(), FromQDateTime(QDateTime(row.max, QTime(0, 0))));
    }
}

// The date typed is compared with the limits, each written as the control writes dates.
TEST_F(DateEditRangeTest, ADateOutsideTheRangeIsAnInputError)
{
    const struct
    {
        const char *name;
        QDate min, max; // an invalid one stays at its default
        // The first chooses era dates or Gregorian ones for the limits in the message. The second
        // matters for year 1 of an era: 2019-05-01 is written 令和元年5月1日 with it and 令和1年5月1日
        // without it.
        bool gengo, gannen;
        TkzDateEditStyle style;
        // The order is year, month, day, hour, minute, second. Places a row leaves out are null
        // pointers through aggregate initialization.
        std::array<const char16_t *, 6> fields; // Gregorian, no era chosen
        TkzDateEditErrors kinds;                // none: the date is taken
        QString message;
    } rows[] = {
        {"below both limits, era dates", QDate(2024, 1, 1), QDate(2024, 12, 31), true, false, desYearMonthDay,
         {u"2023", u"12", u"31"}, derOutOfRange, between(u"令和6年1月1日", u"令和6年12月31日")},
        {"above both limits, Gregorian dates", QDate(2024, 1, 1), QDate(2024, 12, 31), false, false, desYearMonthDay,
         {u"2025", u"1", u"1"}, derOutOfRange, between(u"2024年1月1日", u"2024年12月31日")},
        {"the minimum itself", QDate(2024, 1, 1), QDate(2024, 12, 31), true, false, desYearMonthDay,
         {u"2024", u"1", u"1"}, {}, {}},
        {"the maximum itself", QDate(2024, 1, 1), QDate(2024, 12, 31), false, false, desYearMonthDay,
         {u"2024", u"12", u"31"}, {}, {}},
        {"a minimum alone, 元年 with Gannen", QDate(2019, 5, 1), QDate(), true, true, desYearMonthDay,
         {u"2019", u"4", u"30"}, derOutOfRange, notBefore(u"令和元年5月1日")},
        {"a minimum alone, year 1 without Gannen", QDate(2019, 5, 1), QDate(), true, false, desYearMonthDay,
         {u"2019", u"4", u"30"}, derOutOfRange, notBefore(u"令和1年5月1日")},
        {"a maximum alone, era date", QDate(), QDate(1989, 1, 7), true, false, desYearMonthDay,
         {u"1989", u"1", u"8"}, derOutOfRange, notAfter(u"昭和64年1月7日")},
        {"a maximum alone, Gregorian date", QDate(), QDate(1989, 1, 7), false, true, desYearMonthDay,
         {u"1989", u"1", u"8"}, derOutOfRange, notAfter(u"1989年1月7日")},
        {"the time of day on the last day", QDate(), QDate(2024, 1, 1), true, false, desYearMonthDayHM,
         {u"2024", u"1", u"1", u"23", u"59"}, {}, {}},
        {"a year layout reads 1 January", QDate(2024, 6, 1), QDate(), false, false, desYear, {u"2024"},
         derOutOfRange, notBefore(u"2024年6月1日")},
        {"a time layout has no date to compare", QDate(2024, 6, 1), QDate(2024, 6, 30), true, false, desHourMinute,
         {nullptr, nullptr, nullptr, u"10", u"0"}, {}, {}},
        {"before 1873 and below the minimum: the older message", QDate(2000, 1, 1), QDate(), false, false,
         desYearMonthDay, {u"1872", u"12", u"31"}, derBeforeBaseDate, beforeBase},
        {"from 2088 with Gengo and above the maximum: the older message", QDate(), QDate(2030, 12, 31), true, false,
         desYearMonthDay, {u"2090", u"1", u"1"}, derChangeGengo, eraLimit},
        {"a maximum past 2087 with Gengo is written as an era date", QDate(2020, 1, 1), QDate(2100, 12, 31), true,
         false, desYearMonthDay, {u"2019", u"12", u"31"}, derOutOfRange,
         between(u"令和2年1月1日", u"令和82年12月31日")},
        {"a maximum past 2087 without Gengo", QDate(2020, 1, 1), QDate(2100, 12, 31), false, false, desYearMonthDay,
         {u"2101", u"1", u"1"}, derOutOfRange, between(u"2020年1月1日", u"2100年12月31日")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Both limits go back to their defaults first, because an invalid QDate is ignored by the
        // setters below. A row with a minimum alone would otherwise keep the maximum of the row
        // before.
        edit->clearMinimumDate();
        edit->clearMaximumDate();
        edit->setMinimumDate(row.min);
        edit->setMaximumDate(row.max);
        edit->SetEditStyle(row.style);
        edit->SetEditEmpty(); // so that the Gengo write's check passes
        edit->SetGengo(row.gengo);
        edit->SetGannen(row.gannen);
        setFields(row.fields);
        // The Qt read comes before DateTime(), because a successful DateTime() with Gengo on
        // rewrites the fields: 2024 typed without an era becomes year 6 of 令和.
        const TDateTime typed = FromQDateTime(edit->dateTime()); // NaN for no value
        messages.clear();

        if (!row.kinds) {
            EXPECT_EQ(edit->validate(), TkzDateEditErrors());
            // Both interfaces must read the same value from the same input, the time of day
            // included: 2024-01-01 23:59 is taken although the maximum is 2024-01-01.
            EXPECT_EQ(edit->DateTime(), typed);
            EXPECT_FALSE(std::isnan(typed));
            EXPECT_TRUE(messages.empty());
            continue;
        }
        // Silently first, then as a read reports it.
        EXPECT_EQ(edit->validate(), row.kinds);
        // The Qt read answers an input error with an invalid QDateTime, without a message or an
        // exception.
        EXPECT_FALSE(edit->dateTime().isValid());
        // This has to stand before the next call, since the reporting read adds its message to the
        // same list.
        EXPECT_TRUE(messages.empty());
        expectInputError([&] { edit->DateTime(); }, row.kinds, row.message, edit->YearEdit());
        EXPECT_EQ(edit->YearEdit()->text(), QString::fromUtf16(row.fields[0])); // what was typed stays
    }
}

TEST_F(DateEditRangeTest, WithoutDisplayErrorTheRangeErrorIsSilent)
{
    edit->setMinimumDate(QDate(2024, 1, 1));
    // Switching the display off removes the message, hence the empty string expected below. The
    // read still ends in the abort and still records derOutOfRange.
    edit->SetDisplayError(false);
    setFields({u"2023", u"1", u"1"});
    expectInputError([&] { edit->DateTime(); }, derOutOfRange, QString(), edit->YearEdit());
}

// The error set holds the seventeenth kind beside the sixteen before it, which kept their bits.
TEST_F(DateEditRangeTest, TheErrorSetHoldsTheRangeKind)
{
    // 0x8000 is bit 15, the last that fits in 16 bits, and the new kind takes bit 16. Renumbering
    // the older kinds would change the meaning of sets stored or compared as numbers.
    EXPECT_EQ(static_cast<quint32>(derChangeGengo), 0x8000u);
    EXPECT_EQ(static_cast<quint32>(derOutOfRange), 0x10000u);
    const TkzDateEditErrors both = derOutOfRange | derChangeGengo;
    EXPECT_TRUE(both.testFlag(derOutOfRange));
    // 0x8000 and 0x10000 together give 0x18000. Storage of 16 bits would cut this to 0x8000 and
    // lose the range kind.
    EXPECT_EQ(both.toInt(), 0x18000);
    // The meta-object has to know both names, or a property browser could not spell out the set.
    EXPECT_EQ(QMetaEnum::fromType<TkzDateEditErrors>().valueToKeys(both.toInt()), "derChangeGengo|derOutOfRange");
}

// A write outside the range is refused as a value the control cannot take: by the Qt writers
// silently, by SetDateTime with its message and the abort; the value stays.
TEST_F(DateEditRangeTest, WritesOutsideTheRangeAreRefused)
{
    edit->setDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
    edit->setDate(QDate(2024, 5, 3));
    // The spy is made after the first write, so that the starting value is not counted as a
    // change.
    QSignalSpy changes(edit, &TkzDateEdit::dateTimeChanged);

    // The first write is one day below the minimum and the other two are one day above the
    // maximum; the last one also passes through the conversion from a string.
    const std::function<void()> qtWrites[] = {
        [&] { edit->setDate(QDate(2023, 12, 31)); },
        [&] { edit->setDateTime(QDateTime(QDate(2025, 1, 1), QTime(0, 0))); },
        [&] { edit->setValue(QStringLiteral("2025-01-01")); },
    };
    for (const auto &write : qtWrites) {
        // After a refused write the control still holds 3 May, and writing the held value again
        // does nothing. Emptying it first makes the next setDate a real write, which leaves
        // ErrorKinds() empty, so the error seen afterwards comes from this row's write.
        edit->SetEditEmpty();
        edit->setDate(QDate(2024, 5, 3));
        // The two writes above change the value and are signalled; they are dropped here so that
        // the count covers the refused write alone.
        changes.clear();
        EXPECT_NO_THROW(write());
        EXPECT_EQ(edit->ErrorKinds(), derSetDateTimeError);
        EXPECT_EQ(edit->date(), QDate(2024, 5, 3));
        EXPECT_TRUE(changes.isEmpty());
    }
    // Checked once for all three Qt writers, before SetDateTime adds its message.
    EXPECT_TRUE(messages.empty());

    expectInputError([&] { edit->SetDateTime(EncodeDate(2025, 1, 1)); }, derSetDateTimeError, invalidValueWritten,
                     edit->GengoCombo());
    // The refused date is neither kept nor shown: the read commits what the fields hold, and that
    // is still 3 May.
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 5, 3));
    EXPECT_TRUE(changes.isEmpty());

    // The limits are taken, the last day with its time of day.
    edit->setDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
    // MaxDate() is midnight of the last day, so this value lies nearly a whole day above it as a
    // number. It is taken because the comparison leaves out the time of day.
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
    EXPECT_EQ(edit->date(), QDate(2024, 12, 31));
    edit->SetDateTime(EncodeDate(2024, 1, 1));
    EXPECT_EQ(edit->DateTime(), EncodeDate(2024, 1, 1));
    // The empty value, before 1873, is written as before: kept, not shown.
    edit->SetDateTime(edit->BaseDate() - 1);
    // The empty value lies far below the minimum of 2024 and is still let through, so a range does
    // not stop a program from writing it.
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
}

TEST_F(DateEditRangeTest, ATimeLayoutTakesEveryTime)
{
    edit->setDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
    edit->SetEditStyle(desHourMinute);
    // In a time layout the value has no date: 10:30 is 0.4375, with a day part of 0. Compared with
    // a minimum in 2024 it would be refused, so the range must not be applied in this layout.
    edit->setTime(QTime(10, 30));
    EXPECT_EQ(edit->ErrorKinds(), TkzDateEditErrors());
    EXPECT_EQ(edit->time(), QTime(10, 30));
}

// A range change leaves the value; a read then reports it.
TEST_F(DateEditRangeTest, ANarrowerRangeKeepsTheValueUntilItIsRead)
{
    edit->setDate(QDate(2024, 5, 3));
    // The new minimum lies after the value held. The setter neither moves the value to the limit
    // nor empties the fields.
    edit->setMinimumDate(QDate(2024, 6, 1));
    // 2024 is shown as year 6 of 令和, so the fields still hold the date written before the range
    // changed.
    EXPECT_EQ(edit->YearEdit()->text(), u"6");
    EXPECT_EQ(edit->MonthEdit()->text(), u"5");
    // The error appears when the fields are checked against the new minimum: 3 May is before 1
    // June.
    EXPECT_EQ(edit->validate(), derOutOfRange);
}
