#include "kzDateEditConversion_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzException.h>

#include <algorithm>

namespace kz {

namespace {

// A text as the check reads it: trimmed, and missing when it is empty in a shown field.
struct FieldText
{
    QString text;
    bool missing;
};

// The date, or nullopt. Sums of an era year or a century can leave the year range; they
// are not wrapped into it.
std::optional<TDateTime> encodeDate(int year, quint16 month, quint16 day)
{
    if (year < 1 || year > LastWindowYear)
        return std::nullopt;
    try {
        return EncodeDate(static_cast<quint16>(year), month, day);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// The date at the time of day. Before 30 December 1899 the day number is negative and
// names its day toward zero, so the time is subtracted to keep date and time as entered.
TDateTime composeDateTime(TDateTime date, TDateTime time)
{
    const qint64 day = Trunc(date);
    return day < 0 ? day - Frac(time) : day + Frac(time);
}

} // namespace

int twoDigitCentury(const QString &yearText, const QString &shownYear, const QDate &today)
{
    if (!shownYear.isEmpty() && yearText == shownYear.right(2))
        return StrToInt(shownYear) / 100 * 100;
    return (today.isValid() ? today : QDate::currentDate()).year() / 100 * 100;
}

int gregorianYearOf(int yearNumber, int eraIndex, const QString &yearText, const TkzConversionSettings &settings)
{
    if (eraIndex >= 1)
        return GregorianYearOf(EraList().at(eraIndex - 1), yearNumber);
    if (settings.yeardigit == yddigit2)
        return yearNumber + twoDigitCentury(yearText, settings.shownYear, settings.today);
    return yearNumber;
}

int shortYearsEraItem(const QString &yearText, const TkzConversionSettings &settings)
{
    const bool digits = std::all_of(yearText.begin(), yearText.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!settings.gengo || yearText.isEmpty() || yearText.size() > 2 || !digits)
        return -1;
    const QDate today = settings.today.isValid() ? settings.today : QDate::currentDate();
    const TEra *era = EraOfDate(static_cast<TDateTime>(DayNumberOf(today)));
    return era ? static_cast<int>(era - EraList().data()) + 1 : -1;
}

int eraIndexOf(const TkzFieldInput &input, const TkzConversionSettings &settings)
{
    if (!settings.editGengo)
        return 0;
    if (input.eraItem >= 0)
        return input.eraItem;
    return std::max(0, shortYearsEraItem(Trim(input.texts[fiYear]), settings));
}

// Field values are 16-bit, so -1 reads as 65535 and fails every upper limit.
std::optional<quint16> fieldNumber(const QString &text)
{
    try {
        return static_cast<quint16>(StrToInt(Trim(text)));
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// Any other text that is no number (元 with digits among them) names no year.
std::optional<quint16> yearNumber(const QString &yearText, int eraIndex)
{
    if (eraIndex >= 1 && Trim(yearText) == gannen)
        return 1;
    return fieldNumber(yearText);
}

QString yearTextOf(int year, int eraIndex, const TkzConversionSettings &settings)
{
    if (eraIndex >= 1)
        return EraYearNumber(EraYearOf(EraList().at(eraIndex - 1), year), settings.gannen);
    const QString digits = IntToStr(year);
    return settings.yeardigit == yddigit4 ? digits : digits.right(2);
}

TkzFieldTexts fieldTextsOf(const QDate &date, const TEra *era, const QTime &time, const TkzConversionSettings &settings)
{
    TkzFieldTexts shown;
    if (date.isValid()) {
        shown.eraIndex = settings.gengo && era ? static_cast<int>(era - EraList().data()) + 1 : 0;
        shown.texts[fiYear] = yearTextOf(date.year(), *shown.eraIndex, settings);
        shown.texts[fiMonth] = IntToStr(date.month());
        shown.texts[fiDay] = IntToStr(date.day());
    }
    if (time.isValid()) {
        int hour = time.hour();
        if (settings.editAmpm) {
            shown.ampmIndex = hour < 12 ? 0 : 1;
            hour %= 12;
        }
        shown.texts[fiHour] = IntToStr(hour);
        shown.texts[fiMinute] = IntToStr(time.minute());
        shown.texts[fiSecond] = IntToStr(time.second());
    }
    return shown;
}

TkzFieldReading readFields(const TkzFieldInput &input, const TkzConversionSettings &settings)
{
    TkzFieldReading reading;
    const auto fail = [&](TkzDateEditErrors kinds, TkzFieldProblem problem, std::optional<TkzFieldId> fault) {
        reading.kind = TkzFieldReading::Error;
        reading.errors = kinds;
        reading.problem = problem;
        reading.fault = fault;
        return reading;
    };
    const auto shownField = [&](TkzFieldId id) {
        return shownInLayout(id, settings.layout, settings.editGengo, settings.editAmpm);
    };

    // Without the era box its selection counts as none.
    const int eraItem = settings.editGengo ? input.eraItem : -1;
    std::array<FieldText, fieldCount> texts;
    bool allEmpty = true;
    for (int i = 0; i < fieldCount; ++i) {
        const auto id = static_cast<TkzFieldId>(i);
        const bool combo = fieldKinds[i].combo;
        // A box's items are never blank: it is empty while it selects none.
        const bool empty = combo ? (id == fiGengo ? eraItem : input.ampmItem) < 0 : input.texts[i].isEmpty();
        const QString text = combo ? QString() : Trim(input.texts[i]);
        texts[i] = {text, (combo ? empty : text.isEmpty()) && shownField(id)};
        allEmpty = allEmpty && empty;
    }
    const FieldText &year = texts[fiYear], &month = texts[fiMonth], &day = texts[fiDay], &hour = texts[fiHour],
                    &minute = texts[fiMinute], &second = texts[fiSecond];

    if (allEmpty) {
        if (!settings.canEmpty)
            return fail(derAllEmpty, TkzFieldProblem::AllEmpty, std::nullopt);
        reading.kind = TkzFieldReading::Empty;
        return reading;
    }

    // An empty era box alone leaves the control complete; with another field missing it
    // counts as a missing year and takes the focus first.
    if (std::any_of(texts.begin() + 1, texts.end(), [](const FieldText &text) { return text.missing; })) {
        TkzDateEditErrors kinds;
        std::optional<TkzFieldId> fault;
        for (int i = fieldCount - 1; i >= 0; --i) {
            if (texts[i].missing) {
                kinds |= fieldKinds[i].emptyError;
                fault = static_cast<TkzFieldId>(i);
            }
        }
        return fail(kinds, TkzFieldProblem::SomeEmpty, fault);
    }

    // A year that is no number names no era's year (no date), and in 西暦 the year 0.
    const int eraIndex = eraIndexOf(input, settings);
    const std::optional<quint16> yearValue = yearNumber(year.text, eraIndex);
    const int fullYear =
        yearValue || eraIndex == 0 ? gregorianYearOf(yearValue.value_or(0), eraIndex, year.text, settings) : 0;
    const quint16 monthValue = fieldNumber(month.text).value_or(1), dayValue = fieldNumber(day.text).value_or(1);
    quint16 hourValue = fieldNumber(hour.text).value_or(0);
    const quint16 minuteValue = fieldNumber(minute.text).value_or(0), secondValue = fieldNumber(second.text).value_or(0);

    TDateTime timeValue = 0, dateValue = 0;
    bool nothing = true;

    if (shownField(fiHour)) {
        const int ampmState = shownField(fiAmpm) ? input.ampmItem : -1;
        const bool twelveHour = ampmState == 0 || ampmState == 1;
        const TkzFieldProblem limit = twelveHour ? TkzFieldProblem::HourLimit12 : TkzFieldProblem::HourLimit24;
        if (hourValue >= (twelveHour ? 12 : 24))
            return fail(derTimeError, limit, fiHour);
        if (minuteValue >= 60 || secondValue >= 60)
            return fail(derTimeError, limit, fiMinute);
        if (ampmState == 1)
            hourValue += 12; // 午後 0 is noon
        try {
            timeValue = EncodeTime(hourValue, minuteValue, secondValue, 0);
            nothing = false;
        } catch (const EConvertError &) {
            return fail(derTimeError, TkzFieldProblem::InvalidTime, settings.editAmpm ? fiAmpm : fiHour);
        }
    }

    if (shownField(fiYear)) {
        const std::optional<TDateTime> encoded = encodeDate(fullYear, monthValue, dayValue);
        if (!encoded)
            return fail(derDateError, TkzFieldProblem::InvalidDate, fiYear);
        dateValue = *encoded;
        if (fullYear < FirstWindowYear)
            return fail(derBeforeBaseDate, TkzFieldProblem::BeforeBaseDate, fiYear);
        if (fullYear >= FirstYearWithoutGengo && settings.gengo)
            return fail(derChangeGengo, TkzFieldProblem::EraLimit, fiYear);
        if (!settings.range.contains(QDate(fullYear, monthValue, dayValue)))
            return fail(derOutOfRange, TkzFieldProblem::OutOfRange, fiYear);
        nothing = false;
    }

    reading.kind = nothing ? TkzFieldReading::Nothing : TkzFieldReading::Value;
    reading.value = composeDateTime(dateValue, timeValue);
    return reading;
}

} // namespace kz
