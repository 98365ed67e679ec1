#include <kzDateEdit/platform/kzColor.h>

#include <QColor>

#include <gtest/gtest.h>

using namespace kz;

namespace {

struct ContrastCase
{
    const char *a, *b;
    double ratio; // by the relative luminance of sRGB colours
};

class ContrastRatioTest : public testing::TestWithParam<ContrastCase>
{
};

// Known pairs, both ways round: the extremes, the darkest and lightest channels' ends of the
// curve and a grey near the 4.5 of readable text.
TEST_P(ContrastRatioTest, GivesTheRatioOfTheLuminances)
{
    const ContrastCase &row = GetParam();
    EXPECT_NEAR(ContrastRatio(QColor(row.a), QColor(row.b)), row.ratio, 0.005) << row.a << " on " << row.b;
    EXPECT_NEAR(ContrastRatio(QColor(row.b), QColor(row.a)), row.ratio, 0.005) << row.b << " on " << row.a;
}

INSTANTIATE_TEST_SUITE_P(Pairs, ContrastRatioTest,
                         testing::Values(ContrastCase{"#000000", "#ffffff", 21.0}, ContrastCase{"#ffffff", "#ffffff", 1.0},
                                         ContrastCase{"#777777", "#ffffff", 4.478}, ContrastCase{"#0000ff", "#ffffff", 8.592},
                                         ContrastCase{"#ff0000", "#000000", 5.252}, ContrastCase{"#0a0a0a", "#000000", 1.061},
                                         ContrastCase{"#fefefe", "#ffffff", 1.008}));

} // namespace
