// The era list read from the locale through glibc.
#include "EraExpectations.h"

#include "kzEraSourceGlibc_p.h"

#include <cstring>

using namespace kz;

// These tests read the era data of ja_JP.UTF-8 (LC_TIME is set by the test run).
TEST(EraList, JapaneseLocaleGivesTheFiveModernEras)
{
    expectTheFiveModernEras();
}

TEST(EraList, EraNameAndYearOfADate)
{
    expectEraNamesAndYears();
}

TEST(JapaneseErasFromTheLocaleData, UnderTheCLocale)
{
    assertTheCLocale();
    ASSERT_TRUE(isInstalled("ja_JP.UTF-8"));
    UseJapaneseEras();
    expectTheFiveModernEras();
    expectEraNamesAndYears();
}

// glibc writes the number into the first four bytes of a pointer's storage and leaves the
// others as they were.
TEST(EraList, NumericLocaleItemIsTheWordGlibcWrites)
{
    for (const std::uint32_t count : {0u, 11u, 0xFFFFFFFFu}) {
        const char *value;
        std::memset(&value, 0xA5, sizeof value);
        std::memcpy(&value, &count, sizeof count);
        EXPECT_EQ(langinfoWord(value), count);
    }
}
