#pragma once

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/picker/kzpicker_export.h>

#include <QColor>
#include <QDate>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

namespace kz {

// What a company calendar's year shows: the same for the screen and for a printed page.
struct YearSheet
{
    BusinessCalendar calendar;
    QDate firstMonth; // the first day of the first of the twelve months
    QString title;
    QColor closedDayColor;
    QDate today;
    std::optional<QDate> current;           // framed as the keyboard's day
    QDate selectionFirst, selectionLast;    // the span being set, or invalid
    bool hatched = false;                   // closed days hatched, for black and white
};

// Where the parts of a year go, for a font and a number of month grids in a row. Weeks start
// on Sunday.
class KZPICKER_EXPORT YearLayout
{
public:
    YearLayout(const QFont &font, int columns);

    QSize size() const { return m_size; }
    QFont font() const { return m_font; }
    QFont titleFont() const { return m_titleFont; }

    QRect titleRect() const;
    // The caption of the month at index 0 ... 11.
    QRect monthCaptionRect(int month) const;
    // The header of a weekday column (0 = Sunday ... 6 = Saturday) of a month.
    QRect weekdayRect(int month, int column) const;
    // The cell of a day of the month at that index, whose first day is given.
    QRect dayRect(int month, QDate firstOfMonth, QDate date) const;
    // The line of the month's business days under its grid.
    QRect monthCountRect(int month) const;
    QRect summaryRect() const;
    QRect legendRect() const;

    // The day under a point, within the twelve months from the first.
    std::optional<QDate> dateAt(QPoint point, QDate firstMonth) const;
    // The weekday header under a point: its column.
    std::optional<int> weekdayAt(QPoint point) const;

private:
    QPoint monthOrigin(int month) const;

    QFont m_font, m_titleFont;
    int m_columns;
    int m_cellWidth, m_cellHeight, m_gap, m_titleHeight, m_lineHeight;
    QSize m_size;
};

// The weekday column of a date: 0 for Sunday ... 6 for Saturday.
inline int weekdayColumn(QDate date)
{
    return date.dayOfWeek() % 7;
}

// "日" ... "土" for a column.
QString weekdayLetter(int column);

// Paints the parts of the year that meet the exposed rectangle, at the layout's places, in
// the palette's colours, on a ground already filled with the palette's base.
KZPICKER_EXPORT void paintYear(QPainter &painter, const YearLayout &layout, const YearSheet &sheet,
                               const QPalette &palette, const QRect &exposed);

} // namespace kz
