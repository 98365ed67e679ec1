// FormatDateTime with any value and any pattern (the first 8 bytes are the value's bits, the
// rest the pattern as UTF-16).
// Invariant: only EConvertError is raised, and only for a value that cannot be decoded.
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const QString pattern(reinterpret_cast<const QChar *>(data + sizeof value),
                          static_cast<qsizetype>((size - sizeof value) / 2));
    bool decodable = true;
    try {
        quint16 y, m, d;
        kz::DecodeDate(value, y, m, d);
    } catch (const kz::EConvertError &) {
        decodable = false;
    }
    try {
        kz::FormatDateTime(pattern, value);
    } catch (const kz::EConvertError &) {
        if (decodable)
            std::abort();
    }
    return 0;
}
