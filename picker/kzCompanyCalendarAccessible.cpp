/*
 * Offers the calendar to screen readers as a table that Qt reads through its accessibility
 * interfaces. The table object numbers its children and turns screen points and dates into those
 * numbers, while a cell keeps just the widget and its own number and works out date, text, place
 * and state from them at each call. Both sides count from the Sunday on or before the year's first
 * day, so a change to the numbering in one must be made in the other.
 */
#include "kzCompanyCalendarAccessible_p.h"

#include "kzCompanyCalendarEdit.h"
#include "kzCompanyCalendarYear_p.h"

#include <QLocale>

namespace kz {

namespace {

// Indexed by weekdayColumn, where Sunday is 0, which is also the child index of each header.
const QString weekdayNames[7] = {QStringLiteral("日曜日"), QStringLiteral("月曜日"), QStringLiteral("火曜日"),
                                 QStringLiteral("水曜日"), QStringLiteral("木曜日"), QStringLiteral("金曜日"),
                                 QStringLiteral("土曜日")};

// A year carries the number of the calendar year it begins in: 2024 with start month 4 begins on 1
// April 2024.
QDate firstOfYear(const TkzCompanyCalendarEdit *edit)
{
    return QDate(edit->year(), edit->fiscalYearStartMonth(), 1);
}

} // namespace

TkzCompanyCalendarAccessible::TkzCompanyCalendarAccessible(TkzCompanyCalendarEdit *edit)
    : QAccessibleWidget(edit, QAccessible::Table)
{
}

TkzCompanyCalendarEdit *TkzCompanyCalendarAccessible::edit() const
{
    return static_cast<TkzCompanyCalendarEdit *>(widget());
}

QDate TkzCompanyCalendarAccessible::firstSunday() const
{
    const QDate first = firstOfYear(edit());
    // 1 April 2024 is a Monday, column 1, so that table begins on 31 March.
    return first.addDays(-weekdayColumn(first));
}

int TkzCompanyCalendarAccessible::indexOf(QDate date) const
{
    // The seven headers come first, so 1 April 2024, one day after its Sunday, is child 8. The
    // date must lie in the shown year, as an earlier one could give the index of a header.
    return 7 + int(firstSunday().daysTo(date));
}

void *TkzCompanyCalendarAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast picks the table part of this object, whose address differs from that of the widget
    // part; the caller gets a bare pointer and could not correct it.
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString TkzCompanyCalendarAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && edit()->accessibleName().isEmpty())
        return edit()->title();
    return QAccessibleWidget::text(t);
}

int TkzCompanyCalendarAccessible::childCount() const
{
    return 7 * (rowCount() + 1);
}

QAccessibleInterface *TkzCompanyCalendarAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_cells.cell(index, [&] { return new TkzCompanyCalendarDayAccessible(edit(), index); });
}

int TkzCompanyCalendarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return m_cells.indexOf(child);
}

QAccessibleInterface *TkzCompanyCalendarAccessible::childAt(int x, int y) const
{
    // Built from the same font and columns as the widget's own layout, so that a point finds the
    // day drawn there.
    const YearLayout layout(edit()->font(), edit()->columns());
    const std::optional<QDate> date = layout.dateAt(edit()->mapFromGlobal(QPoint(x, y)), firstOfYear(edit()));
    return date ? child(indexOf(*date)) : nullptr;
}

QAccessibleInterface *TkzCompanyCalendarAccessible::focusChild() const
{
    return edit()->hasFocus() ? child(indexOf(edit()->currentDate())) : nullptr;
}

QAccessibleInterface *TkzCompanyCalendarAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= 7)
        return nullptr;
    return child((row + 1) * 7 + column);
}

QList<QAccessibleInterface *> TkzCompanyCalendarAccessible::selectedCells() const
{
    return {child(indexOf(edit()->currentDate()))};
}

QString TkzCompanyCalendarAccessible::columnDescription(int column) const
{
    return column >= 0 && column < 7 ? weekdayNames[column] : QString();
}

int TkzCompanyCalendarAccessible::rowCount() const
{
    const QDate last = firstOfYear(edit()).addMonths(12).addDays(-1);
    // From 31 March 2024 to 31 March 2025 is 365 days; 365 / 7 + 1 gives 53 weeks, the last one
    // begun but not full.
    return int(firstSunday().daysTo(last)) / 7 + 1;
}

void TkzCompanyCalendarAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    m_cells.forget();
}

TkzCompanyCalendarDayAccessible::TkzCompanyCalendarDayAccessible(TkzCompanyCalendarEdit *edit, int index)
    : m_edit(edit)
    , m_index(index)
{
}

void *TkzCompanyCalendarDayAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Headers are refused, since rowIndex would give them row -1.
    if (t == QAccessible::TableCellInterface && m_index >= 7)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}

QWindow *TkzCompanyCalendarDayAccessible::window() const
{
    return m_edit ? m_edit->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TkzCompanyCalendarDayAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_edit);
}

QDate TkzCompanyCalendarDayAccessible::date() const
{
    if (!m_edit || m_index < 7)
        return {};
    const QDate first = firstOfYear(m_edit);
    // Undoes indexOf: child 8 gives 8 - 7 - 1 = 0, the first day itself, and child 7 the day
    // before it, which is outside the year and so invalid.
    const QDate date = first.addDays(m_index - 7 - weekdayColumn(first));
    return date >= first && date < first.addMonths(12) ? date : QDate();
}

QString TkzCompanyCalendarDayAccessible::text(QAccessible::Text t) const
{
    if (!m_edit)
        return {};
    if (m_index < 7)
        return t == QAccessible::Name ? weekdayNames[m_index] : QString();
    const QDate day = date();
    if (!day.isValid())
        return {};
    if (t == QAccessible::Name)
        return QStringLiteral("%1年%2月%3日 %4").arg(day.year()).arg(day.month()).arg(day.day()).arg(weekdayNames[weekdayColumn(day)]);
    if (t == QAccessible::Description) {
        const BusinessCalendar calendar = m_edit->calendar();
        if (calendar.isBusinessDay(day))
            return QStringLiteral("営業日");
        const QString name = calendar.closedDayName(day);
        return name.isEmpty() ? QStringLiteral("休業日") : QStringLiteral("休業日 ") + name;
    }
    return {};
}

QRect TkzCompanyCalendarDayAccessible::rect() const
{
    if (!m_edit)
        return {};
    const YearLayout layout(m_edit->font(), m_edit->columns());
    const QDate first = firstOfYear(m_edit);
    QRect cell;
    if (m_index < 7) {
        cell = layout.weekdayRect(0, m_index);
    } else if (const QDate day = date(); day.isValid()) {
        // Months since the year's first: January 2025 in a year from April 2024 is 12 + 1 - 4 = 9.
        const int month = (day.year() - first.year()) * 12 + day.month() - first.month();
        cell = layout.dayRect(month, QDate(day.year(), day.month(), 1), day);
    }
    // A null rectangle is returned as it is; mapped, it would seem to lie at the widget's corner
    // on the screen.
    return cell.isNull() ? QRect() : QRect(m_edit->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role TkzCompanyCalendarDayAccessible::role() const
{
    return m_index < 7 ? QAccessible::ColumnHeader : QAccessible::Cell;
}

// A day is selected while it is the current one, focused too while the calendar has the
// focus; read-only, its state is shown and not changed.
QAccessible::State TkzCompanyCalendarDayAccessible::state() const
{
    QAccessible::State state;
    if (!m_edit)
        return state;
    state.invisible = !m_edit->isVisible();
    if (date().isValid()) {
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = isSelected() && m_edit->hasFocus();
        state.readOnly = m_edit->isReadOnly();
        state.checkable = true;
        // Checked means closed, so an open day is reported as unchecked.
        state.checked = !m_edit->calendar().isBusinessDay(date());
    }
    return state;
}

bool TkzCompanyCalendarDayAccessible::isSelected() const
{
    // The current day alone counts; a range being dragged is not reported.
    return m_edit && date().isValid() && date() == m_edit->currentDate();
}

QList<QAccessibleInterface *> TkzCompanyCalendarDayAccessible::columnHeaderCells() const
{
    QAccessibleInterface *table = parent();
    return table ? QList<QAccessibleInterface *>{table->child(m_index % 7)} : QList<QAccessibleInterface *>{};
}

QAccessibleInterface *companyCalendarAccessibleFactory(const QString &className, QObject *object)
{
    // For other classes null lets Qt go on to its other factories.
    if (className == QLatin1String("kz::TkzCompanyCalendarEdit"))
        return new TkzCompanyCalendarAccessible(static_cast<TkzCompanyCalendarEdit *>(object));
    return nullptr;
}

} // namespace kz
