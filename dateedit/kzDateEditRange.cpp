#include "kzDateEdit.h"

#include "kzDateEditMessages_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kz {

namespace {

// The date of a value that names a day of 1873 ... 9999, or none. The day of a value is its
// integral part cut toward zero, before 30 December 1899 too.
std::optional<TDateTime> dateInWindow(TDateTime value)
{
    if (!(std::fabs(value) <= LastDate + 1))
        return std::nullopt;
    const auto day = static_cast<TDateTime>(Trunc(value));
    if (day < BaseDate || day > LastDate)
        return std::nullopt;
    return day;
}

std::optional<TDateTime> dateInWindow(const QDate &date)
{
    if (!date.isValid())
        return std::nullopt;
    return dateInWindow(FromQDateTime(date, QTime(0, 0)));
}

} // namespace

bool TkzDateEditPrivate::InDateRange(TDateTime Value) const
{
    const std::optional<TDateTime> day = dateInWindow(Value);
    return day && *day >= FMinDate && *day <= FMaxDate;
}

// With Gengo the limits are era dates, "令和6年1月1日" (元年 with Gannen), else "2024年1月1日".
// A limit at its default is left out.
QString TkzDateEditPrivate::DateRangeMessage() const
{
    const auto written = [this](TDateTime date) {
        const QString year = FGengo ? EraYearText(date, FGannen) : FormatDateTime(QStringLiteral("yyyy年"), date);
        return year + FormatDateTime(QStringLiteral("m月d日"), date);
    };
    if (FMaxDate == LastDate)
        return messages::notBefore(written(FMinDate));
    if (FMinDate == BaseDate)
        return messages::notAfter(written(FMaxDate));
    return messages::betweenDates(written(FMinDate), written(FMaxDate));
}

TDateTime TkzDateEdit::MinDate() const { return d->FMinDate; }
TDateTime TkzDateEdit::MaxDate() const { return d->FMaxDate; }

void TkzDateEdit::SetMinDate(TDateTime Value)
{
    if (const std::optional<TDateTime> date = dateInWindow(Value))
        SetDateRange(*date, std::max(*date, d->FMaxDate));
}

void TkzDateEdit::SetMaxDate(TDateTime Value)
{
    if (const std::optional<TDateTime> date = dateInWindow(Value))
        SetDateRange(std::min(d->FMinDate, *date), *date);
}

void TkzDateEdit::setMinDate(TDateTime Value) { SetMinDate(Value); }
void TkzDateEdit::setMaxDate(TDateTime Value) { SetMaxDate(Value); }

void TkzDateEdit::SetDateRange(TDateTime Min, TDateTime Max)
{
    if (Min == d->FMinDate && Max == d->FMaxDate)
        return;
    d->FMinDate = Min;
    d->FMaxDate = Max;
    DateRangeChanged();
}

void TkzDateEdit::DateRangeChanged()
{
}

QDate TkzDateEdit::minimumDate() const { return ToQDate(d->FMinDate); }
QDate TkzDateEdit::maximumDate() const { return ToQDate(d->FMaxDate); }
void TkzDateEdit::clearMinimumDate() { SetMinDate(kz::BaseDate); }
void TkzDateEdit::clearMaximumDate() { SetMaxDate(LastDate); }

void TkzDateEdit::setMinimumDate(const QDate &min)
{
    if (const std::optional<TDateTime> date = dateInWindow(min))
        SetMinDate(*date);
}

void TkzDateEdit::setMaximumDate(const QDate &max)
{
    if (const std::optional<TDateTime> date = dateInWindow(max))
        SetMaxDate(*date);
}

void TkzDateEdit::setDateRange(const QDate &min, const QDate &max)
{
    const std::optional<TDateTime> first = dateInWindow(min), last = dateInWindow(max);
    if (first && last)
        SetDateRange(*first, std::max(*first, *last));
}

} // namespace kz
