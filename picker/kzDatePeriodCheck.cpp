/*
 * Judges the period that the two ends form and counts its days. PeriodProblem holds the rules on
 * order and length; validate uses it to return flags silently, while Check, run through
 * CheckPeriod, has the ends commit first and then reports a problem with its message.
 */
#include "kzDatePeriodPicker.h"

#include "kzDatePeriodPicker_p.h"

#include <kzDateEdit/platform/kzAbort.h>

#include <QScopedValueRollback>

namespace kz {

namespace {

QString orderMessage() { return QStringLiteral("終了日は開始日以降の日付を入力してください．　　"); }
QString spanMessage(int days)
{
    return QStringLiteral("期間は%1日以内で入力してください．　　").arg(QString::number(days));
}

} // namespace

// Expects two valid dates, which both callers make sure of. Order is tested first, so a reversed
// period is not measured.
TkzDateEditErrors TkzDatePeriodPickerPrivate::PeriodProblem(const QDate &startDate, const QDate &endDate) const
{
    if (endDate < startDate)
        return derPeriodOrder;
    // Both end days count: 1 to 30 April is 29 + 1 = 30 days and passes a maximum of 30, while 1
    // May as the end makes 31. A maximum of 0 sets no limit.
    if (maximumSpan > 0 && startDate.daysTo(endDate) + 1 > maximumSpan)
        return derPeriodSpan;
    return {};
}

TkzDateEditErrors TkzDatePeriodPicker::validate() const
{
    const TkzDateEditErrors ends = d->start->validate() | d->end->validate();
    TkzDateEditErrors errors = ends;
    if (d->refused)
        errors |= derSetDateTimeError;
    const QDate start = startDate(), end = endDate();
    // Tests the ends' own errors, not the refused flag, so a refused write does not keep the
    // period from being judged.
    if (!ends && start.isValid() && end.isValid())
        errors |= d->PeriodProblem(start, end);
    return errors;
}

// The ends check themselves as a read checks a date edit, committing what they hold; the
// period's own problem is reported through the end, which takes the focus.
void TkzDatePeriodPickerPrivate::Check()
{
    // While this is set, EndLeft starts no exit check of its own.
    const QScopedValueRollback<bool> running(checking, true);
    const QPointer<TkzDatePeriodPicker> alive(q);
    start->Date();
    if (alive)
        end->Date();
    if (!alive)
        Abort();
    // Read after the commits, and widened to the layout: with months, April to April runs from the
    // 1st to the 30th. An open end leaves nothing to compare.
    const QDate startDate = q->startDate(), endDate = q->endDate();
    if (!startDate.isValid() || !endDate.isValid())
        return;
    const TkzDateEditErrors problem = PeriodProblem(startDate, endDate);
    if (problem == derPeriodOrder)
        end->ReportPeriodError(problem, orderMessage());
    if (problem == derPeriodSpan)
        end->ReportPeriodError(problem, spanMessage(maximumSpan));
}

bool TkzDatePeriodPicker::CheckPeriod()
{
    // A write refused earlier no longer counts; the check judges what the ends hold now.
    d->refused = false;
    return RunAbortable([this] { d->Check(); });
}

// The same day at both ends gives 1; an open or reversed period gives 0.
int TkzDatePeriodPicker::days() const
{
    const QDate start = startDate(), end = endDate();
    return start.isValid() && end.isValid() && start <= end ? static_cast<int>(start.daysTo(end)) + 1 : 0;
}

int TkzDatePeriodPicker::businessDays() const
{
    // -1 tells a missing calendar apart from a period without days, which gives 0.
    if (!d->businessCalendar)
        return -1;
    return days() > 0 ? d->businessCalendar->businessDaysBetween(startDate(), endDate(), true, true) : 0;
}

} // namespace kz
