/*
 * Gives the calendar a grid view of its year, with the weekdays as columns, their headings in row
 * 0 and a row for each week below. cellDate and cellRow convert between grid places and dates, and
 * the other methods build on them, so both must start from the same Sunday. A place outside the
 * year has no date and gets an empty answer.
 */
#include "kzCompanyCalendarEdit.h"

#include "kzCompanyCalendarEdit_p.h"
#include "kzCompanyCalendarYear_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>

namespace kz {

namespace {

// The Sunday that begins the week of a date.
QDate sundayOf(QDate date)
{
    return date.addDays(-weekdayColumn(date));
}

} // namespace

QDate TkzCompanyCalendarEditPrivate::cellDate(int col, int row) const
{
    if (row < 1 || col < 0 || col > 6)
        return {};
    // With a year from Monday 1 April 2024, row 1 begins on 31 March: column 0 gives no date and
    // column 1 the 1st.
    const QDate date = sundayOf(firstMonth()).addDays((row - 1) * 7 + col);
    return date >= firstMonth() && date <= lastDay() ? date : QDate();
}

int TkzCompanyCalendarEditPrivate::cellRow(QDate date) const
{
    // 7 April is 7 days after 31 March, so 1 + 7 / 7 puts it in row 2.
    return 1 + int(sundayOf(firstMonth()).daysTo(date)) / 7;
}

int TkzCompanyCalendarEdit::TableRows() const
{
    // Rows count from 0 with the header, so the last day's row number plus one is their count.
    return d_func()->cellRow(d_func()->lastDay()) + 1;
}

QString TkzCompanyCalendarEdit::CellName(int ACol, int ARow) const
{
    if (ARow == 0)
        return weekdayLetter(ACol) + QStringLiteral("曜日");
    const QDate day = d_func()->cellDate(ACol, ARow);
    if (!day.isValid())
        return {};
    return FormatDateTime(QStringLiteral("yyyy年m月d日 aaaa"), static_cast<TDateTime>(DayNumberOf(day)));
}

QString TkzCompanyCalendarEdit::CellDescription(int ACol, int ARow) const
{
    Q_D(const TkzCompanyCalendarEdit);
    const QDate day = d->cellDate(ACol, ARow);
    if (!day.isValid())
        return {};
    if (d->calendar.isBusinessDay(day))
        return QStringLiteral("営業日");
    const QString name = d->calendar.closedDayName(day);
    return name.isEmpty() ? QStringLiteral("休業日") : QStringLiteral("休業日 ") + name;
}

QRect TkzCompanyCalendarEdit::TableCellRect(int ACol, int ARow) const
{
    Q_D(const TkzCompanyCalendarEdit);
    if (ARow == 0)
        return d->layout().weekdayRect(0, ACol);
    const QDate day = d->cellDate(ACol, ARow);
    return day.isValid() ? d->dayRect(day) : QRect();
}

bool TkzCompanyCalendarEdit::TableCellAt(const QPoint &APoint, int &ACol, int &ARow) const
{
    Q_D(const TkzCompanyCalendarEdit);
    const std::optional<QDate> date = d->layout().dateAt(APoint, d->firstMonth());
    // ACol and ARow are left as they were when the point hits no day.
    if (!date)
        return false;
    ACol = weekdayColumn(*date);
    ARow = d->cellRow(*date);
    return true;
}

int TkzCompanyCalendarEdit::TableCurrentCol() const
{
    return weekdayColumn(d_func()->current);
}

int TkzCompanyCalendarEdit::TableCurrentRow() const
{
    return d_func()->cellRow(d_func()->current);
}

bool TkzCompanyCalendarEdit::TableCellFilled(int ACol, int ARow) const
{
    return d_func()->cellDate(ACol, ARow).isValid();
}

std::optional<bool> TkzCompanyCalendarEdit::TableCellChecked(int ACol, int ARow) const
{
    const QDate day = d_func()->cellDate(ACol, ARow);
    // No value means there is no day to check, which differs from false, an open day.
    if (!day.isValid())
        return std::nullopt;
    return !d_func()->calendar.isBusinessDay(day);
}

} // namespace kz
