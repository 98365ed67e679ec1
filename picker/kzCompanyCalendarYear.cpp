/*
 * Lays out twelve month grids with a title, day counts and a legend, paints them through a
 * QPainter, and finds the day or weekday under a point. YearLayout measures its sizes from the
 * font in the constructor and derives each rectangle from them on demand, so painting and hit
 * testing share one geometry. paintYear reads what to show from a YearSheet, skips what lies
 * outside the exposed rectangle, and chooses a number's ink to suit the ground beneath it.
 */
#include "kzCompanyCalendarYear_p.h"

#include "kzDateEditDayMarks_p.h"

#include <kzDateEdit/platform/kzColor.h>

#include <QFontMetrics>
#include <QPainter>

namespace kz {

namespace {

constexpr int monthsShown = 12;
// Six rows hold the longest case: 31 days beginning on a Saturday need 6 + 31 = 37 cells, more
// than the 35 of five rows. Reserving them for every month keeps the blocks aligned.
constexpr int weeksShown = 6;

// The share of the closed-day colour in a closed day's ground: a tint that the day's number,
// red, blue or plain, keeps its contrast on.
constexpr double closedGroundTint = 0.2;

// Blends channel by channel, from a at share 0 to b at share 1; white with 0.2 of pure red gives
// red 1.0, green and blue 0.8. Alpha is not carried over, so the result is opaque.
QColor mixed(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(a.redF() * (1 - share) + b.redF() * share, a.greenF() * (1 - share) + b.greenF() * share,
                            a.blueF() * (1 - share) + b.blueF() * share);
}

QColor closedGround(const QPalette &palette, const QColor &closedDayColor)
{
    return mixed(palette.color(QPalette::Base), closedDayColor, closedGroundTint);
}

// The ground of a closed day, hatched when asked: rising lines a third of the cell apart, in
// the text colour faintly enough that the number stays readable. Drawn as lines, not a
// pattern brush, so that they keep their spacing at any resolution.
void fillClosed(QPainter &painter, const QRect &rect, const QPalette &palette, const YearSheet &sheet)
{
    painter.fillRect(rect, closedGround(palette, sheet.closedDayColor));
    if (!sheet.hatched)
        return;
    QColor hatch = palette.color(QPalette::Text);
    hatch.setAlphaF(0.35);
    // Without the save and restore, the clip would stay on this cell and cut off whatever is
    // painted next.
    painter.save();
    painter.setClipRect(rect);
    // The width grows with the cell, so the lines do not thin out to hairlines at print
    // resolution.
    painter.setPen(QPen(hatch, std::max(1.0, rect.height() / 20.0)));
    const double step = rect.height() / 3.0;
    // Starts one cell height to the left, because the lines lean right and would otherwise leave
    // the upper left corner bare; the clip trims the overhang.
    for (double x = rect.left() - rect.height(); x < rect.right(); x += step)
        painter.drawLine(QPointF(x, rect.bottom() + 1), QPointF(x + rect.height() + 1, rect.top()));
    painter.restore();
}

// The year is written on the first month and again where it changes: a sheet from April 2025 reads
// 2025年4月, 5月 and so on, then 2026年1月, 2月.
QString monthCaption(QDate month, int index)
{
    if (index == 0 || month.month() == 1)
        return QStringLiteral("%1年%2月").arg(month.year()).arg(month.month());
    return QStringLiteral("%1月").arg(month.month());
}

// The ink of a day's number: the text colour for a day the company works, the day's mark
// otherwise; made readable on its ground.
QColor dayInk(QDate date, const YearSheet &sheet, const DayMarks &marks, const QColor &ground, const QPalette &palette)
{
    const QColor text = palette.color(QPalette::Text);
    // Asked before the marks, so a Sunday or holiday that is worked loses its red.
    if (sheet.calendar.isBusinessDay(date))
        return ReadableTextColor(ground, text);
    return ReadableDayInk(ground, marks.Of(date).ink.value_or(text));
}

} // namespace

QString weekdayLetter(int column)
{
    static const QString letters = QStringLiteral("日月火水木金土");
    return letters.mid(column, 1);
}

YearLayout::YearLayout(const QFont &font, int columns) : m_font(font), m_titleFont(font), m_columns(columns)
{
    m_titleFont.setBold(true);
    // A font sized in pixels reports a point size of -1, so its pixel size is scaled instead.
    if (font.pointSizeF() > 0)
        m_titleFont.setPointSizeF(font.pointSizeF() * 1.5);
    else
        m_titleFont.setPixelSize(font.pixelSize() * 3 / 2);
    const QFontMetrics metrics(m_font);
    const int height = metrics.height();
    // Wide enough for two digits or one weekday letter, whichever is wider, plus padding.
    m_cellWidth = std::max(metrics.horizontalAdvance(QStringLiteral("00")), metrics.horizontalAdvance(u'日'))
        + height * 2 / 3;
    m_cellHeight = height + height / 3;
    m_gap = m_cellWidth / 2;
    m_lineHeight = height + height / 4;
    m_titleHeight = QFontMetrics(m_titleFont).height() * 8 / 5;
    // monthOrigin reads the sizes set above, so this must come after them. The last month is both
    // the rightmost and the lowest only while the column count divides twelve, as 3, 4 and 6 do.
    const QPoint last = monthOrigin(monthsShown - 1);
    m_size = QSize(last.x() + 7 * m_cellWidth + m_gap,
                   last.y() + m_lineHeight + (weeksShown + 1) * m_cellHeight + m_lineHeight + m_gap / 2
                       + 2 * m_lineHeight + m_gap);
}

// Months run left to right, then down: with three columns, month 7 stands in column 1 of row 2,
// both counted from 0.
QPoint YearLayout::monthOrigin(int month) const
{
    // The constructor adds up the same terms for the total height, so the two must change
    // together.
    const int blockHeight = m_lineHeight + (weeksShown + 1) * m_cellHeight + m_lineHeight + m_gap / 2;
    return {m_gap + month % m_columns * (7 * m_cellWidth + m_gap), m_titleHeight + month / m_columns * blockHeight};
}

QRect YearLayout::titleRect() const
{
    return {0, 0, m_size.width(), m_titleHeight};
}

QRect YearLayout::monthCaptionRect(int month) const
{
    return {monthOrigin(month), QSize(7 * m_cellWidth, m_lineHeight)};
}

QRect YearLayout::weekdayRect(int month, int column) const
{
    return {monthOrigin(month) + QPoint(column * m_cellWidth, m_lineHeight), QSize(m_cellWidth, m_cellHeight)};
}

QRect YearLayout::dayRect(int month, QDate firstOfMonth, QDate date) const
{
    // The cell counts from the Sunday of the first week. In a month beginning on a Tuesday (column
    // 2), the 15th is cell 2 + 14 = 16: column 2, week 2, one row further down for the weekday
    // header. Only the day number of the date is read, so it must belong to this month.
    const int cell = weekdayColumn(firstOfMonth) + date.day() - 1;
    return {monthOrigin(month) + QPoint(cell % 7 * m_cellWidth, m_lineHeight + (1 + cell / 7) * m_cellHeight),
            QSize(m_cellWidth, m_cellHeight)};
}

QRect YearLayout::monthCountRect(int month) const
{
    return {monthOrigin(month) + QPoint(0, m_lineHeight + (weeksShown + 1) * m_cellHeight),
            QSize(7 * m_cellWidth, m_lineHeight)};
}

QRect YearLayout::summaryRect() const
{
    // Measured up from the bottom edge, where the constructor reserved two lines and a gap for the
    // summary and the legend.
    return {m_gap, m_size.height() - m_gap - 2 * m_lineHeight, m_size.width() - 2 * m_gap, m_lineHeight};
}

QRect YearLayout::legendRect() const
{
    return summaryRect().translated(0, m_lineHeight);
}

std::optional<QDate> YearLayout::dateAt(QPoint point, QDate firstMonth) const
{
    for (int month = 0; month < monthsShown; ++month) {
        const QDate first = firstMonth.addMonths(month);
        // Only the top left corner of this union counts; the test below spans the header and all
        // six week rows, however few weeks the month fills.
        const QRect grid = weekdayRect(month, 0).united(dayRect(month, first, first.addDays(first.daysInMonth() - 1)));
        if (!QRect(grid.topLeft(), QSize(7 * m_cellWidth, (weeksShown + 1) * m_cellHeight)).contains(point))
            continue;
        const QPoint inGrid = point - grid.topLeft();
        // The reverse of dayRect: with the 1st on a Tuesday, column 3 of the first week row gives
        // (1 - 1) * 7 + 3 - 2 = 1, the 2nd.
        const int cell = (inGrid.y() / m_cellHeight - 1) * 7 + inGrid.x() / m_cellWidth - weekdayColumn(first);
        // The header row and the blanks before the 1st and after the last day are no date. The
        // search can stop here because the month blocks do not overlap.
        if (inGrid.y() < m_cellHeight || cell < 0 || cell >= first.daysInMonth())
            return std::nullopt;
        return first.addDays(cell);
    }
    return std::nullopt;
}

// The month is not reported, since closing a weekday applies to the whole calendar.
std::optional<int> YearLayout::weekdayAt(QPoint point) const
{
    for (int month = 0; month < monthsShown; ++month) {
        for (int column = 0; column < 7; ++column) {
            if (weekdayRect(month, column).contains(point))
                return column;
        }
    }
    return std::nullopt;
}

// Working days get no fill of their own, yet their ink is chosen against the palette's Base, so
// the caller has to lay that ground first. The painter's font and pen are left changed.
void paintYear(QPainter &painter, const YearLayout &layout, const YearSheet &sheet, const QPalette &palette,
               const QRect &exposed)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const DayMarks marks(sheet.calendar, sheet.closedDayColor);

    if (exposed.intersects(layout.titleRect())) {
        painter.setFont(layout.titleFont());
        painter.setPen(text);
        painter.drawText(layout.titleRect(), Qt::AlignCenter, sheet.title);
    }

    painter.setFont(layout.font());
    const QColor headerGround = palette.color(QPalette::AlternateBase);
    const QList<Qt::DayOfWeek> closedWeekdays = sheet.calendar.closedWeekdays();
    for (int month = 0; month < monthsShown; ++month) {
        const QDate first = sheet.firstMonth.addMonths(month);
        // The caption and the count are the top and bottom of a month's block, so their union
        // covers the grid between them.
        if (!exposed.intersects(layout.monthCaptionRect(month).united(layout.monthCountRect(month))))
            continue;
        painter.setPen(text);
        painter.drawText(layout.monthCaptionRect(month), Qt::AlignCenter, monthCaption(first, month));
        for (int column = 0; column < 7; ++column) {
            const QRect rect = layout.weekdayRect(month, column);
            painter.fillRect(rect, headerGround);
            const bool closed = closedWeekdays.contains(Qt::DayOfWeek(column == 0 ? 7 : column));
            const QColor ink = WeekdayInk(column).value_or(text);
            if (closed) {
                fillClosed(painter, rect, palette, sheet);
                painter.setPen(ReadableDayInk(closedGround(palette, sheet.closedDayColor), ink));
            } else {
                painter.setPen(ReadableDayInk(headerGround, ink));
            }
            painter.drawText(rect, Qt::AlignCenter, weekdayLetter(column));
        }
        for (QDate date = first; date.month() == first.month(); date = date.addDays(1)) {
            const QRect rect = layout.dayRect(month, first, date);
            if (!exposed.intersects(rect))
                continue;
            QColor ground = base;
            if (!sheet.calendar.isBusinessDay(date)) {
                fillClosed(painter, rect, palette, sheet);
                ground = closedGround(palette, sheet.closedDayColor);
            }
            // The ends may come in either order, as a drag can run backwards; an invalid first end
            // means no selection.
            if (sheet.selectionFirst.isValid() && date >= std::min(sheet.selectionFirst, sheet.selectionLast)
                && date <= std::max(sheet.selectionFirst, sheet.selectionLast)) {
                QColor selection = palette.color(QPalette::Highlight);
                selection.setAlphaF(0.35);
                painter.fillRect(rect, selection);
                // Repeats in numbers what the translucent fill did on the device, so the ink suits
                // the colour actually seen; the share must equal the alpha above.
                ground = mixed(ground, palette.color(QPalette::Highlight), 0.35);
            }
            painter.setPen(dayInk(date, sheet, marks, ground, palette));
            painter.drawText(rect, Qt::AlignCenter, QString::number(date.day()));
            if (date == sheet.today) {
                painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
                // Inset by half the pen's width, so the frame stays inside its cell.
                painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
            }
            if (sheet.current && date == *sheet.current) {
                painter.setPen(QPen(text, 1, Qt::DotLine));
                // Sits just within today's frame, so both show when the current day is today.
                painter.drawRect(QRectF(rect).adjusted(2.5, 2.5, -2.5, -2.5));
            }
        }
        const int business = sheet.calendar.businessDaysBetween(first, first.addMonths(1));
        painter.setPen(text);
        painter.drawText(layout.monthCountRect(month), Qt::AlignCenter, QStringLiteral("営業日 %1日").arg(business));
    }

    if (!exposed.intersects(layout.summaryRect().united(layout.legendRect())))
        return;
    const QDate end = sheet.firstMonth.addMonths(monthsShown);
    const int business = sheet.calendar.businessDaysBetween(sheet.firstMonth, end);
    painter.setPen(text);
    painter.drawText(layout.summaryRect(), Qt::AlignCenter,
                     QStringLiteral("年間営業日 %1日　年間休日 %2日")
                         .arg(business)
                         .arg(sheet.firstMonth.daysTo(end) - business));

    // The legend: a closed day's ground, the red and the blue day, and today's frame.
    const QRect legend = layout.legendRect();
    const QFontMetrics metrics(layout.font());
    const int swatch = metrics.height();
    struct Entry
    {
        QString label;
        // 0 is a closed day's ground, 1 the red Sunday letter, 2 the blue Saturday letter, 3
        // today's frame.
        int kind;
    };
    QList<Entry> entries{{QStringLiteral("休業日"), 0}, {QStringLiteral("日曜・祝日"), 1}, {QStringLiteral("土曜日"), 2}};
    // A sheet without a valid today draws no such frame, so the legend leaves it out.
    if (sheet.today.isValid())
        entries.append({QStringLiteral("今日"), 3});
    // The row is measured first to centre it. The loop below must advance by the same steps: a
    // swatch of 12 and a label of 36 take 12 + 4 + 36 + 12 = 64.
    int width = 0;
    for (const Entry &entry : entries)
        width += swatch + swatch / 3 + metrics.horizontalAdvance(entry.label) + swatch;
    int x = legend.center().x() - width / 2;
    for (const Entry &entry : entries) {
        const QRect box(x, legend.center().y() - swatch / 2, swatch, swatch);
        if (entry.kind == 0) {
            fillClosed(painter, box, palette, sheet);
        } else if (entry.kind == 3) {
            painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
            painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
        } else {
            // Taken without a fallback, so WeekdayInk must give columns 0 and 6 a colour.
            painter.setPen(ReadableDayInk(base, *WeekdayInk(entry.kind == 1 ? 0 : 6)));
            painter.drawText(box, Qt::AlignCenter, entry.kind == 1 ? weekdayLetter(0) : weekdayLetter(6));
        }
        x += swatch + swatch / 3;
        painter.setPen(text);
        const int labelWidth = metrics.horizontalAdvance(entry.label);
        painter.drawText(QRect(x, legend.top(), labelWidth, legend.height()), Qt::AlignVCenter, entry.label);
        x += labelWidth + swatch;
    }
}

} // namespace kz
