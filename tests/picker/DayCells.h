#pragma once

// Where a day stands in a picker's day grid, and the hue its number is drawn in.
#include "kzContrast.h"

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QHelpEvent>
#include <QImage>
#include <QRect>
#include <QTest>
#include <QToolTip>
#include <QWidget>

// The cell of a day in a grid that starts its weeks on Sunday and shows the day's month, in
// the grid's coordinates.
inline QRect cellOf(const QWidget *grid, QDate date)
{
    const int w = (grid->width() - 6) / 7, h = (grid->height() - 6) / 7;
    const int index = QDate(date.year(), date.month(), 1).dayOfWeek() % 7 + date.day() - 1;
    return QRect(index % 7 * (w + 1), (index / 7 + 1) * (h + 1), w, h);
}

// The same rectangle in a grab of the grid, at the grab's device pixel ratio.
inline QRect inPicture(const QImage &picture, QRect rect)
{
    const qreal ratio = picture.devicePixelRatio();
    return QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
                 qRound(rect.height() * ratio));
}

// The hue of the ink a day's number is drawn in, from the grid's picture.
enum class Ink { Red, Green, Blue, Other };

inline Ink inkOf(const QImage &picture, QRect cell)
{
    const QColor ink = inkIn(picture, cell);
    if (ink.hsvSaturation() < 100)
        return Ink::Other;
    const int hue = ink.hsvHue();
    if (hue < 30 || hue > 330)
        return Ink::Red;
    if (hue > 90 && hue < 150)
        return Ink::Green;
    return hue > 190 && hue < 260 ? Ink::Blue : Ink::Other;
}

// The tool tip that hovering a day shows, empty for none.
inline QString toolTipOf(QWidget *grid, QDate date)
{
    const QPoint point = cellOf(grid, date).center();
    QHelpEvent help(QEvent::ToolTip, point, grid->mapToGlobal(point));
    QApplication::sendEvent(grid, &help);
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 200))
        return {};
    return QToolTip::text();
}

// The cell of a day as a screen reader has it.
inline QAccessibleInterface *accessibleCellOf(QWidget *grid, QDate date)
{
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
    const QRect cell = cellOf(grid, date);
    return table->cellAt(cell.y() / (cell.height() + 1) - 1, cell.x() / (cell.width() + 1));
}
