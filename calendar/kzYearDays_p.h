#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace kz {

// A set of days of one year, each by its index from 1 January (0 ... 365), one bit a day:
// counts and searches take a few operations per 64 days.
class YearDays
{
public:
    void insert(int index) { words[index / 64] |= std::uint64_t(1) << index % 64; }

    // Inserts [first, last]; nothing when last < first.
    void insertRange(int first, int last)
    {
        for (int w = first / 64; first <= last; ++w, first = 64 * w)
            words[w] |= bitsBetween(first % 64, std::min(last - 64 * w, 63));
    }

    void remove(int index) { words[index / 64] &= ~(std::uint64_t(1) << index % 64); }

    // The days of this set that are not in the other, with those of a third added.
    YearDays without(const YearDays &other, const YearDays &added) const
    {
        YearDays result;
        for (std::size_t w = 0; w < words.size(); ++w)
            result.words[w] = (words[w] & ~other.words[w]) | added.words[w];
        return result;
    }

    // How many days of [first, last] the set holds; 0 when last < first.
    int count(int first, int last) const
    {
        int count = 0;
        for (int w = first / 64; first <= last; ++w, first = 64 * w)
            count += std::popcount(words[w] & bitsBetween(first % 64, std::min(last - 64 * w, 63)));
        return count;
    }

    // The index of the n-th day (n >= 1) of the set from first on, forward for step 1 and
    // backward for step -1, first included; -1 when the set has fewer.
    int nth(int first, qint64 n, int step) const
    {
        for (int w = first / 64; w >= 0 && w < int(words.size()); w += step) {
            const int begin = w == first / 64 ? first % 64 : step > 0 ? 0 : 63; // [0, 63]
            std::uint64_t bits = words[w] & (step > 0 ? bitsBetween(begin, 63) : bitsBetween(0, begin));
            const int found = std::popcount(bits);
            if (found < n) {
                n -= found;
                continue;
            }
            // n <= found <= 64: drop the n - 1 nearest days, the next is the one.
            for (; n > 1; --n)
                bits &= step > 0 ? bits - 1 : ~(std::uint64_t(1) << (63 - std::countl_zero(bits)));
            return 64 * w + (step > 0 ? std::countr_zero(bits) : 63 - std::countl_zero(bits));
        }
        return -1;
    }

private:
    // The bits first ... last of a word, 0 <= first <= last <= 63.
    static std::uint64_t bitsBetween(int first, int last)
    {
        return (~std::uint64_t(0) >> (63 - last)) & (~std::uint64_t(0) << first);
    }

    std::array<std::uint64_t, 6> words{}; // 384 bits for up to 366 days
};

} // namespace kz
