/*
 * Checks YearDays, a set of days numbered 0 to 365, by comparing its counts and searches with a
 * std::bitset read one day at a time. samples supplies the bit patterns, yearDaysOf turns each
 * into a YearDays, and the first test goes through every start day. The second test works through
 * ranges, removal and without, with totals small enough to check by hand.
 */
#include "kzYearDays_p.h"

#include <gtest/gtest.h>

#include <bitset>
#include <random>
#include <vector>

using namespace kz;

namespace {

struct Sample
{
    const char *name;
    std::bitset<366> days;
};

std::vector<Sample> samples()
{
    std::bitset<366> sparse, dense, wordEdges;
    // The fixed seed gives the same sets in every run, so a failure can be repeated.
    std::mt19937 random(366);
    for (int i = 0; i < 366; ++i) {
        sparse[i] = random() % 10 == 0;
        dense[i] = random() % 10 != 0;
    }
    // Days on both sides of multiples of 64, and the last day of a leap year.
    for (const int i : {0, 63, 64, 127, 128, 320, 365})
        wordEdges[i] = true;
    return {{"empty", {}}, {"full", std::bitset<366>().set()}, {"sparse", sparse}, {"dense", dense},
            {"word edges", wordEdges}};
}

YearDays yearDaysOf(const std::bitset<366> &days)
{
    YearDays set;
    for (int i = 0; i < 366; ++i) {
        if (days[i])
            set.insert(i);
    }
    return set;
}

} // namespace

// Every count and every search of a few sets against the plain bits, from every day.
TEST(YearDays, CountsAndSearchesFromEveryDay)
{
    for (const auto &[name, days] : samples()) {
        const YearDays set = yearDaysOf(days);
        for (int first = 0; first < 366; ++first) {
            int count = 0;
            for (int last = first; last < 366; ++last) {
                count += days[last];
                ASSERT_EQ(set.count(first, last), count) << name << ' ' << first << ' ' << last;
            }
            std::vector<int> forward, backward;
            for (int i = first; i < 366; ++i) {
                if (days[i])
                    forward.push_back(i);
            }
            for (int i = first; i >= 0; --i) {
                if (days[i])
                    backward.push_back(i);
            }
            // One search past the last day of each direction, which finds none.
            for (int n = 1; n <= int(forward.size()) + 1; ++n) {
                // nth includes the start day itself: if first is in the set, it is the answer for
                // n = 1.
                ASSERT_EQ(set.nth(first, n, 1), n <= int(forward.size()) ? forward[n - 1] : -1)
                    << name << ' ' << first << ' ' << n;
            }
            for (int n = 1; n <= int(backward.size()) + 1; ++n) {
                ASSERT_EQ(set.nth(first, n, -1), n <= int(backward.size()) ? backward[n - 1] : -1)
                    << name << ' ' << first << ' ' << n;
            }
        }
        EXPECT_EQ(set.count(10, 9), 0) << name;
    }
}

TEST(YearDays, RangesRemovalAndDifference)
{
    YearDays range;
    range.insertRange(60, 200);
    // A range that ends before it starts adds nothing, so the total stays 200 - 60 + 1 = 141.
    range.insertRange(300, 299);
    EXPECT_EQ(range.count(0, 365), 141);
    EXPECT_EQ(range.nth(0, 1, 1), 60);
    EXPECT_EQ(range.nth(365, 1, -1), 200);
    range.remove(64);
    EXPECT_EQ(range.count(0, 365), 140);

    YearDays closed, working;
    closed.insertRange(100, 150);
    working.insert(120);
    working.insert(10);
    const YearDays business = range.without(closed, working);
    // Closing 100 to 150 takes 51 days out. Day 120 comes back because working days win over
    // closed ones, and day 10 is added although range never held it: 91 in all.
    EXPECT_EQ(business.count(0, 365), 140 - 51 + 2);
    EXPECT_EQ(business.nth(100, 1, 1), 120);
    EXPECT_EQ(business.nth(59, 1, -1), 10);
}
