// The conversion between a value and the field texts, both ways, without widgets. Bytes:
// layout, settings, then either a day and a time of day (the value's way) or the era item,
// the AM/PM item and the six numeric texts in UTF-8, separated by 0 bytes (the texts' way).
// Invariant: the texts of a value the fields can hold read back as that value, and the
// value that any texts read as shows in texts that read back as it.
#include "kzDateEditConversion_p.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace kz;

// The value the fields show again as texts and read once more: it must come back.
void readsBackAs(const QDateTime &value, TkzConversionSettings settings)
{
    const bool date = layoutHasDate(settings.layout), time = layoutHasTime(settings.layout);
    const QDate day = date ? value.date() : QDate();
    settings.shownYear = date ? QString::number(day.year()) : QString(); // as the display records it
    const TEra *era = date ? EraOfDate(static_cast<TDateTime>(DayNumberOf(day))) : nullptr;
    const TkzFieldTexts texts = fieldTextsOf(day, era, time ? value.time() : QTime(), settings);
    TkzFieldInput input;
    for (int i = 0; i < fieldCount; ++i)
        input.texts[i] = texts.texts[i].value_or(QStringLiteral("1")); // hidden date fields hold 1
    input.eraItem = texts.eraIndex.value_or(-1);
    input.ampmItem = texts.ampmIndex.value_or(-1);
    const TkzFieldReading reading = readFields(input, settings);
    if (reading.kind != TkzFieldReading::Value)
        std::abort();
    const QDateTime read = ToQDateTime(reading.value);
    if ((date && read.date() != value.date()) || (time && read.time() != value.time()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 8)
        return 0;
    TkzConversionSettings settings;
    settings.layout = static_cast<TkzDateEditStyle>(data[0] % 9);
    const std::uint8_t flags = data[1];
    settings.editGengo = flags & 1;
    settings.editAmpm = flags & 2;
    settings.yeardigit = flags & 4 ? yddigit2 : yddigit4;
    settings.canEmpty = flags & 8;
    settings.gengo = settings.editGengo && (flags & 16);
    settings.gannen = flags & 32;
    settings.today = QDate(2027, 1, 4);
    if (flags & 64)
        settings.range.setRange(QDate(2000, 1, 1), QDate(2030, 12, 31));

    if (flags & 128) {
        // The value's way: a day of the window and a time of day.
        const qint64 day = FirstDayNumber + (data[2] | data[3] << 8 | data[4] << 16) % (LastDayNumber - FirstDayNumber + 1);
        const QDate date = DateOfDayNumber(day);
        const QTime time(data[5] % 24, data[6] % 60, data[7] % 60);
        const bool hasDate = layoutHasDate(settings.layout);
        if (!hasDate || ((!settings.gengo || date.year() < FirstYearWithoutGengo) && settings.range.contains(date)))
            readsBackAs(QDateTime(hasDate ? date : DateOfDayNumber(0), time), settings);
        return 0;
    }

    // The texts' way.
    TkzFieldInput input;
    input.eraItem = static_cast<int>(data[2] % (EraList().size() + 2)) - 1;
    input.ampmItem = data[3] % 3 - 1;
    const QList<QByteArray> texts = QByteArray(reinterpret_cast<const char *>(data + 4), size - 4).split('\0');
    for (int i = 0, text = 0; i < fieldCount && text < texts.size(); ++i) {
        if (!fieldKinds[i].combo)
            input.texts[i] = QString::fromUtf8(texts[text++]);
    }
    const TkzFieldReading reading = readFields(input, settings);
    if (reading.kind == TkzFieldReading::Error && reading.errors == TkzDateEditErrors())
        std::abort();
    if (reading.kind == TkzFieldReading::Value) {
        const QDateTime value = ToQDateTime(reading.value);
        if (layoutHasDate(settings.layout)
            && (!IsInDateWindow(value.date()) || !settings.range.contains(value.date())
                || (settings.gengo && value.date().year() >= FirstYearWithoutGengo)))
            std::abort();
        readsBackAs(value, settings);
    }
    return 0;
}
