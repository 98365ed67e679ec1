// AutoAdvance: a digit that fills a numeric field, or a separator, moves on to the next
// input; Backspace in an empty field moves back.
#include "DateEditFixture.h"

#include <span>

using namespace kz;

namespace {

// Keys typed from a starting field: what the six numeric fields then hold (null: not looked
// at) and which input has the focus.
struct TypingRow
{
    const char *name;
    TkzDateEditStyle style;
    TkzYeardigitSet digits;
    // The object name of the child input that gets the focus before typing. `expectTyping` uses
    // the lookup result without a null check, so it must name an input that exists in the row's
    // layout.
    const char *start;
    // Sent one character at a time by `type`, where \b stands for the Backspace key.
    const char16_t *typed;
    // In the order year, month, day, hour, minute, second. A row may list fewer, since the rest
    // become null and are skipped, whereas u"" demands an empty field.
    std::array<const char16_t *, 6> texts;
    const char *focus;
};

} // namespace

// Runs tables of keystrokes against one control with AutoAdvance on. A row passes only if both the
// texts and the final focus match, so a digit that lands in the wrong field shows up even when the
// focus ends up right.
class DateEditAutoAdvanceTest : public DateEditTest
{
protected:
    void SetUp() override
    {
        DateEditTest::SetUp();
        edit->setGengo(false);
        edit->SetAutoAdvance(true);
    }

    // Each character goes to the input that has the focus when it is typed.
    static void type(const QString &keys)
    {
        // The focus is looked up again for each key, so a move caused by one character decides
        // where the next one goes.
        for (const QChar key : keys) {
            // Backspace needs its real key code. Other characters travel as text with an unknown
            // key, which lets full-width digits and 年 be sent the same way as ASCII.
            if (key == u'\b')
                QTest::keyClick(focused(), Qt::Key_Backspace);
            else
                QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, QString(key), Qt::NoModifier);
        }
    }

    void expectTyping(std::span<const TypingRow> rows)
    {
        for (const TypingRow &row : rows) {
            edit->SetEditStyle(row.style);
            edit->SetYeardigit(row.digits);
            chooseEra(QStringLiteral("西暦"));
            // The rows share one control, so text left by the previous row has to go before the
            // keys are typed.
            setFields({u"", u"", u"", u"", u"", u""});
            edit->findChild<QWidget *>(QLatin1String(row.start))->setFocus();
            type(QString::fromUtf16(row.typed));
            for (std::size_t i = 0; i < row.texts.size(); ++i) {
                if (row.texts[i]) {
                    EXPECT_EQ(fields()[i]->text(), QString::fromUtf16(row.texts[i])) << row.name << " field " << i;
                }
            }
            // With no focused input the comparison is against "none", so a lost focus fails the
            // row instead of dereferencing null.
            EXPECT_EQ(focused() ? focused()->objectName().toStdString() : "none", row.focus) << row.name;
        }
    }
};

TEST_F(DateEditAutoAdvanceTest, AFullFieldMovesOnToTheNextInputWithItsTextSelected)
{
    // A field is full when no further digit could give a valid value. In 2025103 the year fills at
    // four digits, month 1 waits because 10 to 12 are possible, 0 completes it, and day 3 waits
    // for 30 or 31. In 376 each digit is full at once, as no hour starts with 3 in two digits and
    // no minute or second reaches 60.
    const TypingRow rows[] = {
        {"a whole date from the year", desYearMonthDay, yddigit4, "yearEdit", u"20250503", {u"2025", u"05", u"03"}, "dayEdit"},
        {"two-digit years", desYearMonthDay, yddigit2, "yearEdit", u"250503", {u"25", u"05", u"03"}, "dayEdit"},
        {"month 2-9 and day 4-9 are full at one digit", desYearMonthDay, yddigit4, "yearEdit", u"202554",
         {u"2025", u"5", u"4"}, "dayEdit"},
        {"month 1 and day 3 wait for a second digit", desYearMonthDay, yddigit4, "yearEdit", u"2025103",
         {u"2025", u"10", u"3"}, "dayEdit"},
        {"month 0 waits", desYearMonthDay, yddigit4, "yearEdit", u"20250", {u"2025", u"0", u""}, "monthEdit"},
        {"day 3 waits", desYearMonthDay, yddigit4, "dayEdit", u"3", {nullptr, nullptr, u"3"}, "dayEdit"},
        {"a year and month layout ends in the month", desYearMonth, yddigit4, "yearEdit", u"20259",
         {u"2025", u"9"}, "monthEdit"},
        {"from the day into the time", desYearMonthDayHMS, yddigit4, "dayEdit", u"9235959",
         {nullptr, nullptr, u"9", u"23", u"59", u"59"}, "secondEdit"},
        {"hour 3-9 is full in 24 hours", desHourMinuteSecond, yddigit4, "hourEdit", u"376",
         {nullptr, nullptr, nullptr, u"3", u"7", u"6"}, "secondEdit"},
        {"hour 2 waits", desHourMinute, yddigit4, "hourEdit", u"2", {nullptr, nullptr, nullptr, u"2"},
         "hourEdit"},
        {"the last field keeps the focus", desHour, yddigit4, "hourEdit", u"23", {nullptr, nullptr, nullptr, u"23"},
         "hourEdit"},
        {"a full-width digit counts", desYearMonthDay, yddigit4, "monthEdit", u"７", {nullptr, u"7"}, "dayEdit"},
    };
    expectTyping(rows);
}

TEST_F(DateEditAutoAdvanceTest, ASeparatorMovesOnUnlessAFullFieldJustDid)
{
    // In 2025/05/03 the fourth digit has already moved to the month, so the slash arriving there
    // must be swallowed; otherwise 05 would land in the day. A slash typed into an empty month
    // that was not just reached this way does skip it.
    const TypingRow rows[] = {
        {"slashes after short fields", desYearMonthDay, yddigit4, "yearEdit", u"25/1/3", {u"25", u"1", u"3"}, "dayEdit"},
        {"a separator after a full field is not a second move", desYearMonthDay, yddigit4, "yearEdit",
         u"2025/05/03", {u"2025", u"05", u"03"}, "dayEdit"},
        {"hyphens and full stops", desYearMonthDay, yddigit4, "yearEdit", u"99-1.1", {u"99", u"1", u"1"}, "dayEdit"},
        {"年 and 月", desYearMonthDay, yddigit4, "yearEdit", u"7年1月1", {u"7", u"1", u"1"}, "dayEdit"},
        {"full-width forms", desYearMonthDay, yddigit4, "yearEdit", u"7／1－1", {u"7", u"1", u"1"}, "dayEdit"},
        {"a full-width full stop", desYearMonthDay, yddigit4, "yearEdit", u"7．1", {u"7", u"1"}, "monthEdit"},
        {"spaces, narrow and wide", desYearMonthDay, yddigit4, "yearEdit", u"7 1　1", {u"7", u"1", u"1"}, "dayEdit"},
        {"a separator in an empty field skips it", desYearMonthDay, yddigit4, "monthEdit", u"/", {nullptr, u""},
         "dayEdit"},
        {"a separator is never typed", desYearMonthDay, yddigit4, "dayEdit", u"1/", {nullptr, nullptr, u"1"}, "dayEdit"},
    };
    expectTyping(rows);
}

TEST_F(DateEditAutoAdvanceTest, BackspaceInAnEmptyFieldMovesBack)
{
    // In 20251\b\b the 1 waits in the month, the first Backspace deletes it, and the second finds
    // the month empty and returns to the year, which keeps 2025.
    const TypingRow rows[] = {
        {"from the empty day to the month", desYearMonthDay, yddigit4, "dayEdit", u"\b", {nullptr, u"", u""},
         "monthEdit"},
        {"a field with text loses its text first", desYearMonthDay, yddigit4, "yearEdit", u"20251\b\b",
         {u"2025", u"", u""}, "yearEdit"},
        {"from the year to the era box", desYearMonthDay, yddigit4, "yearEdit", u"\b", {u""}, "gengoCombo"},
        {"from the hour back over the day", desYearMonthDayHMS, yddigit4, "hourEdit", u"\b\b",
         {nullptr, nullptr, u"", u""}, "monthEdit"},
    };
    expectTyping(rows);
}

// The field reached is selected, so the next digit replaces what it held.
TEST_F(DateEditAutoAdvanceTest, TheFieldReachedIsSelectedAndTypedOver)
{
    edit->SetEditStyle(desYearMonthDay);
    edit->SetYeardigit(yddigit4);
    chooseEra(QStringLiteral("西暦"));
    setFields({u"2024", u"12", u"31"});
    edit->YearEdit()->setFocus();
    // Selecting the old 2024 lets the typed year replace it, and its fourth digit then triggers
    // the move.
    edit->YearEdit()->selectAll();
    type(QStringLiteral("2025"));
    EXPECT_EQ(edit->MonthEdit()->selectedText(), QStringLiteral("12"));
    // The 3 replaces the selected 12 and is itself a full month, so this one key also moves on to
    // the day and selects 31.
    type(QStringLiteral("3"));
    EXPECT_EQ(edit->MonthEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(edit->DayEdit()->selectedText(), QStringLiteral("31"));
}

// With AM/PM an hour 2-9 is whole; the box follows the day.
TEST_F(DateEditAutoAdvanceTest, TwelveHourFieldsAreFullFromTwo)
{
    edit->SetEditStyle(desYearMonthDayHM);
    edit->SetEditAmpm(true);
    chooseEra(QStringLiteral("西暦"));
    setFields({u"", u"", u"", u"", u""});
    edit->DayEdit()->setFocus();
    type(QStringLiteral("9"));
    EXPECT_EQ(focused(), edit->AmpmCombo());
    edit->HourEdit()->setFocus();
    // On a twelve-hour clock nothing from 20 up exists, so 2 is complete here, though it waits in
    // the 24-hour rows above.
    type(QStringLiteral("2"));
    EXPECT_EQ(focused(), edit->MinuteEdit());
    edit->HourEdit()->setFocus();
    // 1 may still become 10, 11 or 12, so the focus stays.
    type(QStringLiteral("1"));
    EXPECT_EQ(focused(), edit->HourEdit());
}

// Off by default: typing stays in its field, and so does a separator.
TEST_F(DateEditAutoAdvanceTest, OffByDefault)
{
    // A fresh control is needed because SetUp has already turned AutoAdvance on for the fixture's
    // own.
    auto *plain = new TkzDateEdit(window.get());
    plain->SetParent(window.get());
    EXPECT_FALSE(plain->AutoAdvance());
    EXPECT_FALSE(plain->property("AutoAdvance").toBool());
    plain->SetEditStyle(desYearMonthDay);
    plain->SetYeardigit(yddigit4);
    plain->YearEdit()->setFocus();
    type(QStringLiteral("2025/5"));
    EXPECT_EQ(plain->YearEdit()->text(), QStringLiteral("2025"));
    EXPECT_EQ(focused(), plain->YearEdit());
    // setProperty returns true only for a declared property, which the false read above could not
    // prove, since an unknown property also converts to false.
    EXPECT_TRUE(plain->setProperty("AutoAdvance", true));
    EXPECT_TRUE(plain->AutoAdvance());
}
