#pragma once

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/picker/kzpicker_export.h>
#include <kzDateEdit/platform/kzCellTable.h>

#include <QColor>
#include <QDate>
#include <QScopedPointer>
#include <QWidget>

class QPagedPaintDevice;

namespace kz {

class TkzCompanyCalendarEditPrivate;

// A company's year calendar (会社カレンダー) that edits, saves and prints its closed days:
// twelve month grids from the first month of the fiscal year, the business days of each month
// and of the year under them, and a legend. Days are coloured as the picker's pop-up colours
// them: Sunday and national holidays red, Saturday blue, the company's closed days in
// closedDayColor; every closed day is drawn on a tinted ground, a worked one as a working day.
//
// A click on a day toggles it between closed and working (a national holiday between closed
// and worked); a drag or a Shift+click sets every day from the first to the one under the
// mouse to the state the first day takes; a click on a weekday's header closes or opens that
// weekday. The arrow keys move the current day, Page Up and Page Down a month, Space toggles,
// Shift with an arrow key extends a span from where it began. Ctrl+Z undoes an edit and Ctrl+Y
// redoes it. A read-only calendar moves the current day and edits nothing.
class KZPICKER_EXPORT TkzCompanyCalendarEdit : public QWidget, public TCellTable
{
    Q_OBJECT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged)
    Q_PROPERTY(int fiscalYearStartMonth READ fiscalYearStartMonth WRITE setFiscalYearStartMonth)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(QString title READ title WRITE setTitle RESET resetTitle)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QColor closedDayColor READ closedDayColor WRITE setClosedDayColor)
    Q_PROPERTY(QDate currentDate READ currentDate WRITE setCurrentDate NOTIFY currentDateChanged USER true)

public:
    explicit TkzCompanyCalendarEdit(QWidget *parent = nullptr);
    ~TkzCompanyCalendarEdit() override;

    BusinessCalendar calendar() const;
    // Shows the calendar and forgets the edits before it: undo does not reach behind it.
    void setCalendar(const BusinessCalendar &calendar);

    // The calendar's closed weekdays, set as an edit that undo takes back (in read-only mode
    // too, since a program sets them).
    QList<Qt::DayOfWeek> closedWeekdays() const;
    void setClosedWeekdays(const QList<Qt::DayOfWeek> &days);

    // The fiscal year shown, named by the year in which it starts (1873 ... 9998; 9999 for a
    // calendar year); the current year of the fiscal years unless set.
    int year() const;
    void setYear(int year);

    // The first month of the year shown, 4 unless set; 1 shows calendar years. A value
    // outside 1 ... 12 is ignored.
    int fiscalYearStartMonth() const;
    void setFiscalYearStartMonth(int month);

    // The month grids in a row: 3 (default), 4 or 6; any other value is ignored.
    int columns() const;
    void setColumns(int columns);

    // "令和7年度 会社カレンダー", "2025年 会社カレンダー" for a calendar year, unless set.
    QString title() const;
    void setTitle(const QString &title);
    void resetTitle();

    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    // The colour of the company's closed days; red unless set.
    QColor closedDayColor() const;
    void setClosedDayColor(const QColor &color);

    // The day the keyboard is on, within the year shown.
    QDate currentDate() const;
    void setCurrentDate(QDate date);

    bool canUndo() const;
    bool canRedo() const;

    // The calendar as a JSON file (see kzBusinessCalendarFile.h). A load takes a good file whole
    // and refuses a bad one whole, changing nothing; errorString() tells why a save or a load
    // failed.
    bool saveTo(const QString &path);
    bool loadFrom(const QString &path);
    // The closed days of the year shown, in the official holiday list's form.
    bool exportCsv(const QString &path);
    QString errorString() const;

    // The year on one page, landscape, in black and white as well: closed days hatched.
    void print(QPagedPaintDevice *device) const;
    // print on an A4 page of a PDF file.
    bool exportPdf(const QString &path);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void undo();
    void redo();

Q_SIGNALS:
    // After each edit, undo and redo, and after setCalendar and a load.
    void calendarChanged();
    // A day was clicked, or chosen with Space or Enter.
    void dayActivated(const QDate &date);
    void yearChanged(int year);
    void currentDateChanged(const QDate &date);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    // The year as a screen reader reads it: its weeks, Sunday to Saturday, under the weekdays,
    // from the week of the year's first day to that of its last; a day outside the year is an
    // empty cell. A day is read by its date and weekday, described by its state and name, and
    // checked while the company is closed.
    int TableColumns() const override { return 7; }
    int TableRows() const override;
    bool TableHasHeaderRow() const override { return true; }
    QString TableName() const override { return title(); }
    QString CellName(int ACol, int ARow) const override;
    QString CellDescription(int ACol, int ARow) const override;
    QRect TableCellRect(int ACol, int ARow) const override;
    bool TableCellAt(const QPoint &APoint, int &ACol, int &ARow) const override;
    int TableCurrentCol() const override;
    int TableCurrentRow() const override;
    bool TableCellFilled(int ACol, int ARow) const override;
    bool TableCellEnabled(int, int) const override { return true; }
    std::optional<bool> TableCellChecked(int ACol, int ARow) const override;
    bool TableReadOnly() const override { return isReadOnly(); }

    QScopedPointer<TkzCompanyCalendarEditPrivate> d_ptr;
    Q_DECLARE_PRIVATE(TkzCompanyCalendarEdit)
};

} // namespace kz
