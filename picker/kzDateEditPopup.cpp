#include "kzDateEditPopup_p.h"

#include "kzDateEditCalendar.h"
#include "kzDateEditMonthGrid_p.h"
#include "kzDateEditYearGrid_p.h"
#include "kzDateEditYearList_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzQDateTime.h>
#include <kzDateEdit/dateedit/kzDateEditTypes.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolButton>

namespace kz {

namespace {

constexpr int popupClientHeight = 230;

} // namespace

TkzDateEditPopup::TkzDateEditPopup(QWidget *parent, Cells cells)
    : TkzDateEditPopupFrame(parent)
    , m_cells(cells)
    , m_caption(new QLabel(this))
{
    setObjectName(QStringLiteral("calendarForm"));
    setWindowTitle(QStringLiteral("kzCalendarForm"));

    m_caption->setObjectName(QStringLiteral("monthCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    if (cells == Cells::Days)
        CreateDayGrid();
    else
        CreateCellGrid();
    SetScale(1);
}

void TkzDateEditPopup::CreateDayGrid()
{
    m_grid = new TkzDateEditCalendar(this);
    m_grid->setObjectName(QStringLiteral("calendarGrid"));
    m_caption->setBuddy(m_grid); // the caption names the grid for a screen reader
    // Direct connections: an EAbort of the edit ends what the grid was doing, at the grid's
    // own guard, as it ends any handler's work.
    connect(m_grid, &TkzDateEditCalendar::dateShown, this, &TkzDateEditPopup::ShowGridDate);
    connect(m_grid, &TkzDateEditCalendar::yearsLeft, this, &TkzDateEditPopup::StopNavigation);
    connect(m_grid, &TkzDateEditCalendar::closeRequested, this, &QWidget::hide);
    connect(m_grid, &TkzDateEditCalendar::dayChosen, this,
            [this] { emit dayChosen(ToQDate(m_grid->CalendarDate())); });
    connect(m_grid, &TkzDateEditCalendar::closedUp, this, &TkzDateEditPopup::closedUp);
    connect(m_grid, &TkzDateEditCalendar::closedByKey, this, &TkzDateEditPopup::closedByKey);

    m_prevYear = AddNavButton("prevYearButton", QStringLiteral("前年"));
    m_prevMonth = AddNavButton("prevMonthButton", QStringLiteral("前月"));
    m_nextYear = AddNavButton("nextYearButton", QStringLiteral("翌年"));
    m_nextMonth = AddNavButton("nextMonthButton", QStringLiteral("翌月"));
    m_today = AddNavButton("todayButton", QStringLiteral("今日"));
    // The caption's list of years, a child of the pop-up that it serves by itself.
    m_yearList = new TkzDateEditYearList(m_grid, m_caption);
    connect(m_yearList, &TkzDateEditYearList::aboutToOpen, this, &TkzDateEditPopup::aboutToShowYears);
    // Tab goes from the grid through the buttons left to right and the month caption (which
    // opens the year list), and back to the grid.
    QWidget *const chain[] = {m_grid, m_prevYear, m_prevMonth, m_today, m_nextMonth, m_nextYear, m_caption};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// A grid of months with 前年, 今月 and 翌年 under it, or of years with 前 and 次.
void TkzDateEditPopup::CreateCellGrid()
{
    const bool months = m_cells == Cells::Months;
    if (months)
        m_cellGrid = new TkzDateEditMonthGrid(this);
    else
        m_cellGrid = new TkzDateEditYearGrid(this);
    m_caption->setBuddy(m_cellGrid);
    connect(m_cellGrid, &TkzDateEditCellGrid::pageShown, this, &TkzDateEditPopup::ShowCellPage);
    connect(m_cellGrid, &TkzDateEditCellGrid::chosen, this, &TkzDateEditPopup::ChooseCell);
    connect(m_cellGrid, &TkzDateEditCellGrid::escaped, this, [this] {
        hide();
        const QPointer<TkzDateEditPopup> alive(this);
        emit closedUp();
        if (alive)
            emit closedByKey();
    });
    m_prevYear = AddNavButton("prevYearButton", months ? QStringLiteral("前年") : QStringLiteral("前"));
    m_nextYear = AddNavButton("nextYearButton", months ? QStringLiteral("翌年") : QStringLiteral("次"));
    if (months)
        m_today = AddNavButton("todayButton", QStringLiteral("今月"));
    QWidget::setTabOrder(m_cellGrid, m_prevYear);
    QWidget::setTabOrder(m_prevYear, m_today ? m_today : m_nextYear);
    if (m_today)
        QWidget::setTabOrder(m_today, m_nextYear);
    LimitCellRange();
}

// The cell is told as the date shown, which the owner writes, then as the one chosen; a slot
// that deletes the pop-up ends it.
void TkzDateEditPopup::ChooseCell(const QDate &date, bool byKey)
{
    hide();
    const QPointer<TkzDateEditPopup> alive(this);
    emit dateShown(date);
    if (alive)
        emit dayChosen(date);
    if (alive && byKey)
        emit closedByKey();
}

// 今月 of the month grid tells this month's first day (the range's first day in the month it
// begins in) as the date shown, and shows it; the pop-up stays open.
void TkzDateEditPopup::ShowThisMonth()
{
    const QDate today = QDate::currentDate();
    const QDate month = std::max(QDate(today.year(), today.month(), 1), m_minimum);
    const QPointer<TkzDateEditPopup> alive(this);
    emit dateShown(month);
    if (!alive)
        return;
    m_cellGrid->SetValue(month);
    ShowCellPage();
}

void TkzDateEditPopup::ShowCellPage()
{
    m_caption->setText(m_cellGrid->PageCaption());
    EnableNavigation();
}

// With Gengo the cells end in 2087, the last year the date edit then takes.
void TkzDateEditPopup::LimitCellRange()
{
    if (!m_cellGrid)
        return;
    const QDate last(FirstYearWithoutGengo - 1, 12, 31);
    m_cellGrid->SetDateRange(m_minimum, m_gengo ? std::min(m_maximum, last) : m_maximum);
}

QWidget *TkzDateEditPopup::ShownGrid() const
{
    return m_grid ? static_cast<QWidget *>(m_grid) : m_cellGrid;
}

QToolButton *TkzDateEditPopup::AddNavButton(const char *name, const QString &caption)
{
    QToolButton *button = AddButton(name, caption);
    connect(button, &QToolButton::clicked, this, [this, button] { RunAbortable([&] { NavButtonClick(button); }); });
    return button;
}

void TkzDateEditPopup::SetDateRange(QDate minimum, QDate maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    if (m_grid)
        m_grid->SetDateRange(DayNumberOf(minimum), DayNumberOf(maximum));
    LimitCellRange();
    EnableNavigation();
}

// An open grid lays out its columns and their colours again at once.
void TkzDateEditPopup::SetStartOfWeek(int weekday)
{
    if (m_grid)
        m_grid->SetStartOfWeek(weekday);
}

void TkzDateEditPopup::SetEraStyle(bool gengo, bool gannen)
{
    const bool changed = gengo != m_gengo || gannen != m_gannen;
    m_gengo = gengo;
    m_gannen = gannen;
    if (m_grid) {
        m_grid->SetEraStyle(gengo, gannen);
        m_yearList->SetEraStyle(gengo, gannen);
    } else if (changed) {
        m_cellGrid->SetEraStyle(gengo, gannen);
        LimitCellRange();
    }
}

void TkzDateEditPopup::SetFiscalYearStartMonth(int month)
{
    if (auto *months = qobject_cast<TkzDateEditMonthGrid *>(m_cellGrid))
        months->SetFiscalYearStartMonth(month);
}

void TkzDateEditPopup::SetBusinessCalendar(const std::optional<BusinessCalendar> &calendar)
{
    if (m_grid)
        m_grid->SetBusinessCalendar(calendar);
}

void TkzDateEditPopup::SetClosedDayColor(const QColor &color)
{
    if (m_grid)
        m_grid->SetClosedDayColor(color);
}

void TkzDateEditPopup::SetAllowClosedDays(bool allow)
{
    if (m_grid)
        m_grid->SetAllowClosedDays(allow);
}

void TkzDateEditPopup::SetDateTextFormats(const QMap<QDate, QTextCharFormat> &formats)
{
    if (m_grid)
        m_grid->SetDateTextFormats(formats);
}

void TkzDateEditPopup::SetMonthFormat(const QString &format)
{
    m_monthFormat = format;
}

// Beside a picker in 10 pt, the caption and the grid in 10 pt, the buttons in 9, on a client
// area of 197 x 230.
void TkzDateEditPopup::SetScale(qreal scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    const auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
    const int w = scaled(PaneWidth);
    setFixedSize(w + 2 * Border, scaled(popupClientHeight) + 2 * Border);

    m_caption->setGeometry(ClientRect(0, 0, w, scaled(CaptionHeight)));
    m_caption->setFont(PopupFont(10 * scale));
    // The grid spans the client area, so the frame stays whole beside it.
    QWidget *grid = ShownGrid();
    grid->setGeometry(ClientRect(0, scaled(CaptionHeight), w, scaled(GridHeight)));
    grid->setFont(PopupFont(10 * scale));
    PlaceNavigation(scale, w, m_prevYear, m_prevMonth, m_today, m_nextMonth, m_nextYear);
}

void TkzDateEditPopup::Open(const QRect &control, TDateTime value)
{
    ShowFor(control);
    ShownGrid()->setFocus();
    ShowDate(value);
}

void TkzDateEditPopup::ShowDate(TDateTime value)
{
    const QSignalBlocker quiet(this); // the value is the owner's already
    if (m_grid) {
        m_grid->SetCalendarDate(value);
    } else {
        m_cellGrid->SetValue(DateInWindow(value).value_or(QDate()));
        ShowCellPage();
    }
}

void TkzDateEditPopup::NavButtonClick(const QToolButton *button)
{
    if (m_cellGrid && button == m_today)
        ShowThisMonth();
    else if (m_cellGrid)
        m_cellGrid->Step(button == m_prevYear ? -1 : 1);
    else if (button == m_prevYear)
        m_grid->PrevYear();
    else if (button == m_prevMonth)
        m_grid->PrevMonth();
    else if (button == m_today)
        emit todayClicked();
    else if (button == m_nextMonth)
        m_grid->NextMonth();
    else if (button == m_nextYear)
        m_grid->NextYear();
}

// The date is told first; the caption and the navigation buttons follow it. A slot that
// refuses the date (EAbort) or deletes the pop-up leaves them as they are.
void TkzDateEditPopup::ShowGridDate(TDateTime date)
{
    const QPointer<TkzDateEditPopup> alive(this);
    emit dateShown(ToQDate(date));
    if (!alive)
        return;
    EnableNavigation();
    m_caption->setText(FormatDateTime(m_monthFormat, date));
}

// A step leads to a month with a day in the range (with Gengo, not past era year 99), and
// 今日 to today while it is in the range.
void TkzDateEditPopup::EnableNavigation()
{
    if (m_cellGrid) {
        const QDate today = QDate::currentDate();
        m_prevYear->setEnabled(m_cellGrid->CanStep(-1));
        m_nextYear->setEnabled(m_cellGrid->CanStep(1));
        if (m_today)
            m_today->setEnabled(today >= m_minimum && today <= m_maximum);
        return;
    }
    const TkzDateEditCalendar &grid = *m_grid;
    const int year = grid.Year(), month = grid.Month();
    m_prevYear->setEnabled(grid.MonthInRange(year - 1, month));
    m_prevMonth->setEnabled(month == 1 ? grid.MonthInRange(year - 1, 12) : grid.MonthInRange(year, month - 1));
    const bool lastYear = m_gengo && EraDateOf(grid.CalendarDate()).Year == 99;
    m_nextYear->setEnabled(!lastYear && grid.MonthInRange(year + 1, month));
    m_nextMonth->setEnabled(month == 12 ? !lastYear && grid.MonthInRange(year + 1, 1)
                                        : grid.MonthInRange(year, month + 1));
    const TDateTime today = static_cast<TDateTime>(Trunc(Now()));
    m_today->setEnabled(today >= grid.MinDate() && today <= grid.MaxDate());
}

// The grid went outside the years it writes: no button leads further.
void TkzDateEditPopup::StopNavigation()
{
    for (QToolButton *button : {m_prevYear, m_prevMonth, m_nextMonth, m_nextYear})
        button->setEnabled(false);
}

// Esc on a button closes the pop-up as it does in the grid.
void TkzDateEditPopup::EscapePressed(QKeyEvent *event)
{
    QCoreApplication::sendEvent(ShownGrid(), event);
}

} // namespace kz
