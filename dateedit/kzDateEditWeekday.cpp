#include "kzDateEdit.h"

#include "kzDateEditLabel_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/platform/kzDayInk.h>
#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QPainter>

#include <algorithm>

namespace kz {

namespace {

const QString weekdayFormat = QStringLiteral("(aaa)");

// The day the date fields form, read as the check reads them, whether or not the time is
// typed yet, and without the date range: a day outside it is still a day. None while they
// form no date.
std::optional<TDateTime> formedDay(const TkzDateEditPrivate &d)
{
    TkzConversionSettings dateFields = d.ConversionSettings();
    dateFields.layout = desYearMonthDay;
    dateFields.range = DateRange();
    const TkzFieldReading reading = readFields(d.FieldInput(), dateFields);
    return reading.kind == TkzFieldReading::Value ? std::optional(reading.value) : std::nullopt;
}

} // namespace

bool TkzDateEdit::ShowWeekday() const { return d->FShowWeekday; }

void TkzDateEdit::SetShowWeekday(bool Value)
{
    if (d->FShowWeekday == Value)
        return;
    d->FShowWeekday = Value;
    d->ArrangeControls(false);
}

// As wide as the widest weekday, so that the control keeps its size as the user types.
int TkzDateEditPrivate::PlaceWeekday(QPoint TopLeft)
{
    if (!FShowWeekday || !Fields[fiDay].IsShown()) {
        WeekdayRect = QRect();
        return 0;
    }
    int width = 0;
    for (TDateTime day = 0; day < 7; ++day)
        width = std::max(width, ws::TextWidth(q->font(), FormatDateTime(weekdayFormat, day)) + 8);
    WeekdayRect = QRect(TopLeft, QSize(width, SingleHeight));
    ShowFieldsWeekday();
    return width;
}

void TkzDateEditPrivate::ShowFieldsWeekday()
{
    if (WeekdayRect.isEmpty())
        return;
    QString text;
    std::optional<QColor> ink;
    if (const std::optional<TDateTime> day = formedDay(*this)) {
        text = FormatDateTime(weekdayFormat, *day);
        QString holidayName;
        ink = DayInk(DayOfWeek(*day) - 1, IsHoliday(*day, holidayName));
    }
    if (text == WeekdayText && ink == WeekdayInk)
        return;
    WeekdayText = text;
    WeekdayInk = ink;
    q->update(WeekdayRect);
}

// As the other captions are painted, in the day's ink where it has one.
void TkzDateEditPrivate::PaintWeekday(QPainter &Painter, const QRect &Exposed) const
{
    if (!WeekdayRect.intersects(Exposed))
        return;
    Painter.save();
    Painter.setClipRect(WeekdayRect, Qt::IntersectClip);
    Painter.setFont(CaptionFont());
    const QColor background = captionBackground(q->palette());
    if (WeekdayInk)
        paintCaptionInInk(Painter, WeekdayRect, WeekdayText, background, ReadableDayInk(background, *WeekdayInk));
    else
        paintCaption(Painter, WeekdayRect, WeekdayText, background, q->palette());
    Painter.restore();
}

} // namespace kz
