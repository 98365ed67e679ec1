#pragma once

#include "kzHolidaysOfYear_p.h"
#include "kzNationalHolidays.h"

#include <QList>

#include <memory>

namespace kz {

// A loaded holiday file, as IsHoliday and holidaysOfYear read it. Never changed once
// published: a load publishes a new one.
struct LoadedNationalHolidays
{
    int firstYear, lastYear;     // the years that the file's days decide
    QList<HolidayOfYear> days;   // in order of day, with the names IsHoliday gives
    QList<NationalHolidayDifference> differences;

    bool covers(int year) const { return year >= firstYear && year <= lastYear; }
    // The first holiday on the day number or after it.
    QList<HolidayOfYear>::const_iterator firstFrom(int day) const;
    // The holiday on the day number, or null.
    const HolidayOfYear *find(int day) const;
};

// The loaded file, or null while the rules alone answer. Costs one atomic read when nothing
// is loaded.
std::shared_ptr<const LoadedNationalHolidays> loadedNationalHolidays();

} // namespace kz
