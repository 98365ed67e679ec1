#include "kzDateEditCalendar.h"

#include "kzDayColours_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace kz {

namespace {

// The selected day's background, red 217, green 237, blue 255: pale enough that red, blue and
// black text on it keep a contrast of at least 3:1.
constexpr TColor selectedDayBackground = 0xFFEDD9;

} // namespace

TkzDateEditCalendar::TkzDateEditCalendar(QWidget *parent)
    : TCalendar(parent)
    , FClosedDayColor(SundayRed())
{
}

// A date outside the years is not told on, and runs no OnChange. A slot of any signal
// here may delete the pop-up, the picker or its window: the grid then does nothing more.
void TkzDateEditCalendar::Change()
{
    FFlagCanClose = true;
    if (Year() < FirstYear || Year() > LastYear) {
        emit yearsLeft();
        return;
    }
    const QPointer<TkzDateEditCalendar> alive(this);
    emit dateShown(CalendarDate());
    if (alive)
        TCalendar::Change();
}

// A click closes the pop-up unless an arrow key cleared the flag; a click that picks
// another day sets it again through Change.
void TkzDateEditCalendar::Click()
{
    const QPointer<TkzDateEditCalendar> alive(this);
    if (FFlagCanClose)
        emit closeRequested();
    if (alive)
        TCalendar::Click();
    if (!alive || !FFlagCanClose)
        return;
    // A day is chosen when the click closed the pop-up; a click after arrow keys leaves it open.
    if (isVisible())
        emit closedUp();
    else
        emit dayChosen();
}

void TkzDateEditCalendar::KeyDown(quint16 &Key, TShiftState Shift)
{
    if (Key == VK_RETURN && IsDayOutOfRange(Col(), Row())) {
        Key = 0; // a day outside the range is not chosen
        return;
    }
    const QPointer<TkzDateEditCalendar> alive(this);
    if (Key == VK_RETURN) {
        emit closeRequested();
        if (alive)
            emit dayChosen();
    } else if (Key == VK_ESCAPE) {
        emit closeRequested();
        if (alive)
            emit closedUp();
    } else {
        FFlagCanClose = Key < VK_LEFT || Key > VK_DOWN;
        TCalendar::KeyDown(Key, Shift);
    }
    if (alive && !isVisible())
        emit closedByKey();
}

// Colours, in order of priority: a day outside the range in the disabled text colour on the
// base, whatever else it is; a company's closed day in the picker's ClosedDayColor; a holiday
// red (not one the company works); then Sunday red and Saturday blue (the header row too),
// then the grid's text colour. The selected day is drawn pale, framed in the highlight
// colour, so that it keeps its colour readably. On a background too dark for them (a dark
// palette's base) the colours are lightened.
void TkzDateEditCalendar::DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState)
{
    if (IsDayOutOfRange(ACol, ARow)) {
        Canvas().fillRect(ARect, palette().color(QPalette::Base));
        Canvas().setPen(palette().color(QPalette::Disabled, QPalette::Text));
        TCalendar::DrawCell(ACol, ARow, ARect, AState);
        return;
    }
    QColor background = palette().color(AState.testFlag(gdFixed) ? QPalette::Button : QPalette::Base);
    if (AState.testFlag(gdSelected)) {
        background = ToQColor(selectedDayBackground);
        Canvas().fillRect(ARect, background);
        Canvas().setPen(palette().color(QPalette::Highlight));
        Canvas().drawRect(ARect.adjusted(0, 0, -1, -1));
        Canvas().setPen(ReadableTextColor(background, palette().color(QPalette::Text)));
    }
    const auto ink = [&](const QColor &color) { Canvas().setPen(ReadableInk(background, color, DayInkContrast)); };
    const int start = StartOfWeek(); // the grid's own, which its columns follow
    const int sundayColumn = start == 0 ? 0 : 7 - start;
    const int saturdayColumn = 6 - start;
    if (ACol == sundayColumn)
        ink(SundayRed());
    if (ACol == saturdayColumn)
        ink(SaturdayBlue());
    if (!AState.testFlag(gdFixed)) {
        if (const DayMark mark = MarkOf(CellDay(ACol, ARow)); mark.ink)
            ink(*mark.ink);
    }
    TCalendar::DrawCell(ACol, ARow, ARect, AState);
}

void TkzDateEditCalendar::SetBusinessCalendar(const std::optional<BusinessCalendar> &Calendar)
{
    FBusinessCalendar = Calendar;
    FCompanyClosedDays = CompanyClosedDaysOf(Calendar.value_or(BusinessCalendar()));
    update();
}

void TkzDateEditCalendar::SetClosedDayColor(const QColor &Color)
{
    if (Color == FClosedDayColor)
        return;
    FClosedDayColor = Color;
    update();
}

void TkzDateEditCalendar::SetEraStyle(bool Gengo, bool Gannen)
{
    FGengo = Gengo;
    FGannen = Gannen;
}

DayMark TkzDateEditCalendar::MarkOf(int day) const
{
    return day == 0 ? DayMark() : DayMarkOf(QDate(Year(), Month(), day), FBusinessCalendar, FCompanyClosedDays, FClosedDayColor);
}

QString TkzDateEditCalendar::CellName(int ACol, int ARow) const
{
    const int day = CellDay(ACol, ARow);
    if (day == 0)
        return TCalendar::CellName(ACol, ARow);
    const TDateTime date = EncodeDate(Year(), Month(), day);
    const QString year = FGengo ? EraYearText(date, FGannen) : FormatDateTime(QStringLiteral("YYYY年"), date);
    return year + FormatDateTime(QStringLiteral("M月D日"), date) + u' ' + TCalendar::CellName(ACol, 0);
}

QString TkzDateEditCalendar::CellDescription(int ACol, int ARow) const
{
    return MarkOf(CellDay(ACol, ARow)).name;
}

// Hovering a holiday or a closed day shows its name.
bool TkzDateEditCalendar::event(QEvent *e)
{
    if (e->type() != QEvent::ToolTip)
        return TCalendar::event(e);
    const auto *help = static_cast<QHelpEvent *>(e);
    int col = 0, row = 0;
    const int day = MouseToCell(help->pos(), col, row) ? CellDay(col, row) : 0;
    if (const QString name = MarkOf(day).name; !name.isEmpty())
        QToolTip::showText(help->globalPos(), name, this);
    else
        QToolTip::hideText();
    return true;
}

} // namespace kz
