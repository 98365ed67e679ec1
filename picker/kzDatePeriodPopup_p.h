#pragma once

#include "kzDateEditPopup_p.h"
#include "kzDateEditPopupFrame_p.h"

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzFiscalYear.h>
#include <kzDateEdit/calendar/kzPeriodPresets.h>
#include <kzDateEdit/picker/kzpicker_export.h>

#include <QDate>
#include <QList>

#include <optional>

class QLabel;
class QToolButton;

namespace kz {

// A period picker's pop-up, a window of its own with a one-pixel frame: two panes side by
// side (the start's month and the next, or two years of months, or two pages of years), the
// navigation 前年 前月 今日 翌月 翌年 moving both, and a row of presets under them (今日, 今週,
// 今月, 先月, 今年度, 前年度). The first click or Enter chooses the start and the second the
// end (a second one before the start makes it the new start); the span is painted as a band,
// the hovered day previewing it. A view: the owner gives it the period and the settings, and
// it tells of the period chosen. It hides itself when a period is chosen, on Esc and when it
// loses the activation. Not installed; exported for the tests.
//
// In day panes the arrows go on past a month's first or last day into the other pane, and
// past the panes move both a month; Tab goes from pane to pane, the presets and the buttons.
//
// Its children for a test or a screen reader: the panes "firstPane" and "secondPane" (day
// grids, or month or year grids) under "firstCaption" and "secondCaption", the navigation
// "prevYearButton" ... "nextYearButton" as in a picker's pop-up, and the presets "preset0"
// ... in the order shown. Month panes offer 今月, 先月, 今年度 and 前年度 (whole months); year
// panes 今年 and 昨年 (whole years). A preset whose period the range or the longest period
// refuses is disabled; each tells its period as its tool tip.
class KZPICKER_EXPORT TkzDatePeriodPopup : public TkzDateEditPopupFrame
{
    Q_OBJECT

public:
    using Cells = TkzDateEditPopup::Cells;

    // A tool window of parent, which it stays with when parent's window moves.
    explicit TkzDatePeriodPopup(QWidget *parent, Cells cells = Cells::Days);

    Cells Shows() const { return m_cells; }

    // The days that can be chosen, and that the navigation leads to.
    void SetDateRange(QDate minimum, QDate maximum);
    // The longest period in days, counting both ends; 0 for none. Once a start is chosen the
    // days beyond it are disabled.
    void SetMaximumSpan(int days);
    // The weekday of the grids' first column, 0 = Sunday ... 6 = Saturday; also the first day
    // of 今週.
    void SetStartOfWeek(int weekday);
    // Years written by era with gengo, 元年 with gannen.
    void SetEraStyle(bool gengo, bool gannen);
    // The company's closed days, in their colour; national holidays come with the grids.
    void SetBusinessCalendar(const std::optional<BusinessCalendar> &calendar);
    void SetClosedDayColor(const QColor &color);
    // The first month of the fiscal years of 今年度 and 前年度 and of the month panes.
    void SetFiscalYearStartMonth(int month);
    // Sizes and fonts in proportion: 1 beside a control in 10 pt.
    void SetScale(qreal scale);

    // Shows the pop-up for a control at a rectangle of the screen, on a period (an invalid end
    // is open; with no start, today's month), with the keyboard in the first pane.
    void Open(const QRect &control, QDate start, QDate end);

Q_SIGNALS:
    // A period was chosen, by two clicks, Enter twice or a preset; the pop-up has closed.
    void periodChosen(const QDate &start, const QDate &end);
    // The pop-up closed without a choice: Esc, or the activation lost.
    void closedUp();

protected:
    void EscapePressed(QKeyEvent *event) override;
    void LoseActivation() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateDayPanes();
    void CreateCellPanes();
    void CreatePresets();
    QWidget *Pane(int index) const;
    // Shows the panes from the one that holds a day, the keyboard on it.
    void ShowPanes(QDate day);
    void Navigate(const QToolButton *button);
    void StepMonths(int months);
    void AlignCellPanes(int moved);
    void ShowCaptions();
    void EnableNavigation();
    void EnablePresets();
    // A click or Enter on a cell from first to last: the start, or the end that closes.
    void Pick(QDate first, QDate last);
    void ChoosePreset(PeriodPreset preset);
    void Hover(QDate last);
    void PaintSpan();
    void CloseUp();
    bool DayPaneEvent(TkzDateEditCalendar *pane, QEvent *event);
    void MoveKeyboardTo(QDate day);
    // The last day of the cell of a month or year pane under a point, in the range; none
    // outside the cells that can be chosen.
    QDate CellLastAt(const TkzDateEditCellGrid *pane, const QPoint &point) const;
    QDate DayAt(const TkzDateEditCalendar *pane, const QPoint &point) const;
    DatePeriod PresetPeriodOf(PeriodPreset preset) const;
    bool Accepts(const DatePeriod &period) const;

    const Cells m_cells;
    QLabel *m_captions[2] = {};
    TkzDateEditCalendar *m_dayPanes[2] = {};
    TkzDateEditCellGrid *m_cellPanes[2] = {};
    QToolButton *m_prevYear = nullptr;
    QToolButton *m_prevMonth = nullptr;
    QToolButton *m_today = nullptr;
    QToolButton *m_nextMonth = nullptr;
    QToolButton *m_nextYear = nullptr;
    QList<QPair<PeriodPreset, QToolButton *>> m_presets;
    QDate m_minimum = FirstWindowDate;
    QDate m_maximum = LastWindowDate;
    int m_maximumSpan = 0;
    int m_startOfWeek = 0;
    FiscalYear m_fiscalYear;
    qreal m_scale = 0; // none before the first arrangement
    QDate m_month;          // the first day of the first day pane's month
    DatePeriod m_given;     // the period the pop-up opened on
    QDate m_start;          // the start chosen, while the end is to come
    QDate m_hovered;        // the last day of the cell the mouse or the keyboard is on
    QDate m_pressed;        // the day a press in a day pane waits to release on
    QDate m_cellPageStarts[2]; // the pages the month or year panes show
    bool m_arranging = false; // the pop-up itself moves the panes
    // What the presets' periods and their enabled states were last worked out from.
    struct PresetsShown
    {
        QDate today, minimum, maximum;
        int maximumSpan = 0, startOfWeek = 0, fiscalYearStartMonth = 0;
        bool operator==(const PresetsShown &) const = default;
    };
    std::optional<PresetsShown> m_presetsShown;
};

} // namespace kz
