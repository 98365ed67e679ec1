#include "kzDateEditCalendar.h"

#include "kzDateEditCellLook_p.h"
#include "kzDateEditDayMarks_p.h"
#include "kzDateEditSpan_p.h"

#include <kzDateEdit/calendar/kzConvert.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzQDateTime.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QHelpEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace kz {

TkzDateEditCalendar::TkzDateEditCalendar(QWidget *parent)
    : TCalendar(parent)
    , FClosedDayColor(ToQColor(clRed))
    , FMarks(std::make_unique<DayMarks>())
{
}

TkzDateEditCalendar::~TkzDateEditCalendar() = default;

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
    if (Key == VK_RETURN && !CanSelectDay(Col(), Row())) {
        Key = 0; // a day outside the range, or a closed day refused, is not chosen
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

// Colours, in order of priority: a day outside the range (or refused by the period) in the
// disabled text colour on the base, whatever else it is; a closed day refused struck out, in
// the closed-day colour towards the disabled text colour; a company's closed day in the
// picker's ClosedDayColor; a holiday red (not one the company works); then Sunday red and
// Saturday blue (the header row too), then the grid's text colour. The selected day is drawn
// pale, framed in the highlight colour, so that it keeps its colour readably; with a period,
// the period's band and ends are drawn instead, today framed. A day's own format goes over
// all of these.
// On a background too dark for them (a dark palette's base) the colours are lightened.
void TkzDateEditCalendar::DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState)
{
    QPainter &canvas = Canvas();
    if (IsDayDisabled(ACol, ARow)) {
        canvas.fillRect(ARect, palette().color(QPalette::Base));
        canvas.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        TCalendar::DrawCell(ACol, ARow, ARect, AState);
        return;
    }
    const QDate date = DateOf(ACol, ARow);
    const QTextCharFormat format = FDateTextFormats.value(date);
    QColor background = palette().color(AState.testFlag(gdFixed) ? QPalette::Button : QPalette::Base);
    if (format.hasProperty(QTextFormat::BackgroundBrush)) {
        background = format.background().color();
        canvas.fillRect(ARect, background);
    } else if (FSpan && !AState.testFlag(gdFixed)) {
        background = PaintSpanCell(canvas, ARect, palette(), FSpan->PartOf(date, date));
    } else if (AState.testFlag(gdSelected)) {
        background = PaintValueCell(canvas, ARect);
    }
    if (FSpan && AState.testFlag(gdFocused))
        PaintSpanCurrentFrame(canvas, ARect, palette(), background);
    else if (!FSpan && AState.testFlag(gdSelected))
        PaintCurrentFrame(canvas, ARect, palette());
    if (FSpan && date.isValid() && date == FToday)
        PaintTodayFrame(canvas, ARect, palette(), background);
    canvas.setPen(ReadableTextColor(background, palette().color(QPalette::Text)));
    const auto ink = [&](const QColor &color) { canvas.setPen(ReadableDayInk(background, color)); };
    if (AState.testFlag(gdFixed)) {
        if (const std::optional<QColor> weekday = WeekdayInk((StartOfWeek() + ACol) % 7))
            ink(*weekday);
    } else if (date.isValid()) {
        const DayMark mark = FMarks->Of(date);
        if (mark.ink)
            ink(*mark.ink);
        if (IsClosedAndRefused(date)) {
            const QColor disabled = palette().color(QPalette::Disabled, QPalette::Text);
            const QColor &hue = FClosedDayColor;
            ink(QColor::fromRgbF((hue.redF() + disabled.redF()) / 2, (hue.greenF() + disabled.greenF()) / 2,
                                 (hue.blueF() + disabled.blueF()) / 2));
            QFont struck = canvas.font();
            struck.setStrikeOut(true);
            canvas.setFont(struck);
        }
    }
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        ink(format.foreground().color());
    if (format.hasProperty(QTextFormat::FontWeight) || format.hasProperty(QTextFormat::TextUnderlineStyle)) {
        QFont font = canvas.font();
        if (format.hasProperty(QTextFormat::FontWeight))
            font.setBold(format.fontWeight() >= QFont::Bold);
        if (format.hasProperty(QTextFormat::TextUnderlineStyle))
            font.setUnderline(format.fontUnderline());
        canvas.setFont(font);
    }
    TCalendar::DrawCell(ACol, ARow, ARect, AState);
}

void TkzDateEditCalendar::SetBusinessCalendar(const std::optional<BusinessCalendar> &Calendar)
{
    if (Calendar == FBusinessCalendar)
        return;
    FBusinessCalendar = Calendar;
    FMarks = std::make_unique<DayMarks>(FBusinessCalendar, FClosedDayColor);
    update();
}

void TkzDateEditCalendar::SetClosedDayColor(const QColor &Color)
{
    if (Color == FClosedDayColor)
        return;
    FClosedDayColor = Color;
    FMarks = std::make_unique<DayMarks>(FBusinessCalendar, FClosedDayColor);
    update();
}

void TkzDateEditCalendar::SetEraStyle(bool Gengo, bool Gannen)
{
    FGengo = Gengo;
    FGannen = Gannen;
}

void TkzDateEditCalendar::SetAllowClosedDays(bool Allow)
{
    FAllowClosedDays = Allow;
    update();
}

void TkzDateEditCalendar::SetDateTextFormats(const QMap<QDate, QTextCharFormat> &Formats)
{
    FDateTextFormats = Formats;
    update();
}

void TkzDateEditCalendar::SetSpan(const GridSpan &Span)
{
    FSpan = std::make_unique<GridSpan>(Span);
    update();
}

QDate TkzDateEditCalendar::DateOf(int ACol, int ARow) const
{
    const int day = CellDay(ACol, ARow);
    return day == 0 ? QDate() : QDate(Year(), Month(), day);
}

bool TkzDateEditCalendar::IsClosedAndRefused(QDate Date) const
{
    return !FAllowClosedDays && Date.isValid() && FMarks->Of(Date).closed;
}

bool TkzDateEditCalendar::IsDayDisabled(int ACol, int ARow) const
{
    const QDate date = DateOf(ACol, ARow);
    return IsDayOutOfRange(ACol, ARow) || (FSpan && date.isValid() && FSpan->Refuses(date));
}

bool TkzDateEditCalendar::CanSelectDate(TDateTime ADate) const
{
    const QDate date = ToQDate(ADate);
    return TCalendar::CanSelectDate(ADate) && !(FSpan && FSpan->Refuses(date)) && !IsClosedAndRefused(date);
}

QString TkzDateEditCalendar::DayText(int ACol, int ARow) const
{
    const QDate date = DateOf(ACol, ARow);
    if (!date.isValid())
        return {};
    QStringList lines;
    if (const QString name = FMarks->Of(date).name; !name.isEmpty())
        lines << name;
    if (const QString own = FDateTextFormats.value(date).toolTip(); !own.isEmpty())
        lines << own;
    return lines.join(u'\n');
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

// The day's name and tool tip, then where it stands in the period painted.
QString TkzDateEditCalendar::CellDescription(int ACol, int ARow) const
{
    const QDate date = DateOf(ACol, ARow);
    const QString part = FSpan && date.isValid() ? SpanDescription(FSpan->PartOf(date, date)) : QString();
    const QString text = DayText(ACol, ARow);
    return text.isEmpty() || part.isEmpty() ? text + part : text + u'\n' + part;
}

// Today is taken once for all the cells.
void TkzDateEditCalendar::paintEvent(QPaintEvent *event)
{
    FToday = QDate::currentDate();
    TCalendar::paintEvent(event);
}

// Hovering a holiday or a closed day shows its name, and a day's own tool tip.
bool TkzDateEditCalendar::event(QEvent *e)
{
    if (e->type() != QEvent::ToolTip)
        return TCalendar::event(e);
    const auto *help = static_cast<QHelpEvent *>(e);
    int col = 0, row = 0;
    const QString name = MouseToCell(help->pos(), col, row) ? DayText(col, row) : QString();
    if (!name.isEmpty())
        QToolTip::showText(help->globalPos(), name, this);
    else
        QToolTip::hideText();
    return true;
}

} // namespace kz
