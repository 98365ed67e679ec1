#pragma once

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/picker/kzpicker_export.h>

#include <QDate>
#include <QVariantList>
#include <QWidget>

#include <memory>
#include <optional>

class QToolButton;

namespace kz {

class TkzDatePeriodPickerPrivate;

// A period (期間) of two dates: a start date edit, "〜", an end date edit and a calendar
// button, on one line. The button drops down two months side by side, in which the first
// click chooses the start and the second the end, with the span painted between them and
// presets (今日, 今週, 今月, 先月, 今年度, 前年度) under the grids. A layout of years and
// months chooses whole months (the first day of the first, the last day of the last), a
// layout of years whole years.
//
// Each end is a TkzDateEdit of its own (startEdit(), endEdit()), with its era box and
// captions, checked as a date edit checks itself; the period adds its order and its longest
// span. The writes of one end (setStartDate, setEndDate, as a QDataWidgetMapper makes them)
// never judge the order, since the next write may mend it; setPeriod and the checks do.
//
// A Qt widget only: made with its parent, ready for its properties.
class KZPICKER_EXPORT TkzDatePeriodPicker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant startDate READ startDateValue WRITE setStartDateValue NOTIFY periodChanged DESIGNABLE false)
    Q_PROPERTY(QVariant endDate READ endDateValue WRITE setEndDateValue NOTIFY periodChanged DESIGNABLE false)
    Q_PROPERTY(QVariantList period READ period WRITE setPeriod NOTIFY periodChanged USER true DESIGNABLE false)
    Q_PROPERTY(kz::TkzDateEditStyle EditStyle READ EditStyle WRITE setEditStyle)
    Q_PROPERTY(bool Gengo READ Gengo WRITE setGengo)
    Q_PROPERTY(bool EditGengo READ EditGengo WRITE setEditGengo)
    Q_PROPERTY(bool Gannen READ Gannen WRITE setGannen)
    Q_PROPERTY(kz::TkzYeardigitSet Yeardigit READ Yeardigit WRITE setYeardigit)
    Q_PROPERTY(bool CanEmptyStart READ CanEmptyStart WRITE setCanEmptyStart)
    Q_PROPERTY(bool CanEmptyEnd READ CanEmptyEnd WRITE setCanEmptyEnd)
    Q_PROPERTY(int maximumSpan READ maximumSpan WRITE setMaximumSpan)
    Q_PROPERTY(bool ExitCheck READ ExitCheck WRITE setExitCheck)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate RESET clearMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate RESET clearMaximumDate)
    Q_PROPERTY(int StartOfWeek READ StartOfWeek WRITE setStartOfWeek)
    Q_PROPERTY(QColor ClosedDayColor READ closedDayColor WRITE setClosedDayColor)
    Q_PROPERTY(int fiscalYearStartMonth READ fiscalYearStartMonth WRITE setFiscalYearStartMonth)

public:
    explicit TkzDatePeriodPicker(QWidget *parent = nullptr);
    ~TkzDatePeriodPicker() override;

    // --- The period. An invalid date is an empty (open) end.
    QDate startDate() const;
    QDate endDate() const;
    // Writes one end as the date edit's setDate does, whatever the other end holds.
    void setStartDate(const QDate &date);
    void setEndDate(const QDate &date);
    // Writes both ends at once. A reversed period, one longer than maximumSpan, or an end
    // that a date edit refuses is refused silently: validate() gives derSetDateTimeError and
    // both ends keep their values.
    void setPeriod(const QDate &start, const QDate &end);
    // The USER property: the two ends as two QDates, for a mapper that stores both.
    QVariantList period() const;
    void setPeriod(const QVariantList &period);

    TkzDateEdit *startEdit() const;
    TkzDateEdit *endEdit() const;

    // The error kinds a check would find now, silently: each end's own, then derPeriodOrder
    // (the end before the start) and derPeriodSpan (longer than maximumSpan). None for a valid
    // period or an empty end that may be empty.
    TkzDateEditErrors validate() const;
    // The check with its messages: as validate(), but each problem is shown in a message box
    // (as the date edits show theirs) and the focus goes to the end at fault. True when there
    // is none.
    bool CheckPeriod();
    // Calendar days counting both ends; 0 while an end is open or the period is invalid.
    int days() const;
    // The days the business calendar opens within the period, counting both ends; -1 without
    // a business calendar, 0 while an end is open or the period is invalid.
    int businessDays() const;

    // --- Settings, given to both ends (and the pop-up).
    // desYearMonthDay (default), desYearMonth or desYear; any other is refused with a warning.
    TkzDateEditStyle EditStyle() const;
    void setEditStyle(TkzDateEditStyle style);
    bool Gengo() const;
    void setGengo(bool on);
    bool EditGengo() const;
    void setEditGengo(bool on);
    bool Gannen() const;
    void setGannen(bool on);
    TkzYeardigitSet Yeardigit() const;
    void setYeardigit(TkzYeardigitSet digits);
    // Whether an end may be left empty (an open end); default false for both.
    bool CanEmptyStart() const;
    void setCanEmptyStart(bool on);
    bool CanEmptyEnd() const;
    void setCanEmptyEnd(bool on);
    // The longest period in days, counting both ends; 0 (default) for none.
    int maximumSpan() const;
    void setMaximumSpan(int days);
    // Run the check with its messages when the focus leaves the control; default false.
    bool ExitCheck() const;
    void setExitCheck(bool on);
    // The dates both ends and the pop-up take, with the date edits' rules.
    QDate minimumDate() const;
    void setMinimumDate(const QDate &min);
    void clearMinimumDate();
    QDate maximumDate() const;
    void setMaximumDate(const QDate &max);
    void clearMaximumDate();
    void setDateRange(const QDate &min, const QDate &max);
    // The weekday of the pop-up's first column, 0 = Sunday ... 6 = Saturday, as on the picker.
    int StartOfWeek() const;
    void setStartOfWeek(int weekday);
    // The first month of the fiscal year of the presets 今年度 and 前年度, and of the month
    // panes' years; default 4.
    int fiscalYearStartMonth() const;
    void setFiscalYearStartMonth(int month);
    // A company's calendar, as on the picker: its closed days coloured in the pop-up, and the
    // days businessDays() counts.
    void setBusinessCalendar(const BusinessCalendar &calendar);
    void clearBusinessCalendar();
    std::optional<BusinessCalendar> businessCalendar() const;
    QColor closedDayColor() const;
    void setClosedDayColor(const QColor &color);

    // The calendar button; asking for it makes the control real.
    QToolButton *calendarButton() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Empties both ends; periodChanged tells it once.
    void clear();

Q_SIGNALS:
    // The committed period changed: by a write, a check that committed, or a choice in the
    // pop-up.
    void periodChanged(const QDate &start, const QDate &end);
    // The user changed a field of either end.
    void edited();
    // The focus left the control as a whole (after its check with ExitCheck).
    void editingFinished();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // The properties of the ends, for a mapper of a column each: a QDate, or an invalid
    // QVariant for an open end. A model's NULL, or anything that names no date, empties the
    // end, as it empties a date edit.
    QVariant startDateValue() const;
    void setStartDateValue(const QVariant &date);
    QVariant endDateValue() const;
    void setEndDateValue(const QVariant &date);

    std::unique_ptr<TkzDatePeriodPickerPrivate> const d;
};

} // namespace kz
