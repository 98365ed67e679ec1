// The reader of pasted date and time texts on arbitrary text. Invariant: it never fails;
// what it accepts names a valid date or time of day (or both); and that date and time,
// written back as "yyyy/M/d H:mm:ss", read back as the same.
#include <kzDateEdit/calendar/kzPastedDateTime.h>

#include <kzDateEdit/calendar/kzEraList.h>

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<kz::TPastedDateTime> read = kz::ParsePastedDateTime(text, kz::EraList());
    if (!read)
        return 0;
    if (!read->Date.isValid() && !read->Time.isValid())
        std::abort();

    QStringList parts;
    if (read->Date.isValid())
        parts.append(QStringLiteral("%1/%2/%3").arg(read->Date.year(), 4, 10, QLatin1Char('0')).arg(read->Date.month()).arg(read->Date.day()));
    if (read->Time.isValid())
        parts.append(read->Time.toString(QStringLiteral("H:mm:ss")));
    const std::optional<kz::TPastedDateTime> again = kz::ParsePastedDateTime(parts.join(u' '), kz::EraList());
    if (!again || again->Date != read->Date || again->Time != read->Time)
        std::abort();
    return 0;
}
