#include "kzCalendar.h"

#include "kzAbort.h"
#include "kzCenteredTexts_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzException.h>

#include <QAccessible>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace kz {

namespace {

constexpr int gridSize = 7;  // columns and rows, the header row included
constexpr int lineWidth = 1; // between the cells

} // namespace

TCalendar::TCalendar(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    InstallCellTableAccessibility();
    ShowDate(static_cast<TDateTime>(Trunc(Now())));
}

TCalendar::~TCalendar() = default;

void TCalendar::SetCalendarDate(TDateTime Value)
{
    ShowDate(Value);
    Change();
}

int TCalendar::Year() const
{
    quint16 year, month, day;
    DecodeDate(FCalendarDate, year, month, day);
    return year;
}

int TCalendar::Month() const
{
    quint16 year, month, day;
    DecodeDate(FCalendarDate, year, month, day);
    return month;
}

int TCalendar::Day() const
{
    quint16 year, month, day;
    DecodeDate(FCalendarDate, year, month, day);
    return day;
}

void TCalendar::SetYear(int Value)
{
    if (Value >= 1 && Value != Year())
        MoveToMonth(Value, Month());
}

void TCalendar::SetMonth(int Value)
{
    if (Value >= 1 && Value <= 12 && Value != Month())
        MoveToMonth(Year(), Value);
}

void TCalendar::SetDay(int Value)
{
    if (Value >= 1 && Value <= FDaysInMonth && Value != Day())
        SetCalendarDate(EncodeDate(Year(), Month(), Value));
}

void TCalendar::SetStartOfWeek(int Value)
{
    if (Value < 0 || Value > 6 || Value == FStartOfWeek)
        return;
    FStartOfWeek = Value;
    ShowDate(FCalendarDate);
}

// The limits are days of the library's date window; a pair that is not a range of them leaves
// the range as it was.
void TCalendar::SetDateRange(TDateTime AMinDate, TDateTime AMaxDate)
{
    const std::optional<QDate> first = DateInWindow(AMinDate), last = DateInWindow(AMaxDate);
    if (!first || !last || *first > *last)
        return;
    FMinDate = static_cast<TDateTime>(DayNumberOf(*first));
    FMaxDate = static_cast<TDateTime>(DayNumberOf(*last));
    update();
}

bool TCalendar::IsDayOutOfRange(int ACol, int ARow) const
{
    const int day = CellDay(ACol, ARow);
    if (day == 0)
        return false;
    const TDateTime date = EncodeDate(Year(), Month(), day);
    return date < FMinDate || date > FMaxDate;
}

bool TCalendar::CanSelectDay(int ACol, int ARow) const
{
    const int day = CellDay(ACol, ARow);
    return day != 0 && CanSelectDate(EncodeDate(Year(), Month(), day));
}

bool TCalendar::CanSelectDate(TDateTime ADate) const
{
    return ADate >= FMinDate && ADate <= FMaxDate;
}

bool TCalendar::MonthInRange(int AYear, int AMonth) const
{
    const QDate first(AYear, AMonth, 1);
    return first.isValid() && DayNumberOf(first.addDays(first.daysInMonth() - 1)) >= FMinDate
           && DayNumberOf(first) <= FMaxDate;
}

QString TCalendar::CellText(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= gridSize || ARow < 0 || ARow >= gridSize)
        return {};
    if (ARow == 0) {
        const int weekday = (FStartOfWeek + ACol) % 7; // 0 = Sunday; Qt counts 1 = Monday ... 7 = Sunday
        return QLocale::system().dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
    }
    const int day = CellDay(ACol, ARow);
    return day != 0 ? QString::number(day) : QString();
}

int TCalendar::CellDay(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= gridSize || ARow < 1 || ARow >= gridSize)
        return 0;
    const int day = (ARow - 1) * 7 + ACol - FMonthOffset + 1; // [-5, 42]
    return day >= 1 && day <= FDaysInMonth ? day : 0;
}

QString TCalendar::CellName(int ACol, int ARow) const
{
    if (ARow == 0) {
        const int weekday = (FStartOfWeek + ACol) % 7;
        return QLocale::system().dayName(weekday == 0 ? 7 : weekday, QLocale::LongFormat);
    }
    const int day = CellDay(ACol, ARow);
    return day == 0 ? QString() : QLocale::system().toString(QDate(Year(), Month(), day), QLocale::LongFormat);
}

QString TCalendar::CellDescription(int, int) const
{
    return {};
}

int TCalendar::TableColumns() const
{
    return gridSize;
}

int TCalendar::TableRows() const
{
    return gridSize;
}

void TCalendar::PrevMonth()
{
    const int month = Month();
    MoveToMonth(month == 1 ? Year() - 1 : Year(), month == 1 ? 12 : month - 1);
}

void TCalendar::NextMonth()
{
    const int month = Month();
    MoveToMonth(month == 12 ? Year() + 1 : Year(), month == 12 ? 1 : month + 1);
}

// A handler of the change to the 28th may delete the grid: then the step ends there.
void TCalendar::PrevYear()
{
    const QPointer<TCalendar> alive(this);
    if (Month() == 2 && Day() == 29)
        SetDay(28);
    if (alive)
        SetYear(Year() - 1);
}

void TCalendar::NextYear()
{
    const QPointer<TCalendar> alive(this);
    if (Month() == 2 && Day() == 29)
        SetDay(28);
    if (alive)
        SetYear(Year() + 1);
}

void TCalendar::Click()
{
    const QPointer<TCalendar> alive(this);
    if (OnClick)
        OnClick(this);
    if (!alive)
        return;
    if (const int day = CellDay(FCol, FRow))
        SetDay(day);
}

void TCalendar::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCalendar::KeyDown(quint16 &Key, TShiftState)
{
    int col, row;
    if (!KeyTarget(Key, col, row) || (col == FCol && row == FRow))
        return;
    MoveCurrent(col, row);
    Click();
}

void TCalendar::DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState)
{
    if (!FTexts)
        FTexts = std::make_unique<CenteredTexts>();
    FTexts->Draw(Canvas(), ARect, CellText(ACol, ARow));
}

QPainter &TCalendar::Canvas()
{
    Q_ASSERT_X(FCanvas, "TCalendar::Canvas", "used outside DrawCell");
    return *FCanvas;
}

void TCalendar::keyPressEvent(QKeyEvent *event)
{
    quint16 key = VirtualKeyOf(event->key());
    const QPointer<TCalendar> alive(this);
    RunAbortable([&] { KeyDown(key, ShiftStateOf(event->modifiers())); });
    if (!alive)
        return; // a handler deleted the grid
    // Keys that do not move the current cell go on to the parent, as with any Qt widget,
    // unless a handler swallowed them.
    int col, row;
    if (key != 0 && !KeyTarget(key, col, row))
        event->ignore();
}

void TCalendar::mousePressEvent(QMouseEvent *event)
{
    int col, row;
    if (event->button() != Qt::LeftButton || !MouseToCell(event->position().toPoint(), col, row) || row == 0
        || (CellDay(col, row) != 0 && !CanSelectDay(col, row)))
        return;
    MoveCurrent(col, row);
    FClicking = true;
}

void TCalendar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !FClicking)
        return;
    FClicking = false;
    RunAbortable([this] { Click(); });
}

// The second press of a double click arrives as this event instead of a press; it neither
// moves the current cell nor leads to a second Click on its release.
void TCalendar::mouseDoubleClickEvent(QMouseEvent *)
{
}

void TCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FCanvas = &painter;
    const auto releaseCanvas = qScopeGuard([this] { FCanvas = nullptr; });
    RunAbortable([this] { PaintCells(); });
}

// Decodes first, so that a value without a date leaves the grid as it was.
void TCalendar::ShowDate(TDateTime Value)
{
    quint16 year, month, day;
    DecodeDate(Value, year, month, day);
    const int offset = (DayOfWeek(EncodeDate(year, month, 1)) - 1 - FStartOfWeek + 7) % 7;
    const bool otherCells = year != Year() || month != Month() || offset != FMonthOffset;
    FCalendarDate = Value;
    FMonthOffset = offset;
    FDaysInMonth = DaysInAMonth(year, month);
    const int index = FMonthOffset + day - 1; // [0, 36], counted from the first week row
    FCol = index % 7;
    FRow = index / 7 + 1;
    update();
    if (otherCells)
        TellCellsRenewed(this);
    NotifyCurrentCell();
}

// Moves to the month at 00:00 through CalendarDate, keeping the day where the month has it
// and the day can be selected.
void TCalendar::MoveToMonth(int AYear, int AMonth)
{
    if (AYear > LastWindowYear) // checked here, as the encoder's 16-bit year would wrap above 65535
        throw EConvertError(QStringLiteral("Invalid year: %1").arg(AYear));
    const int day = std::min(Day(), DaysInAMonth(AYear, AMonth));
    const int towards = AYear * 12 + AMonth < Year() * 12 + Month() ? -1 : 1;
    SetCalendarDate(NearestSelectableDate(std::clamp(EncodeDate(AYear, AMonth, day), FMinDate, FMaxDate), towards));
}

// The day of ADate's month nearest to it that can be selected, first looking towards
// ATowards (1 later, -1 earlier); ADate itself where the month has none.
TDateTime TCalendar::NearestSelectableDate(TDateTime ADate, int ATowards) const
{
    quint16 year, month, day;
    DecodeDate(ADate, year, month, day);
    const int days = DaysInAMonth(year, month);
    for (int distance = 0; distance < days; ++distance) {
        for (const int candidate : {day + distance * ATowards, day - distance * ATowards}) {
            if (candidate >= 1 && candidate <= days && CanSelectDate(EncodeDate(year, month, candidate)))
                return EncodeDate(year, month, candidate);
        }
    }
    return ADate;
}

// Empty cells cannot become the current cell.
void TCalendar::MoveCurrent(int ACol, int ARow)
{
    if (CellDay(ACol, ARow) == 0)
        return;
    FCol = ACol;
    FRow = ARow;
    update();
    NotifyCurrentCell();
}

// The day the keyboard is on, for a screen reader to read; with the keyboard elsewhere, none.
void TCalendar::NotifyCurrentCell()
{
    TellCurrentCell(this);
}

// Qt tells of the grid taking the focus once this returns; the current day follows it.
void TCalendar::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    QMetaObject::invokeMethod(this, &TCalendar::NotifyCurrentCell, Qt::QueuedConnection);
}

// The cell a navigation key aims at, kept inside the week rows; false for other keys.
bool TCalendar::KeyTarget(quint16 Key, int &ACol, int &ARow) const
{
    ACol = FCol;
    ARow = FRow;
    switch (Key) {
    case VK_LEFT:
        --ACol;
        break;
    case VK_RIGHT:
        ++ACol;
        break;
    case VK_UP:
        --ARow;
        break;
    case VK_DOWN:
        ++ARow;
        break;
    case VK_PRIOR: // all six weeks are one page
        ARow = 1;
        break;
    case VK_NEXT:
        ARow = gridSize - 1;
        break;
    case VK_HOME:
        ACol = 0;
        break;
    case VK_END:
        ACol = gridSize - 1;
        break;
    default:
        return false;
    }
    ACol = std::clamp(ACol, 0, gridSize - 1);
    ARow = std::clamp(ARow, 1, gridSize - 1);
    KeepTargetInRange(ACol, ARow);
    return true;
}

// A day outside the range gives way to the limit, where this month has it, else to the
// current cell. A day that cannot be selected gives way to the nearest one that can between
// it and the current cell, else to the next one beyond it (a day apart for the columns, a
// week for the rows), within the month, else to the current cell.
void TCalendar::KeepTargetInRange(int &ACol, int &ARow) const
{
    const auto keepCurrent = [&] {
        ACol = FCol;
        ARow = FRow;
    };
    const auto cellOfDay = [&](int day) {
        const int index = FMonthOffset + day - 1;
        ACol = index % 7;
        ARow = index / 7 + 1;
    };
    if (IsDayOutOfRange(ACol, ARow)) {
        const TDateTime limit = std::clamp(EncodeDate(Year(), Month(), CellDay(ACol, ARow)), FMinDate, FMaxDate);
        quint16 year, month, day;
        DecodeDate(limit, year, month, day);
        if (year != Year() || month != Month())
            return keepCurrent();
        cellOfDay(day);
    }
    if (CellDay(ACol, ARow) == 0 || CanSelectDay(ACol, ARow))
        return;
    const int from = CellDay(FCol, FRow), target = CellDay(ACol, ARow);
    const int step = (ARow == FRow ? 1 : 7) * (target < from ? -1 : 1);
    for (int day = target - step; step > 0 ? day > from : day < from; day -= step) {
        cellOfDay(day);
        if (CanSelectDay(ACol, ARow))
            return;
    }
    for (int day = target + step; day >= 1 && day <= FDaysInMonth; day += step) {
        cellOfDay(day);
        if (CanSelectDay(ACol, ARow))
            return;
    }
    keepCurrent();
}

int TCalendar::ColWidth() const
{
    return (width() - (gridSize - 1) * lineWidth) / gridSize;
}

int TCalendar::RowHeight() const
{
    return (height() - (gridSize - 1) * lineWidth) / gridSize;
}

QRect TCalendar::CellRect(int ACol, int ARow) const
{
    return QRect(ACol * (ColWidth() + lineWidth), ARow * (RowHeight() + lineWidth), ColWidth(), RowHeight());
}

bool TCalendar::MouseToCell(const QPoint &APoint, int &ACol, int &ARow) const
{
    if (APoint.x() < 0 || APoint.y() < 0)
        return false;
    ACol = APoint.x() / (ColWidth() + lineWidth);
    ARow = APoint.y() / (RowHeight() + lineWidth);
    return ACol < gridSize && ARow < gridSize;
}

void TCalendar::PaintCells()
{
    QPainter &canvas = Canvas();
    const QPalette &colours = palette();
    canvas.fillRect(rect(), colours.base());
    // The lines are what shows of this between the cells.
    canvas.fillRect(QRect(0, 0, gridSize * (ColWidth() + lineWidth) - lineWidth,
                          gridSize * (RowHeight() + lineWidth) - lineWidth),
                    colours.mid());

    for (int row = 0; row < gridSize; ++row) {
        for (int col = 0; col < gridSize; ++col) {
            TGridDrawState state;
            QBrush background = colours.base();
            QColor text = colours.color(QPalette::Text);
            if (row == 0) {
                state |= gdFixed;
                background = colours.button();
            } else if (col == FCol && row == FRow) {
                state |= gdSelected;
                state.setFlag(gdFocused, hasFocus());
                background = colours.highlight();
                text = colours.color(QPalette::HighlightedText);
            }
            const QRect cell = CellRect(col, row);
            canvas.fillRect(cell, background);
            canvas.setFont(font());
            canvas.setPen(text);
            DrawCell(col, row, cell, state);
        }
    }
}

} // namespace kz
