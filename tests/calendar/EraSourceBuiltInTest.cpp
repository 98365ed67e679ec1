// The era list of a build that reads no locale, as on a platform without glibc.
#include "EraExpectations.h"

using namespace kz;

// LC_TIME=ja_JP.UTF-8 is set by the test run: its era data is not read, and only
// UseJapaneseEras gives eras.
TEST(EraList, JapaneseLocaleGivesNoEras)
{
    ASSERT_TRUE(isInstalled("ja_JP.UTF-8"));
    expectNoEras();
}
