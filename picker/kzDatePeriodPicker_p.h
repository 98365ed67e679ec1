#pragma once

#include "kzDatePeriodPicker.h"

#include <QPointer>

#include <optional>
#include <utility>

namespace kz {

class TkzDatePeriodPopup;

// One end of a period: a date edit as any other, which tells its period picker of the keys
// that drop the pop-up down, of its first touch, of a field taking the focus, of its commits,
// edits and its being left, without a connection; it is named after the period ("期間 開始"),
// and through it the period reports its own problems as the edit reports its own.
class TkzDatePeriodEnd : public TkzDateEdit
{
public:
    TkzDatePeriodEnd(TkzDatePeriodPicker *picker, TkzDatePeriodPickerPrivate *period, const QString &name);

    using TkzDateEdit::InputErrorActive;
    [[noreturn]] void ReportPeriodError(TkzDateEditErrors kinds, const QString &message)
    {
        ReportInputError(kinds, message);
    }
    // The period is going: the end tells it nothing more.
    void LeavePeriod() { m_period = nullptr; }

protected:
    void CreateFieldWidgets() override;
    void FieldKeyDown(QObject *Sender, quint16 &Key, TShiftState Shift) override;
    void FieldEnter(QObject *Sender) override;
    QString SpokenName() const override;
    void DoDateChanged(const QDate &Date) override;
    void DoEdited() override;
    void DoEditingFinished() override;

private:
    TkzDatePeriodPickerPrivate *m_period;
};

// The state of a period picker.
class TkzDatePeriodPickerPrivate
{
public:
    explicit TkzDatePeriodPickerPrivate(TkzDatePeriodPicker *q);

    TkzDatePeriodPicker *const q;
    TkzDatePeriodEnd *const start;
    TkzDatePeriodEnd *const end;
    QToolButton *button = nullptr;   // made at the first touch; painted by the control before
    TkzDatePeriodPopup *popup = nullptr; // made at the first opening

    TkzDateEditStyle style = desYearMonthDay;
    int maximumSpan = 0;
    bool exitCheck = false;
    int startOfWeek = 0;
    int fiscalYearStartMonth = 4;
    TColor closedDayColor = clRed;
    std::optional<BusinessCalendar> businessCalendar;

    // The period periodChanged last told of, and the edits' committed dates.
    std::pair<QDate, QDate> told;
    QDate committedStart;
    QDate committedEnd;
    int writing = 0;         // a write of both ends is under way: it tells once, at its end
    bool refused = false;    // the last write was refused: validate() gives derSetDateTimeError
    bool checking = false;   // the check with messages is under way

    // --- Layout and painting (kzDatePeriodPicker.cpp). The separator's width is measured
    // once for each font: shaping "〜" was a tenth of showing a form.
    mutable int separatorWidth = -1;
    int SeparatorWidth() const;
    QRect SeparatorRect() const;
    QRect ButtonRect() const;
    void Place();
    void MakeButton();
    // The name a screen reader hears the control by: its own or its label's, else "期間".
    QString SpokenName() const;
    void NameButton();

    // --- The period (kzDatePeriodPicker.cpp). An end in a layout of months or years stands
    // for the whole month or year: the start for its first day, the end for its last.
    QDate StartOf(QDate date) const;
    QDate EndOf(QDate date) const;
    // Writes both ends as one change, told once at the end; false when an end refused its
    // date, and then both keep what they had.
    bool WriteBoth(const QDate &startDate, const QDate &endDate);
    void TellPeriod();
    void EndCommitted(TkzDatePeriodEnd *edit, const QDate &date);
    void EndLeft();

    // --- The check (kzDatePeriodCheck.cpp).
    // The period's own problem with both ends valid: derPeriodOrder or derPeriodSpan, or none.
    TkzDateEditErrors PeriodProblem(const QDate &startDate, const QDate &endDate) const;
    // Each end's own check, then the period's, with messages; EAbort at the first problem.
    void Check();

    // --- The pop-up (kzDatePeriodDropDown.cpp).
    void ToggleDropDown();
    void ClosePopup();
    void DropDown();
    void CreatePopup();
    void FeedPopup();
    void ChoosePeriod(const QDate &startDate, const QDate &endDate);
};

} // namespace kz
