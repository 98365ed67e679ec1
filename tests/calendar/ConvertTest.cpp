/*
 * Checks the conversions between text and whole numbers and the trimming of text. The same tables
 * drive StrToIntDef, which returns a given default for text that is no number, and StrToInt, which
 * raises EConvertError, so the two must accept the same syntax.
 */
#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzException.h>

#include "kzQStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kz;

// Leading spaces, one sign and the hexadecimal prefixes $, x and 0x are accepted. Hexadecimal
// digits may fill all 32 bits and are read as a signed pattern, so $FFFFFFFF is -1.
TEST(Convert, NumbersOfTheIntegerSyntax)
{
    const struct
    {
        const char16_t *text;
        int value;
    } rows[] = {
        {u"7", 7},
        {u"+7", 7},
        {u" 7", 7},
        {u"   -7", -7},
        {u"-1", -1},
        {u"007", 7},
        {u"0", 0},
        {u"-0", 0},
        {u"$A", 10},
        {u"x1f", 31},
        {u"X1F", 31},
        {u"0x1f", 31},
        {u"0XfF", 255},
        {u"-$10", -16},
        {u"$7FFFFFFF", std::numeric_limits<int>::max()},
        {u"$FFFFFFFF", -1},
        {u"$80000000", std::numeric_limits<int>::min()},
        {u"2147483647", std::numeric_limits<int>::max()},
        {u"-2147483648", std::numeric_limits<int>::min()},
        {u"00000000000000000000042", 42},
    };
    for (const auto &row : rows) {
        const QString text = QString::fromUtf16(row.text);
        // 99 is no value in the table, so falling back to the default cannot pass for a correct
        // result.
        EXPECT_EQ(StrToIntDef(text, 99), row.value) << text.toStdString();
        EXPECT_EQ(StrToInt(text), row.value) << text.toStdString();
    }
}

// Trailing spaces, tabs and full-width digits are refused. Decimal 2147483648 is too large
// although $80000000 is accepted; $100000000 needs a 33rd bit.
TEST(Convert, TextsThatAreNoNumber)
{
    const char16_t *rows[] = {
        u"",          u"7 ",        u"-",          u"+",         u"$",           u"0x",
        u"x",         u"７",        u"１２",       u"1２",       u"\t7",         u"\u30007",
        u"7a",        u"a7",        u"1.5",        u"1e3",       u"--1",         u"+-1",
        u"- 1",       u"$G",        u"0x-1",       u"2147483648", u"-2147483649", u"$100000000",
        u"99999999999999999999",    u"0b101",      u"\u0661",
    };
    for (const char16_t *row : rows) {
        const QString text = QString::fromUtf16(row);
        EXPECT_EQ(StrToIntDef(text, -42), -42) << text.toStdString();
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text.toStdString() << "'";
        } catch (const EConvertError &error) {
            // The message must quote the rejected text, so that a user can see which input failed.
            EXPECT_TRUE(error.Message().contains(u'\'' + text + u'\'')) << error.what();
        }
    }
}

TEST(Convert, IntToStr)
{
    EXPECT_EQ(IntToStr(0), u"0");
    EXPECT_EQ(IntToStr(2024), u"2024");
    EXPECT_EQ(IntToStr(-5), u"-5");
    // The smallest 64-bit value has no positive counterpart, so negating it before writing the
    // digits would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<qint64>::min()), u"-9223372036854775808");
}

TEST(Convert, TrimRemovesSpacesAndControlsOnly)
{
    // Characters up to U+0020 go from both ends; U+00A0 and U+3000 stay and also shield spaces
    // behind them. The literal with \x01 is split because the following a would otherwise be read
    // as another hexadecimal digit.
    const struct
    {
        const char16_t *text, *trimmed;
    } rows[] = {
        {u"  12\t", u"12"},
        {u"\u3000\u3000", u"\u3000\u3000"},
        {u" \u3000 12 \u3000 ", u"\u3000 12 \u3000"},
        {u"\r\n\x01" u"a b\x1f", u"a b"},
        {u"    ", u""},
        {u"", u""},
        {u"\u00a0x\u00a0", u"\u00a0x\u00a0"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Trim(QString::fromUtf16(row.text)), QString::fromUtf16(row.trimmed));
}
