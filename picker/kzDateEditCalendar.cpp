#include "kzDateEditCalendar.h"

#include "kzDateEditCellLook_p.h"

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

constexpr TColor saturdayBlue = 0xC86615; // red 21, green 102, blue 200
// The contrast that red and blue day numbers keep with their background: 3:1, and a tenth
// more, since the thin strokes of small text draw few pixels in the full colour.
constexpr double dayInkContrast = 3.3;

} // namespace

TkzDateEditCalendar::TkzDateEditCalendar(QWidget *parent)
    : TCalendar(parent)
    , FClosedDayColor(ToQColor(clRed))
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
        background = PaintValueCell(Canvas(), ARect);
        PaintCurrentFrame(Canvas(), ARect, palette());
        Canvas().setPen(ReadableTextColor(background, palette().color(QPalette::Text)));
    }
    const auto ink = [&](const QColor &color) { Canvas().setPen(ReadableInk(background, color, dayInkContrast)); };
    const int start = StartOfWeek(); // the grid's own, which its columns follow
    const int sundayColumn = start == 0 ? 0 : 7 - start;
    const int saturdayColumn = 6 - start;
    if (ACol == sundayColumn)
        ink(ToQColor(clRed));
    if (ACol == saturdayColumn)
        ink(ToQColor(saturdayBlue));
    if (!AState.testFlag(gdFixed)) {
        if (const DayMark mark = MarkOf(CellDay(ACol, ARow)); mark.ink)
            ink(*mark.ink);
    }
    TCalendar::DrawCell(ACol, ARow, ARect, AState);
}

void TkzDateEditCalendar::SetBusinessCalendar(const std::optional<BusinessCalendar> &Calendar)
{
    FBusinessCalendar = Calendar;
    FCompanyClosedDays = Calendar.value_or(BusinessCalendar());
    FCompanyClosedDays.setClosedWeekdays({});
    FCompanyClosedDays.setNationalHolidaysClosed(false);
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

// Without a company's calendar, a holiday is red and named. With one, a company's closed day
// takes the closed-day colour and a holiday the company works keeps no colour of its own;
// a closed day is named by the company's calendar, any other holiday by its own name. A
// year whose holidays cannot be computed marks no holiday.
TkzDateEditCalendar::DayMark TkzDateEditCalendar::MarkOf(int day) const
{
    DayMark mark;
    if (day == 0)
        return mark;
    bool holiday = false;
    try {
        QString name;
        holiday = IsHoliday(EncodeDate(Year(), Month(), day), name);
        if (holiday)
            mark.name = name;
    } catch (const EConvertError &) {
    }
    if (!FBusinessCalendar) {
        if (holiday)
            mark.ink = ToQColor(clRed);
        return mark;
    }
    const QDate date(Year(), Month(), day);
    if (!FCompanyClosedDays.isBusinessDay(date))
        mark.ink = FClosedDayColor;
    else if (holiday && !FBusinessCalendar->isBusinessDay(date))
        mark.ink = ToQColor(clRed);
    if (const QString name = FBusinessCalendar->closedDayName(date); !name.isEmpty())
        mark.name = name;
    return mark;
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
