#pragma once

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/picker/kzpicker_export.h>

#include <QMap>
#include <QTextCharFormat>

#include <optional>

class QToolButton;

namespace kz {

class TkzDateEditPickerPrivate;

// A date edit with a calendar button beside it that drops down a month calendar: a month
// caption, a day grid with Sundays and holidays in red and Saturdays in blue, and buttons for
// the previous and next year and month and for today. Every date the grid shows is written
// into the edit at once, so the pop-up needs no OK or Cancel. A layout of years and months
// drops down the twelve months of a year instead, and a layout of years twelve years: there a
// click or Enter writes the month or year (its first day) and closes the pop-up, and Esc
// closes it with the value as it was.
//
// The pop-up is built at the first press of the button and only shown and hidden after. A
// click on its month caption (or Enter on it) opens a list of the years by era, "昭和51年
// (1976)", from which a year is chosen.
//
// Made as a Qt widget, new TkzDateEditPicker(form) is a child of the form with its fields,
// its calendar button and every default at once; the button is a child of the picker, in
// its rectangle right of the fields, so that Qt layouts give it room and move it along.
// Made with an owner and given a parent later, the button stands right of the edit on the
// edit's first parent, as a control of that parent, created with the first parent.
class KZPICKER_EXPORT TkzDateEditPicker : public TkzDateEdit
{
    Q_OBJECT
    Q_PROPERTY(QString FormatMonthStr READ FormatMonthStr WRITE setFormatMonthStr)
    Q_PROPERTY(int StartOfWeek READ StartOfWeek WRITE setStartOfWeek)
    Q_PROPERTY(QColor ClosedDayColor READ closedDayColor WRITE setClosedDayColor)
    Q_PROPERTY(bool AllowClosedDays READ AllowClosedDays WRITE setAllowClosedDays)
    Q_PROPERTY(int fiscalYearStartMonth READ fiscalYearStartMonth WRITE setFiscalYearStartMonth)

public:
    explicit TkzDateEditPicker(QObject *AOwner = nullptr);
    // A child of parent at once, with its fields, calendar button and every default, as
    // TkzDateEdit(QWidget *) makes it; the button in the picker's own rectangle.
    explicit TkzDateEditPicker(QWidget *parent);
    // A window of its own, as TkzDateEditPicker(static_cast<QWidget *>(nullptr)) makes it.
    explicit TkzDateEditPicker(std::nullptr_t)
        : TkzDateEditPicker(static_cast<QWidget *>(nullptr))
    {
    }
    ~TkzDateEditPicker() override;

    // The month caption's pattern (FormatDateTime letters); default "YYYY 年 M月". Takes effect
    // at the next change of the grid's date.
    QString FormatMonthStr() const;
    void SetFormatMonthStr(const QString &Value);
    // The weekday of the grid's first column, 0 = Sunday ... 6 = Saturday; default 0. An open
    // pop-up lays out its columns and their colours again at once. Any other value is refused
    // with a warning, and the property keeps its value.
    int StartOfWeek() const;
    void SetStartOfWeek(int Value);
    // The colour of a company's closed days in the pop-up; default clRed, the holidays' red.
    // Kept readable on the grid's background as the holidays' red is.
    TColor ClosedDayColor() const;
    void SetClosedDayColor(TColor Value);
    // Whether the pop-up chooses a day that the business calendar closes; default true. False,
    // with a business calendar set, the closed days are drawn as unavailable (struck out, in
    // ClosedDayColor's hue) and neither a click nor Enter chooses one; the arrow keys go on
    // over them to the next day the company works, within the month, or stay; a month or year
    // step lands on the working day of its month nearest the day it aims at. The input check
    // refuses a typed closed day too, as derClosedDay ("令和7年1月2日（年末年始休業）は休業日です．　　").
    bool AllowClosedDays() const;
    void SetAllowClosedDays(bool Value);
    void setAllowClosedDays(bool Value);
    // The first month of the year that the month pop-up of a year-month layout shows, 1 ... 12;
    // default 1, the calendar year. From another month the pop-up shows a fiscal year, 4月 ...
    // 3月 for 4, named 令和6年度 (2024年度 without Gengo). Any other value is refused with a
    // warning, and the property keeps its value.
    int fiscalYearStartMonth() const;
    void setFiscalYearStartMonth(int month);
    // The writers as uic writes them.
    void setFormatMonthStr(const QString &Value);
    void setStartOfWeek(int Value);
    QColor closedDayColor() const;
    void setClosedDayColor(const QColor &Value);

    // A company's calendar for the pop-up: its closed days are drawn in ClosedDayColor and
    // named in their tool tips and to a screen reader ("年末年始休業"); national holidays
    // stay red, but one the company works is drawn as a working day, its tool tip still
    // naming the holiday. Without one (the default, and after clearBusinessCalendar) the
    // pop-up shows national holidays alone. An open pop-up shows a change at once.
    void setBusinessCalendar(const BusinessCalendar &calendar);
    void clearBusinessCalendar();
    std::optional<BusinessCalendar> businessCalendar() const;

    // Marks on days, as QCalendarWidget's: the foreground, background, bold and underline of a
    // day's number in the pop-up's day grid, drawn over the holiday colours (kept readable on
    // the background), and its tool tip, shown with the holiday's name and read with it to a
    // screen reader. A null date clears every format. An open pop-up shows a change at once.
    QMap<QDate, QTextCharFormat> dateTextFormat() const;
    QTextCharFormat dateTextFormat(QDate date) const;
    void setDateTextFormat(const QDate &date, const QTextCharFormat &format);
    void clearDateTextFormats();

    // The pop-up was closed by the calendar button, Enter or Esc, or a click on a day; not
    // when it closed because it lost the activation, because the picker was disabled, hidden
    // or moved in its window (its list scrolled), or because its window closed. Sender is the
    // grid.
    TNotifyEvent OnCloseUpCalendar;

    // The calendar button; asking for it makes the picker real.
    QToolButton *CalendarButton() const;

    void setVisible(bool visible) override;

Q_SIGNALS:
    // A day was chosen in the pop-up (clicked, or Enter on it); the edit shows it already.
    void dayChosen(const QDate &date);

protected:
    void SetUpFields() override;
    void CreateFieldWidgets() override;
    // F4 and Alt+Down in a numeric field drop the calendar down, as they drop a combo box's
    // list; the era and AM/PM boxes keep them for their own lists.
    void FieldKeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void DateRangeChanged() override;
    std::optional<QString> ClosedDayName(QDate Date) const override;

private:
    void CreateCalendarButton();
    void PlaceCalendarButton();
    QRect CalendarButtonGeometry() const;
    void EnableCalendarButton();
    void CalendarIconMouseDown();
    void DropDownCalendar();
    void FollowSurroundingFont();
    void CreatePopup();
    void SyncEraStyle();
    void ShowPopupDate(const QDate &Date);
    void ShowToday();
    void DoCloseUpCalendar();
    void ChooseDay(const QDate &Date);
    void ClosePopupSilently();

    std::unique_ptr<TkzDateEditPickerPrivate> const d;
};

} // namespace kz
