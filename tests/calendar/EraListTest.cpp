// The era list whatever its source: the Japanese eras asked for, and a locale without eras.
#include "EraExpectations.h"

using namespace kz;

// LOCPATH names a folder without locales (set by the test run), as on a machine without
// the Japanese locale data: the built-in table stands in.
TEST(JapaneseErasWithoutTheLocaleData, UnderTheCLocale)
{
    assertTheCLocale();
    ASSERT_FALSE(isInstalled("ja_JP.UTF-8"));
    UseJapaneseEras();
    expectTheFiveModernEras();
    expectEraNamesAndYears();
}

// Runs with LC_TIME=C as its own test.
TEST(CLocale, NoEraData)
{
    expectNoEras();
}

TEST(CLocale, UseJapaneseErasAfterTheListWasReadChangesNothing)
{
    static QString warning;
    ASSERT_TRUE(EraList().isEmpty());
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { warning = message; });
    UseJapaneseEras();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warning.contains(u"UseJapaneseEras")) << warning.toStdString();
    EXPECT_TRUE(EraList().isEmpty());
    EXPECT_EQ(FormatDateTime(QStringLiteral("ggg"), EncodeDate(2024, 1, 1)), u"");
}
