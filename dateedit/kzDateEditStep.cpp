#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace kz {

namespace {

// The lowest and highest value a numeric field takes, and the one an empty field starts from.
struct StepRange
{
    int low, high, start;
};

constexpr int aLeapYear = 2000;
// One notch of a mouse wheel, in eighths of a degree.
constexpr int wheelNotch = 120;

// The era box's item the input check reads the year field in (0 西暦, i the i-th era).
int eraIndex(const TkzDateEditPrivate &d)
{
    return eraIndexOf(d.FieldInput(), d.ConversionSettings());
}

// The last Gregorian year the control takes.
int lastYearTaken(const TkzDateEditPrivate &d)
{
    return d.FGengo ? FirstYearWithoutGengo - 1 : LastWindowYear;
}

// The year field: an era year from 1 (or the one of the window's first year) to the era's
// last year, where the next era begins; a Gregorian year, or its two digits in the century
// they read in.
StepRange yearRange(const TkzDateEditPrivate &d)
{
    const int today = QDate::currentDate().year();
    if (const int index = eraIndex(d); index >= 1) {
        const TEra &era = EraList().at(index - 1);
        const int last = index < EraList().size() ? EraList().at(index).FirstYear : lastYearTaken(d);
        return {std::max(1, EraYearOf(era, FirstWindowYear)), EraYearOf(era, last), EraYearOf(era, today)};
    }
    if (d.FYeardigit == yddigit2) {
        const int century = twoDigitCentury(QString(), QString());
        return {std::max(0, FirstWindowYear - century), std::min(99, lastYearTaken(d) - century), today % 100};
    }
    return {FirstWindowYear, lastYearTaken(d), today};
}

// The Gregorian year a year text names in the era of the era box's item era, as the input
// check reads it, or nullopt when it names none in the window.
std::optional<int> gregorianYearIn(const QString &text, int era, const TkzConversionSettings &settings)
{
    const std::optional<quint16> number = yearNumber(text, era);
    if (!number)
        return std::nullopt;
    const int year = gregorianYearOf(*number, era, Trim(text), settings);
    return year >= 1 && year <= LastWindowYear ? std::optional<int>(year) : std::nullopt;
}

std::optional<int> gregorianYear(const TkzDateEditPrivate &d)
{
    return gregorianYearIn(d.Fields[fiYear].Text(), eraIndex(d), d.ConversionSettings());
}

// The day field goes up to the last day of the month the year and month fields give. Without
// a month it goes up to 31; without a year February has 29 days, so that no day some year
// takes is out of reach.
int lastDay(const TkzDateEditPrivate &d)
{
    const std::optional<quint16> month = fieldNumber(d.Fields[fiMonth].Text());
    if (!month || *month < 1 || *month > 12)
        return 31;
    return DaysInAMonth(gregorianYear(d).value_or(aLeapYear), *month);
}

// The largest number of so many digits.
int largestIn(int digits)
{
    int largest = 0;
    for (int i = 0; i < digits; ++i)
        largest = largest * 10 + 9;
    return largest;
}

StepRange rangeOf(const TkzDateEditPrivate &d, TkzFieldId id)
{
    const QDate today = QDate::currentDate();
    switch (id) {
    case fiYear:
        return yearRange(d);
    case fiMonth:
        return {1, 12, today.month()};
    case fiDay:
        return {1, lastDay(d), today.day()};
    case fiHour:
        return {0, d.Fields[fiAmpm].IsShown() ? 11 : 23, 0};
    default:
        return {0, 59, 0};
    }
}

// A Gregorian year as the number the year field steps: the era's year, the two digits of the
// century typed years read in, or all four.
int fieldYearOf(const TkzDateEditPrivate &d, int year)
{
    if (const int index = eraIndex(d); index >= 1)
        return EraYearOf(EraList().at(index - 1), year);
    if (d.FYeardigit == yddigit2)
        return year - twoDigitCentury(QString(), QString());
    return year;
}

// A date field's limits narrowed to MinDate ... MaxDate: the year to the limits' years, the
// month to a limit's month in its year, the day to a limit's day in its month.
StepRange withinDateRange(const TkzDateEditPrivate &d, TkzFieldId id, StepRange range)
{
    const QDate first = d.Range.minimum(), last = d.Range.maximum();
    const std::optional<int> year = gregorianYear(d);
    const std::optional<quint16> month = fieldNumber(d.Fields[fiMonth].Text());
    const auto holds = [&](const QDate &limit, TkzFieldId part) {
        return year == limit.year() && (part == fiMonth || month == limit.month());
    };
    switch (id) {
    case fiYear:
        range.low = std::max(range.low, fieldYearOf(d, first.year()));
        range.high = std::min(range.high, fieldYearOf(d, last.year()));
        break;
    case fiMonth:
    case fiDay:
        if (holds(first, id))
            range.low = std::max(range.low, id == fiMonth ? first.month() : first.day());
        if (holds(last, id))
            range.high = std::min(range.high, id == fiMonth ? last.month() : last.day());
        break;
    default:
        break;
    }
    return range;
}

// The number in a field as the input check reads it: the year's in the era it is read in.
std::optional<quint16> numberIn(const TkzDateEditPrivate &d, const TkzDateEditField &field)
{
    return field.Id() == fiYear ? yearNumber(field.Text(), eraIndex(d)) : fieldNumber(field.Text());
}

// A value as the field shows it, the year's as the conversion writes a year in the era it is
// read in. 元 gets in only beside an era the box shows, so a short year that a blank box reads
// in today's era stays in digits.
QString textOf(const TkzDateEditPrivate &d, TkzFieldId id, const QLineEdit *field, int value)
{
    if (id != fiYear)
        return IntToStr(value);
    TkzConversionSettings settings = d.ConversionSettings();
    settings.gannen = settings.gannen && d.TakesGannen(field);
    const int era = eraIndex(d);
    return yearTextOf(gregorianYearOf(value, era, QString(), settings), era, settings);
}

// The date the shown year, month and day fields form, when they are all shown and hold
// numbers, a day beyond the month's end taken as its last day.
std::optional<QDate> shownDate(const TkzDateEditPrivate &d)
{
    if (!d.Fields[fiYear].IsShown() || !d.Fields[fiMonth].IsShown() || !d.Fields[fiDay].IsShown())
        return std::nullopt;
    const std::optional<int> year = gregorianYear(d);
    const std::optional<quint16> month = fieldNumber(d.Fields[fiMonth].Text());
    const std::optional<quint16> day = fieldNumber(d.Fields[fiDay].Text());
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1)
        return std::nullopt;
    return QDate(*year, *month, std::min<int>(*day, DaysInAMonth(*year, *month)));
}

// As QDateEdit's steps do, a step that leaves the date the fields form outside MinDate ...
// MaxDate moves it to the nearer limit, written as a value shows: the limit's texts, or none
// when the date stays where it is. A limit whose year the fields cannot show (two digits
// that read in another century) is not moved to.
std::optional<TkzFieldTexts> limitPassed(const TkzDateEditPrivate &d)
{
    const std::optional<QDate> date = shownDate(d);
    if (!date)
        return std::nullopt;
    const QDate limit = d.Range.bounded(*date);
    if (limit == *date)
        return std::nullopt;
    const TkzConversionSettings settings = d.ConversionSettings();
    const TEra *era = EraOfDate(static_cast<TDateTime>(DayNumberOf(limit)));
    const TkzFieldTexts texts = fieldTextsOf(limit, era, QTime(), settings);
    if (gregorianYearIn(*texts.texts[fiYear], *texts.eraIndex, settings) != limit.year())
        return std::nullopt;
    return texts;
}

} // namespace

TkzUpDownKeys TkzDateEdit::UpDownKeys() const { return d->FUpDownKeys; }

void TkzDateEdit::SetUpDownKeys(TkzUpDownKeys Value)
{
    if (isMember(Value, "SetUpDownKeys"))
        d->FUpDownKeys = Value;
}

bool TkzDateEditPrivate::UpDownKeyDown(QObject *Sender, quint16 Key, TShiftState Shift)
{
    auto *edit = qobject_cast<QLineEdit *>(Sender);
    if (!edit || Shift != TShiftState() || FUpDownKeys == udkNone)
        return false;
    TkzDateEditField *field = FieldOf(edit);
    if (!field)
        return false;
    if (FUpDownKeys == udkMove) {
        if (Key != VK_UP && Key != VK_DOWN)
            return false;
        ws::PostTab(Key == VK_UP);
        return true;
    }
    const bool tens = field->Id() == fiYear && (Key == VK_PRIOR || Key == VK_NEXT);
    if (Key != VK_UP && Key != VK_DOWN && !tens)
        return false;
    StepField(*field, (Key == VK_UP || Key == VK_PRIOR ? 1 : -1) * (tens ? 10 : 1));
    return true;
}

// Whole notches step; what a touchpad gives in smaller parts adds up to them.
bool TkzDateEditPrivate::WheelStep(QObject *Watched, QWheelEvent *Event)
{
    if (FUpDownKeys != udkStep || Watched != QApplication::focusWidget() || Event->angleDelta().y() == 0)
        return false;
    TkzDateEditField *field = FieldOf(Watched);
    if (!field || field->Kind().combo)
        return false;
    WheelRemainder += Event->angleDelta().y();
    const int steps = WheelRemainder / wheelNotch;
    WheelRemainder -= steps * wheelNotch;
    if (steps != 0)
        StepField(*field, steps);
    Event->accept();
    return true;
}

// An empty field, or one that holds no number, takes its starting value; any other steps
// and stops at the field's limits and at the date range's. A field none of whose values
// lies in the range (an era before it) takes no step. The field's text changes as typing changes it: OnChange
// and edited tell it, and nothing is committed. A read-only control takes no step.
void TkzDateEditPrivate::StepField(TkzDateEditField &Field, int Steps)
{
    if (FReadOnly)
        return;
    const StepRange range = withinDateRange(*this, Field.Id(), rangeOf(*this, Field.Id()));
    if (range.low > range.high)
        return;
    // An era year without Gengo can have more digits than two-digit years leave room for; a
    // field that takes no value at all stays at its lowest.
    const int high = std::max(range.low, std::min(range.high, largestIn(Field.MaxLength())));
    const std::optional<quint16> current = numberIn(*this, Field);
    const int value = std::clamp(current ? *current + Steps : range.start, range.low, high);
    QLineEdit *edit = Field.Edit();
    const QString text = textOf(*this, Field.Id(), edit, value);
    if (text != edit->text()) {
        const QPointer<TkzDateEdit> alive(q); // a slot of OnChange or edited may delete the control
        Field.SetText(text);
        if (!alive)
            return;
        if (const std::optional<TkzFieldTexts> limit = Field.Id() <= fiDay ? limitPassed(*this) : std::nullopt)
            WriteShownInputs(*limit);
        else
            q->DoEdited();
        if (!alive)
            return;
    }
    if (FAutoSelect)
        edit->selectAll();
}

} // namespace kz
