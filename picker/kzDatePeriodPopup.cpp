#include "kzDatePeriodPopup_p.h"

#include "kzDateEditCalendar.h"
#include "kzDateEditMonthGrid_p.h"
#include "kzDateEditSpan_p.h"
#include "kzDateEditYearGrid_p.h"

#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzQDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace kz {

namespace {

constexpr int paneGap = 6;
constexpr int presetTop = TkzDateEditPopupFrame::ButtonTop + TkzDateEditPopupFrame::ButtonHeight + 4;
constexpr int clientHeight = presetTop + TkzDateEditPopupFrame::ButtonHeight + 4;
constexpr int presetWidth = 60;
constexpr int presetGap = 4;

struct PresetButton
{
    PeriodPreset preset;
    const char16_t *caption;
};

constexpr PresetButton dayPresets[] = {
    {PeriodPreset::Today, u"今日"},           {PeriodPreset::ThisWeek, u"今週"},
    {PeriodPreset::ThisMonth, u"今月"},       {PeriodPreset::LastMonth, u"先月"},
    {PeriodPreset::ThisFiscalYear, u"今年度"}, {PeriodPreset::LastFiscalYear, u"前年度"},
};
// Whole months: the presets of days that are not.
constexpr PresetButton monthPresets[] = {
    {PeriodPreset::ThisMonth, u"今月"},
    {PeriodPreset::LastMonth, u"先月"},
    {PeriodPreset::ThisFiscalYear, u"今年度"},
    {PeriodPreset::LastFiscalYear, u"前年度"},
};
// Whole years: a fiscal year from April is none.
constexpr PresetButton yearPresets[] = {
    {PeriodPreset::ThisYear, u"今年"},
    {PeriodPreset::LastYear, u"昨年"},
};

QDate firstOfMonth(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

TDateTime dateTimeOf(QDate day)
{
    return static_cast<TDateTime>(DayNumberOf(day));
}

// The days an arrow key moves the keyboard's day by; 0 for another key.
int arrowDays(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
        return -7;
    case Qt::Key_Down:
        return 7;
    default:
        return 0;
    }
}

} // namespace

TkzDatePeriodPopup::TkzDatePeriodPopup(QWidget *parent, Cells cells)
    : TkzDateEditPopupFrame(parent)
    , m_cells(cells)
{
    setObjectName(QStringLiteral("periodForm"));
    setWindowTitle(QStringLiteral("kzPeriodForm"));
    for (int i = 0; i < 2; ++i) {
        m_captions[i] = new QLabel(this);
        m_captions[i]->setObjectName(i == 0 ? QStringLiteral("firstCaption") : QStringLiteral("secondCaption"));
        m_captions[i]->setAlignment(Qt::AlignCenter);
    }
    if (cells == Cells::Days)
        CreateDayPanes();
    else
        CreateCellPanes();
    for (int i = 0; i < 2; ++i) {
        QWidget *pane = Pane(i);
        pane->setObjectName(i == 0 ? QStringLiteral("firstPane") : QStringLiteral("secondPane"));
        pane->setMouseTracking(true); // the hovered cell previews the period
        pane->installEventFilter(this);
        m_captions[i]->setBuddy(pane); // the caption names the pane for a screen reader
    }
    CreatePresets();
    // Tab goes from pane to pane, through the presets and the navigation left to right, and
    // back to the first pane.
    QList<QWidget *> chain = {Pane(0), Pane(1)};
    for (const auto &[preset, button] : std::as_const(m_presets))
        chain << button;
    for (QToolButton *button : {m_prevYear, m_prevMonth, m_today, m_nextMonth, m_nextYear}) {
        if (button)
            chain << button;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    SetScale(1);
    PaintSpan();
}

void TkzDatePeriodPopup::CreateDayPanes()
{
    for (int i = 0; i < 2; ++i) {
        auto *pane = new TkzDateEditCalendar(this);
        m_dayPanes[i] = pane;
        // The arrow keys move the keyboard's day, which previews the period like the mouse.
        connect(pane, &TkzDateEditCalendar::dateShown, this, [this, pane](TDateTime date) {
            if (!m_arranging && pane->hasFocus())
                Hover(ToQDate(date));
        });
    }
    const auto add = [this](const char *name, const char16_t *caption) {
        QToolButton *button = AddButton(name, QString::fromUtf16(caption));
        connect(button, &QToolButton::clicked, this, [this, button] { RunAbortable([&] { Navigate(button); }); });
        return button;
    };
    m_prevYear = add("prevYearButton", u"前年");
    m_prevMonth = add("prevMonthButton", u"前月");
    m_today = add("todayButton", u"今日");
    m_nextMonth = add("nextMonthButton", u"翌月");
    m_nextYear = add("nextYearButton", u"翌年");
}

// Two years of months or two pages of years, with 前年 and 翌年 (前 and 次) under them.
void TkzDatePeriodPopup::CreateCellPanes()
{
    const bool months = m_cells == Cells::Months;
    for (int i = 0; i < 2; ++i) {
        TkzDateEditCellGrid *pane = nullptr;
        if (months) {
            auto *monthGrid = new TkzDateEditMonthGrid(this);
            monthGrid->SetFiscalYearStartMonth(m_fiscalYear.startMonth());
            pane = monthGrid;
        } else {
            pane = new TkzDateEditYearGrid(this);
        }
        m_cellPanes[i] = pane;
        connect(pane, &TkzDateEditCellGrid::pageShown, this, [this, i] { AlignCellPanes(i); });
        connect(pane, &TkzDateEditCellGrid::chosen, this, [this, pane](const QDate &date) {
            Pick(date, std::min(pane->Page()[pane->Current()].last, m_maximum));
        });
        connect(pane, &TkzDateEditCellGrid::escaped, this, &TkzDatePeriodPopup::CloseUp);
    }
    const auto add = [this](const char *name, const char16_t *caption, int pages) {
        QToolButton *button = AddButton(name, QString::fromUtf16(caption));
        connect(button, &QToolButton::clicked, this, [this, pages] {
            RunAbortable([&] {
                const int moved = pages < 0 ? 0 : 1;
                m_cellPanes[moved]->Step(pages);
            });
        });
        return button;
    };
    m_prevYear = add("prevYearButton", months ? u"前年" : u"前", -1);
    m_nextYear = add("nextYearButton", months ? u"翌年" : u"次", 1);
}

void TkzDatePeriodPopup::CreatePresets()
{
    const auto add = [this](const auto &presets) {
        for (const PresetButton &row : presets) {
            const QByteArray name = "preset" + QByteArray::number(m_presets.size());
            QToolButton *button = AddButton(name.constData(), QString::fromUtf16(row.caption));
            connect(button, &QToolButton::clicked, this, [this, preset = row.preset] { ChoosePreset(preset); });
            m_presets.append({row.preset, button});
        }
    };
    if (m_cells == Cells::Days)
        add(dayPresets);
    else if (m_cells == Cells::Months)
        add(monthPresets);
    else
        add(yearPresets);
}

QWidget *TkzDatePeriodPopup::Pane(int index) const
{
    return m_dayPanes[index] ? static_cast<QWidget *>(m_dayPanes[index]) : m_cellPanes[index];
}

void TkzDatePeriodPopup::SetDateRange(QDate minimum, QDate maximum)
{
    DateRange range;
    range.setRange(minimum, maximum);
    if (range.minimum() == m_minimum && range.maximum() == m_maximum)
        return;
    m_minimum = range.minimum();
    m_maximum = range.maximum();
    for (int i = 0; i < 2; ++i) {
        if (m_dayPanes[i])
            m_dayPanes[i]->SetDateRange(dateTimeOf(m_minimum), dateTimeOf(m_maximum));
        else
            m_cellPanes[i]->SetDateRange(m_minimum, m_maximum);
    }
    EnableNavigation();
    EnablePresets();
}

void TkzDatePeriodPopup::SetMaximumSpan(int days)
{
    if (std::max(days, 0) == m_maximumSpan)
        return;
    m_maximumSpan = std::max(days, 0);
    PaintSpan();
    EnablePresets();
}

void TkzDatePeriodPopup::SetStartOfWeek(int weekday)
{
    if (weekday < 0 || weekday > 6 || weekday == m_startOfWeek)
        return;
    m_startOfWeek = weekday;
    for (TkzDateEditCalendar *pane : m_dayPanes) {
        if (pane)
            pane->SetStartOfWeek(weekday);
    }
    EnablePresets();
}

void TkzDatePeriodPopup::SetEraStyle(bool gengo, bool gannen)
{
    for (int i = 0; i < 2; ++i) {
        if (m_dayPanes[i])
            m_dayPanes[i]->SetEraStyle(gengo, gannen);
        else
            m_cellPanes[i]->SetEraStyle(gengo, gannen);
    }
    ShowCaptions();
}

void TkzDatePeriodPopup::SetBusinessCalendar(const std::optional<BusinessCalendar> &calendar)
{
    for (TkzDateEditCalendar *pane : m_dayPanes) {
        if (pane)
            pane->SetBusinessCalendar(calendar);
    }
}

void TkzDatePeriodPopup::SetClosedDayColor(const QColor &color)
{
    for (TkzDateEditCalendar *pane : m_dayPanes) {
        if (pane)
            pane->SetClosedDayColor(color);
    }
}

// Month panes show fiscal years from their start month, the second pane the year after the
// first.
void TkzDatePeriodPopup::SetFiscalYearStartMonth(int month)
{
    if (FiscalYear(month) == m_fiscalYear)
        return;
    m_fiscalYear = FiscalYear(month);
    EnablePresets();
    if (!qobject_cast<TkzDateEditMonthGrid *>(m_cellPanes[0]))
        return;
    const TkzDateEditCellGrid &first = *m_cellPanes[0];
    const QDate shown = first.Page().isEmpty() ? QDate() : first.Page()[first.Current()].first;
    for (TkzDateEditCellGrid *pane : m_cellPanes) {
        const QSignalBlocker quiet(pane);
        static_cast<TkzDateEditMonthGrid *>(pane)->SetFiscalYearStartMonth(m_fiscalYear.startMonth());
    }
    if (shown.isValid())
        ShowPanes(shown);
}

// Beside a control in 10 pt, the captions and the grids in 10 pt, the buttons in 9: two panes
// as wide as a picker's pop-up, the navigation under them and the presets under that.
void TkzDatePeriodPopup::SetScale(qreal scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    const auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
    const int pane = scaled(PaneWidth), gap = scaled(paneGap), w = 2 * pane + gap;
    setFixedSize(w + 2 * Border, scaled(clientHeight) + 2 * Border);
    for (int i = 0; i < 2; ++i) {
        const int left = i * (pane + gap);
        m_captions[i]->setGeometry(ClientRect(left, 0, pane, scaled(CaptionHeight)));
        m_captions[i]->setFont(PopupFont(10 * scale));
        Pane(i)->setGeometry(ClientRect(left, scaled(CaptionHeight), pane, scaled(GridHeight)));
        Pane(i)->setFont(PopupFont(10 * scale));
    }
    PlaceNavigation(scale, w, m_prevYear, m_prevMonth, m_today, m_nextMonth, m_nextYear);
    const int width = scaled(presetWidth), step = width + scaled(presetGap);
    int left = (w - int(m_presets.size()) * step + scaled(presetGap)) / 2;
    for (const auto &[preset, button] : std::as_const(m_presets)) {
        button->setGeometry(ClientRect(left, scaled(presetTop), width, scaled(ButtonHeight)));
        button->setFont(PopupFont(9 * scale));
        left += step;
    }
}

void TkzDatePeriodPopup::Open(const QRect &control, QDate start, QDate end)
{
    m_given = {start, start.isValid() ? end : QDate()};
    m_start = m_hovered = m_pressed = QDate();
    const QDate today = QDate::currentDate();
    ShowPanes(std::clamp(start.isValid() ? start : today, m_minimum, m_maximum));
    EnablePresets();
    PaintSpan();
    ShowFor(control);
    Pane(0)->setFocus();
}

// The first day pane shows the day's month, but never the month of the range's end while the
// month before it is in the range, so that the second pane shows that end.
void TkzDatePeriodPopup::ShowPanes(QDate day)
{
    m_arranging = true;
    if (m_dayPanes[0]) {
        const QDate lowest = firstOfMonth(m_minimum);
        const QDate highest = std::max(lowest, firstOfMonth(m_maximum).addMonths(-1));
        m_month = std::clamp(firstOfMonth(day), lowest, highest);
        // The day itself where the month holds it, else the month's first day in the range.
        const auto dayIn = [&](QDate month) {
            if (firstOfMonth(day) == month)
                return day;
            const QDate inRange = std::clamp(month, m_minimum, m_maximum);
            return firstOfMonth(inRange) == month ? inRange : month;
        };
        const QSignalBlocker quiet0(m_dayPanes[0]), quiet1(m_dayPanes[1]);
        m_dayPanes[0]->SetCalendarDate(dateTimeOf(dayIn(m_month)));
        if (m_month.addMonths(1) <= LastWindowDate)
            m_dayPanes[1]->SetCalendarDate(dateTimeOf(dayIn(m_month.addMonths(1))));
    } else {
        m_cellPanes[0]->SetValue(day);
    }
    m_arranging = false;
    if (m_cellPanes[0])
        AlignCellPanes(0);
    ShowCaptions();
    EnableNavigation();
}

void TkzDatePeriodPopup::Navigate(const QToolButton *button)
{
    if (button == m_today)
        ShowPanes(std::clamp(QDate::currentDate(), m_minimum, m_maximum));
    else
        StepMonths(button == m_prevYear ? -12 : button == m_prevMonth ? -1 : button == m_nextMonth ? 1 : 12);
}

// The first pane keeps its day where the month has it.
void TkzDatePeriodPopup::StepMonths(int months)
{
    const QDate month = m_month.addMonths(months);
    ShowPanes(QDate(month.year(), month.month(), std::min(m_dayPanes[0]->Day(), month.daysInMonth())));
}

// A month or year pane moved to another page (by a step, or the keyboard over its edge): the
// other follows as its neighbour.
void TkzDatePeriodPopup::AlignCellPanes(int moved)
{
    if (m_arranging)
        return;
    TkzDateEditCellGrid *pane = m_cellPanes[moved];
    TkzDateEditCellGrid *other = m_cellPanes[1 - moved];
    const QDate start = pane->Page().first().first;
    if (start != m_cellPageStarts[moved]) {
        m_arranging = true;
        if (moved == 0)
            other->ShowPageAfter(pane->Page().last().last);
        else
            other->ShowPageBefore(start);
        m_arranging = false;
        m_cellPageStarts[moved] = start;
        m_cellPageStarts[1 - moved] = other->Page().isEmpty() ? QDate() : other->Page().first().first;
    }
    if (pane->hasFocus())
        Hover(std::min(pane->Page()[pane->Current()].last, m_maximum)); // the keyboard moved
    ShowCaptions();
    EnableNavigation();
}

void TkzDatePeriodPopup::ShowCaptions()
{
    for (int i = 0; i < 2; ++i) {
        if (m_dayPanes[i])
            m_captions[i]->setText(FormatDateTime(QStringLiteral("YYYY 年 M月"), m_dayPanes[i]->CalendarDate()));
        else
            m_captions[i]->setText(m_cellPanes[i]->PageCaption());
    }
}

// A step leads to a month the first pane may show, and 今日 to today while it is in the
// range; the month or year panes step while a page beyond them holds a day of the range.
void TkzDatePeriodPopup::EnableNavigation()
{
    if (m_cellPanes[0]) {
        m_prevYear->setEnabled(m_cellPanes[0]->CanStep(-1));
        m_nextYear->setEnabled(m_cellPanes[1]->CanStep(1));
        return;
    }
    if (!m_month.isValid())
        return;
    const QDate lowest = firstOfMonth(m_minimum);
    const QDate highest = std::max(lowest, firstOfMonth(m_maximum).addMonths(-1));
    const auto canStep = [&](int months) {
        const QDate month = m_month.addMonths(months);
        return month >= lowest && month <= highest;
    };
    m_prevYear->setEnabled(canStep(-12));
    m_prevMonth->setEnabled(canStep(-1));
    m_nextMonth->setEnabled(canStep(1));
    m_nextYear->setEnabled(canStep(12));
    const QDate today = QDate::currentDate();
    m_today->setEnabled(today >= m_minimum && today <= m_maximum);
}

DatePeriod TkzDatePeriodPopup::PresetPeriodOf(PeriodPreset preset) const
{
    return PresetPeriod(preset, QDate::currentDate(), m_startOfWeek, m_fiscalYear);
}

// A period within the range and no longer than the longest.
bool TkzDatePeriodPopup::Accepts(const DatePeriod &period) const
{
    return period.start >= m_minimum && period.end <= m_maximum
           && (m_maximumSpan == 0 || period.start.daysTo(period.end) < m_maximumSpan);
}

// Only once what they depend on changed: today, the range, the longest period, the first
// weekday or the fiscal year.
void TkzDatePeriodPopup::EnablePresets()
{
    const PresetsShown shown{QDate::currentDate(), m_minimum, m_maximum, m_maximumSpan, m_startOfWeek,
                             m_fiscalYear.startMonth()};
    if (shown == m_presetsShown)
        return;
    m_presetsShown = shown;
    for (const auto &[preset, button] : std::as_const(m_presets)) {
        const DatePeriod period = PresetPeriodOf(preset);
        button->setEnabled(Accepts(period));
        button->setToolTip(period.start.toString(QStringLiteral("yyyy/MM/dd")) + u'〜'
                           + period.end.toString(QStringLiteral("yyyy/MM/dd")));
    }
}

void TkzDatePeriodPopup::Pick(QDate first, QDate last)
{
    if (!m_start.isValid() || first < m_start) {
        m_start = first;
        m_hovered = QDate(); // the start alone, until the mouse or the keyboard moves on
        PaintSpan();
        return;
    }
    const QDate start = m_start;
    m_start = QDate();
    hide();
    emit periodChosen(start, last);
}

void TkzDatePeriodPopup::ChoosePreset(PeriodPreset preset)
{
    const DatePeriod period = PresetPeriodOf(preset);
    if (!Accepts(period)) // today may have changed since the pop-up opened
        return;
    m_start = QDate();
    hide();
    emit periodChosen(period.start, period.end);
}

void TkzDatePeriodPopup::Hover(QDate last)
{
    if (last == m_hovered)
        return;
    m_hovered = last;
    if (m_start.isValid())
        PaintSpan();
}

// The period the pop-up opened on, until a start is chosen; then from that start to the
// hovered cell, the cells beyond the longest period refused.
void TkzDatePeriodPopup::PaintSpan()
{
    GridSpan span{m_given.start, m_given.end, {}};
    if (m_start.isValid()) {
        span.start = m_start;
        span.end = m_hovered >= m_start ? m_hovered : QDate();
        if (m_maximumSpan > 0)
            span.lastChoosable = m_start.addDays(m_maximumSpan - 1);
    }
    for (int i = 0; i < 2; ++i) {
        if (m_dayPanes[i])
            m_dayPanes[i]->SetSpan(span);
        else
            m_cellPanes[i]->SetSpan(span);
    }
}

void TkzDatePeriodPopup::CloseUp()
{
    m_start = QDate();
    hide();
    emit closedUp();
}

void TkzDatePeriodPopup::EscapePressed(QKeyEvent *)
{
    CloseUp();
}

void TkzDatePeriodPopup::LoseActivation()
{
    CloseUp();
}

QDate TkzDatePeriodPopup::DayAt(const TkzDateEditCalendar *pane, const QPoint &point) const
{
    int col = 0, row = 0;
    if (!pane->MouseToCell(point, col, row) || !pane->CanSelectDay(col, row))
        return {};
    return QDate(pane->Year(), pane->Month(), pane->CellDay(col, row));
}

QDate TkzDatePeriodPopup::CellLastAt(const TkzDateEditCellGrid *pane, const QPoint &point) const
{
    const int index = pane->CellAt(point);
    return pane->IsCellEnabled(index) ? std::min(pane->Page()[index].last, m_maximum) : QDate();
}

// In a day pane a click (its press and its release on the same day) or Enter picks the day
// for the period; the grid keeps its own date, and the arrow keys move it. Esc closes.
bool TkzDatePeriodPopup::DayPaneEvent(TkzDateEditCalendar *pane, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = DayAt(pane, mouse->position().toPoint());
            if (m_pressed.isValid()) {
                const QSignalBlocker quiet(pane);
                pane->SetCalendarDate(dateTimeOf(m_pressed));
            }
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QDate pressed = std::exchange(m_pressed, QDate());
        if (mouse->button() == Qt::LeftButton && pressed.isValid()
            && DayAt(pane, mouse->position().toPoint()) == pressed)
            RunAbortable([&] { Pick(pressed, pressed); });
        return true;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (pane->CanSelectDay(pane->Col(), pane->Row()))
                RunAbortable([&] { Pick(ToQDate(pane->CalendarDate()), ToQDate(pane->CalendarDate())); });
            return true;
        }
        if (key == Qt::Key_Escape) {
            CloseUp();
            return true;
        }
        const int days = arrowDays(key);
        const QDate current = ToQDate(pane->CalendarDate());
        if (days == 0 || firstOfMonth(current.addDays(days)) == firstOfMonth(current))
            return false; // the grid moves within its month
        RunAbortable([&] { MoveKeyboardTo(current.addDays(days)); });
        return true;
    }
    default:
        return false;
    }
}

// An arrow past the first or last day of a pane's month goes on in the other pane, or past
// the panes moves them a month; never outside the range or beyond the longest period.
void TkzDatePeriodPopup::MoveKeyboardTo(QDate day)
{
    const bool refused = m_start.isValid() && m_maximumSpan > 0 && day > m_start.addDays(m_maximumSpan - 1);
    if (day < m_minimum || day > m_maximum || refused)
        return;
    if (firstOfMonth(day) < m_month)
        ShowPanes(day);
    else if (firstOfMonth(day) > m_month.addMonths(1))
        ShowPanes(day.addMonths(-1));
    TkzDateEditCalendar *pane = m_dayPanes[firstOfMonth(day) == m_month ? 0 : 1];
    {
        const QSignalBlocker quiet(pane);
        pane->SetCalendarDate(dateTimeOf(day));
    }
    pane->setFocus();
    Hover(day);
}

bool TkzDatePeriodPopup::eventFilter(QObject *watched, QEvent *event)
{
    const int index = watched == Pane(0) ? 0 : watched == Pane(1) ? 1 : -1;
    if (index < 0)
        return TkzDateEditPopupFrame::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const QPoint point = static_cast<QMouseEvent *>(event)->position().toPoint();
        Hover(m_dayPanes[index] ? DayAt(m_dayPanes[index], point) : CellLastAt(m_cellPanes[index], point));
    } else if (event->type() == QEvent::Leave) {
        Hover(QDate());
    }
    return m_dayPanes[index] && DayPaneEvent(m_dayPanes[index], event);
}

} // namespace kz
