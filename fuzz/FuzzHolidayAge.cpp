// IsHoliday and GetAge on arbitrary doubles (NaN, infinities, huge values included).
// Invariant: IsHoliday raises only EConvertError, only for a value outside 0001-01-01 ...
// 9999-12-31, and names every holiday it finds; GetAge never raises, gives 0 and 0 when it
// fails, and whole years and 0-11 months when it succeeds.
#include <kzDateEdit/calendar/kzAge.h>
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzException.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2 * sizeof(double) + sizeof(int))
        return 0;
    double first, second;
    int ageType;
    std::memcpy(&first, data, sizeof first);
    std::memcpy(&second, data + sizeof first, sizeof second);
    std::memcpy(&ageType, data + 2 * sizeof first, sizeof ageType);

    bool decodable = true;
    try {
        quint16 y, m, d;
        kz::DecodeDate(first, y, m, d);
    } catch (const kz::EConvertError &) {
        decodable = false;
    }
    QString name;
    try {
        if (kz::IsHoliday(first, name) == name.isEmpty())
            std::abort();
    } catch (const kz::EConvertError &) {
        if (decodable)
            std::abort();
    }

    int years = -1, months = -1;
    if (kz::GetAge(first, second, ageType, years, months)) {
        if (years < 0 || months < 0 || months > 11)
            std::abort();
    } else if (years != 0 || months != 0) {
        std::abort();
    }
    return 0;
}
