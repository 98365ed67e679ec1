/*
 * Paints the icons at run time on a transparent 32 by 32 pixmap, so a QGuiApplication must exist
 * before one is asked for. Each icon function passes Draw a captureless lambda, which places
 * fields and calendar pages by fixed pixel rectangles. A one-pixel pen outlines a QRect one pixel
 * beyond its right() and bottom(), so a rectangle's left plus width may reach 31 at most.
 */
#include "kzDesignerIcons.h"

#include <QPainter>
#include <QPixmap>

namespace kz {

namespace {

constexpr int IconSize = 32;

const QColor Outline(64, 64, 64);
const QColor FieldColor(255, 255, 255);
const QColor FocusedColor(0, 255, 255);
const QColor HeaderColor(208, 48, 40);
const QColor DayLine(176, 176, 176);

// An entry field with two digits in it; the first field of a control has the focus colour.
void DrawField(QPainter &Painter, const QRect &Rect, bool Focused)
{
    Painter.setPen(Outline);
    Painter.setBrush(Focused ? FocusedColor : FieldColor);
    Painter.drawRect(Rect);
    const int digitTop = Rect.top() + 3, digitBottom = Rect.bottom() - 3;
    // Strokes stand at right - 3 and right - 6; the left bound drops the second in narrow fields:
    // for left 24, width 7, x = 27 is drawn and 24 is not.
    for (int x = Rect.right() - 3; x > Rect.right() - 8 && x > Rect.left() + 1; x -= 3)
        Painter.drawLine(x, digitTop, x, digitBottom);
}

// A calendar page: a red header and a grid of days.
void DrawCalendar(QPainter &Painter, const QRect &Rect)
{
    Painter.setPen(Outline);
    Painter.setBrush(FieldColor);
    Painter.drawRect(Rect);
    Painter.fillRect(Rect.left() + 1, Rect.top() + 1, Rect.width() - 1, 3, HeaderColor);
    Painter.setPen(DayLine);
    for (int x = Rect.left() + 3; x < Rect.right(); x += 3)
        Painter.drawLine(x, Rect.top() + 5, x, Rect.bottom() - 1);
    for (int y = Rect.top() + 7; y < Rect.bottom(); y += 3)
        Painter.drawLine(Rect.left() + 1, y, Rect.right() - 1, y);
}

QIcon Draw(void (*Picture)(QPainter &))
{
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Picture(painter);
    // The painter has to let go of the pixmap before QIcon copies it.
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QIcon DateEditIcon()
{
    return Draw([](QPainter &painter) {
        DrawField(painter, QRect(0, 9, 12, 13), true);
        DrawField(painter, QRect(14, 9, 8, 13), false);
        DrawField(painter, QRect(24, 9, 7, 13), false);
    });
}

QIcon PickerIcon()
{
    return Draw([](QPainter &painter) {
        DrawField(painter, QRect(0, 9, 10, 13), true);
        DrawField(painter, QRect(12, 9, 7, 13), false);
        DrawCalendar(painter, QRect(21, 9, 10, 13));
    });
}

QIcon PeriodPickerIcon()
{
    return Draw([](QPainter &painter) {
        DrawField(painter, QRect(0, 9, 9, 13), true);
        // Uses the outline pen that DrawField has just left set, so it must follow that call.
        painter.drawLine(11, 15, 13, 15);
        DrawField(painter, QRect(15, 9, 7, 13), false);
        DrawCalendar(painter, QRect(24, 9, 7, 13));
    });
}

QIcon CompanyCalendarIcon()
{
    return Draw([](QPainter &painter) {
        // Columns start at x 0, 11 and 22, rows at y 4 and 17; the last page's outline ends at 31,
        // 28.
        for (int month = 0; month < 6; ++month)
            DrawCalendar(painter, QRect(month % 3 * 11, 4 + month / 3 * 13, 9, 11));
    });
}

} // namespace kz
