// Integer syntax and trimming on arbitrary UTF-16 text.
// Invariant: StrToIntDef never raises; StrToInt raises EConvertError exactly when the text is
// no number, and otherwise agrees with StrToIntDef; a number reads back from IntToStr; Trim
// leaves no character up to U+0020 at either end.
#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzException.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text(reinterpret_cast<const QChar *>(data), static_cast<qsizetype>(size / 2));
    const int a = kz::StrToIntDef(text, 1), b = kz::StrToIntDef(text, 2);
    const bool number = a == b;
    try {
        const int value = kz::StrToInt(text);
        if (!number || value != a || kz::StrToInt(kz::IntToStr(value)) != value)
            std::abort();
    } catch (const kz::EConvertError &) {
        if (number)
            std::abort();
    }
    const QString trimmed = kz::Trim(text);
    if (!trimmed.isEmpty() && (trimmed.front().unicode() <= 0x20 || trimmed.back().unicode() <= 0x20))
        std::abort();
    if (!text.contains(trimmed))
        std::abort();
    return 0;
}
