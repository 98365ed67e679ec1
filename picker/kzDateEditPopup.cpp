#include "kzDateEditPopup_p.h"

#include "kzDateEditCalendar.h"
#include "kzDateEditMonthGrid_p.h"
#include "kzDateEditPopupAnchor_p.h"
#include "kzDateEditPopupPlace_p.h"
#include "kzDateEditYearGrid_p.h"
#include "kzDateEditYearList_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzQDateTime.h>
#include <kzDateEdit/dateedit/kzDateEditTypes.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolButton>

namespace kz {

namespace {

constexpr int popupClientWidth = 197; // W
constexpr int popupClientHeight = 230;
constexpr int popupBorder = 1; // the pop-up's one-pixel frame
constexpr int monthCaptionHeight = 27;
constexpr int gridHeight = 160;
constexpr int buttonTop = 193; // caption + grid + 6
constexpr int buttonHeight = 22;

QFont popupFont(qreal points)
{
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(points);
    return font;
}

// The pop-up's window colour is its base, the grid's background, which its buttons are drawn
// on; each palette of the application brings its own.
void takeBaseAsWindow(QWidget *popup)
{
    QPalette colours = popup->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    popup->setPalette(colours); // an unchanged palette changes nothing
}

} // namespace

// Without caption or sizing frame. As a tool window it is transient for its parent's window,
// which keeps it above that window and out of the task bar.
TkzDateEditPopup::TkzDateEditPopup(QWidget *parent, Cells cells)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_cells(cells)
    , m_caption(new QLabel(this))
{
    setObjectName(QStringLiteral("calendarForm"));
    setWindowTitle(QStringLiteral("kzCalendarForm"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(popupBorder);
    setFont(popupFont(QApplication::font().pointSizeF()));

    m_caption->setObjectName(QStringLiteral("monthCaption"));
    m_caption->setAlignment(Qt::AlignCenter);
    if (cells == Cells::Days)
        CreateDayGrid();
    else
        CreateCellGrid();
    SetScale(1);
    new TkzDateEditPopupAnchor(parent, this);
    takeBaseAsWindow(this);
    setAutoFillBackground(true);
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

    m_prevYear = AddButton("prevYearButton", QStringLiteral("前年"));
    m_prevMonth = AddButton("prevMonthButton", QStringLiteral("前月"));
    m_nextYear = AddButton("nextYearButton", QStringLiteral("翌年"));
    m_nextMonth = AddButton("nextMonthButton", QStringLiteral("翌月"));
    m_today = AddButton("todayButton", QStringLiteral("今日"));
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
    m_prevYear = AddButton("prevYearButton", months ? QStringLiteral("前年") : QStringLiteral("前"));
    m_nextYear = AddButton("nextYearButton", months ? QStringLiteral("翌年") : QStringLiteral("次"));
    if (months)
        m_today = AddButton("todayButton", QStringLiteral("今月"));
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

QToolButton *TkzDateEditPopup::AddButton(const char *name, const QString &caption)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setFocusPolicy(Qt::TabFocus); // Tab reaches it; a click leaves the focus in the grid
    button->installEventFilter(this);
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
// area of W x 230.
void TkzDateEditPopup::SetScale(qreal scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    const auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
    const int w = scaled(popupClientWidth);
    setFixedSize(w + 2 * popupBorder, scaled(popupClientHeight) + 2 * popupBorder);
    const auto client = [](int x, int y, int w, int h) { return QRect(x + popupBorder, y + popupBorder, w, h); };

    m_caption->setGeometry(client(0, 0, w, scaled(monthCaptionHeight)));
    m_caption->setFont(popupFont(10 * scale));
    // The grid spans the client area, so the frame stays whole beside it.
    QWidget *grid = ShownGrid();
    grid->setGeometry(client(0, scaled(monthCaptionHeight), w, scaled(gridHeight)));
    grid->setFont(popupFont(10 * scale));

    const int margin = scaled(3), gap = scaled(2), narrow = scaled(35), wide = scaled(45);
    const auto place = [&](QToolButton *button, int width, int left) {
        if (!button)
            return;
        button->setGeometry(client(left, scaled(buttonTop), width, scaled(buttonHeight)));
        button->setFont(popupFont(9 * scale));
    };
    place(m_prevYear, narrow, margin);
    place(m_prevMonth, narrow, margin + narrow + gap);
    place(m_nextYear, narrow, w - margin - narrow);
    place(m_nextMonth, narrow, w - margin - narrow - gap - narrow);
    place(m_today, wide, (w - wide) / 2);
}

void TkzDateEditPopup::Open(const QRect &control, TDateTime value)
{
    move(PopupPlace(control, size()));
    ++m_openings;
    ws::ShowPopup(this);
    raise();
    activateWindow();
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

// Losing the activation closes the pop-up once the current event is done. (The host
// window's caption cannot be told to look active or inactive here; window managers draw it.)
// An opening in between (the deactivation may come from closing it) keeps it open.
bool TkzDateEditPopup::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate && isVisible()) {
        QMetaObject::invokeMethod(
            this,
            [this, opening = m_openings] {
                if (m_openings == opening)
                    hide();
            },
            Qt::QueuedConnection);
    }
    return QFrame::event(e);
}

void TkzDateEditPopup::changeEvent(QEvent *e)
{
    QFrame::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        takeBaseAsWindow(this);
}

// Space presses a button as in every Qt button; Enter does too, and Esc closes the pop-up as
// it does in the grid.
bool TkzDateEditPopup::eventFilter(QObject *watched, QEvent *event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->key() : 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        static_cast<QToolButton *>(watched)->click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        QCoreApplication::sendEvent(ShownGrid(), event);
        return true;
    }
    return false;
}

} // namespace kz
