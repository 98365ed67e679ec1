#pragma once

#include "kzCompanyCalendarEdit.h"
#include "kzCompanyCalendarYear_p.h"

#include <QList>

#include <optional>

namespace kz {

class TkzCompanyCalendarEditPrivate
{
    Q_DECLARE_PUBLIC(TkzCompanyCalendarEdit)

public:
    explicit TkzCompanyCalendarEditPrivate(TkzCompanyCalendarEdit *q);

    // The first day of the twelve months shown.
    QDate firstMonth() const;
    QDate lastDay() const { return firstMonth().addMonths(12).addDays(-1); }
    QString automaticTitle() const;
    YearSheet sheet() const;
    const YearLayout &layout() const;
    // The day of a cell of the table of weeks (row 0 its weekdays), invalid for a day outside
    // the year; and the row of a day of the year.
    QDate cellDate(int col, int row) const;
    int cellRow(QDate date) const;
    // The month of the twelve (0 ... 11) of a date of the year, and the cell of a day of it
    // (empty for another day).
    int monthIndex(QDate date) const;
    QRect dayRect(QDate date) const;
    // Repaints the days from one date to the other.
    void updateDays(QDate from, QDate to);
    void dropLayout() { m_layout.reset(); }

    // Runs an edit on a copy of the calendar; one that changes it is kept for undo, tells
    // calendarChanged and repaints.
    template <class Edit>
    void edit(Edit &&change)
    {
        if (readOnly)
            return;
        BusinessCalendar edited = calendar;
        change(edited);
        if (edited == calendar)
            return;
        undoStack.append(calendar);
        redoStack.clear();
        replaceCalendar(edited);
    }
    void replaceCalendar(const BusinessCalendar &replacement);

    // Sets the days of the selection, or the current day alone, to the state the first of
    // them takes: the other state than it has, or its own with keepFirst.
    void setSelection(bool keepFirst);
    void clearSelection();
    void extendSelection(QDate last);
    void moveCurrent(QDate date, bool extend);

    // The menu of a closed day's run: name it, clear it or make it yearly.
    void showSpanMenu(QDate date, QPoint globalPos);
    void askName(QDate first, QDate last, bool yearly);
    bool writeFile(const QString &path, const QByteArray &contents);

    TkzCompanyCalendarEdit *q_ptr;
    BusinessCalendar calendar;
    QList<BusinessCalendar> undoStack, redoStack;
    int year;
    int startMonth = 4;
    int columns = 3;
    QString title;
    bool readOnly = false;
    QColor closedDayColor;
    QDate current;
    QDate anchor;          // the first day of a drag or a Shift+arrow span
    QDate selectionLast;   // where that span ends
    bool dragging = false;
    QString errorString;

private:
    mutable std::optional<YearLayout> m_layout;
};

} // namespace kz
