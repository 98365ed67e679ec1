/*
 * Keeps the limits of the dates the user may enter, tests values against them and words the
 * message that names them. The TDateTime setters turn their value into a day and pass it to the
 * QDate setters, which change Range and call DateRangeChanged only when Range reports a change.
 */
#include "kzDateEdit.h"

#include "kzDateEditMessages_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>

namespace kz {

bool TkzDateEditPrivate::InDateRange(TDateTime Value) const
{
    // A value for which DateInWindow gives no day is out of range whatever the limits are. The
    // time of day plays no part in the comparison.
    const std::optional<QDate> day = DateInWindow(Value);
    return day && Range.contains(*day);
}

// With Gengo the limits are era dates, "令和6年1月1日" (元年 with Gannen), else "2024年1月1日".
// A limit at its default is left out.
QString TkzDateEditPrivate::WrittenDate(const QDate &Date) const
{
    const auto date = static_cast<TDateTime>(DayNumberOf(Date));
    // The year text brings its own 年, so month and day are simply appended: "2024年" and "1月1日".
    const QString year = FGengo ? EraYearText(date, FGannen) : FormatDateTime(QStringLiteral("yyyy年"), date);
    return year + FormatDateTime(QStringLiteral("m月d日"), date);
}

QString TkzDateEditPrivate::DateRangeMessage() const
{
    // With neither limit set this branch would answer and name the default minimum, so ask for the
    // message only when a limit is set.
    if (!Range.hasMaximum())
        return messages::notBefore(WrittenDate(Range.minimum()));
    if (!Range.hasMinimum())
        return messages::notAfter(WrittenDate(Range.maximum()));
    return messages::betweenDates(WrittenDate(Range.minimum()), WrittenDate(Range.maximum()));
}

TDateTime TkzDateEdit::MinDate() const { return static_cast<TDateTime>(DayNumberOf(d->Range.minimum())); }
TDateTime TkzDateEdit::MaxDate() const { return static_cast<TDateTime>(DayNumberOf(d->Range.maximum())); }

void TkzDateEdit::SetMinDate(TDateTime Value)
{
    // A value without a day in the window is ignored and the old limit stays.
    if (const std::optional<QDate> date = DateInWindow(Value))
        setMinimumDate(*date);
}

void TkzDateEdit::SetMaxDate(TDateTime Value)
{
    if (const std::optional<QDate> date = DateInWindow(Value))
        setMaximumDate(*date);
}

void TkzDateEdit::setMinDate(TDateTime Value) { SetMinDate(Value); }
void TkzDateEdit::setMaxDate(TDateTime Value) { SetMaxDate(Value); }

void TkzDateEdit::DateRangeChanged()
{
}

QDate TkzDateEdit::minimumDate() const { return d->Range.minimum(); }
QDate TkzDateEdit::maximumDate() const { return d->Range.maximum(); }
void TkzDateEdit::clearMinimumDate() { setMinimumDate(FirstWindowDate); }
void TkzDateEdit::clearMaximumDate() { setMaximumDate(LastWindowDate); }

void TkzDateEdit::setMinimumDate(const QDate &min)
{
    if (d->Range.setMinimum(min))
        DateRangeChanged();
}

void TkzDateEdit::setMaximumDate(const QDate &max)
{
    if (d->Range.setMaximum(max))
        DateRangeChanged();
}

void TkzDateEdit::setDateRange(const QDate &min, const QDate &max)
{
    // Both limits change in one step with a single notification, where two separate setters could
    // notify twice.
    if (d->Range.setRange(min, max))
        DateRangeChanged();
}

} // namespace kz
