#include "kzDateEditCellLook_p.h"

#include <kzDateEdit/platform/kzColor.h>

#include <QPainter>
#include <QPalette>

namespace kz {

namespace {

// Red 217, green 237, blue 255.
constexpr TColor valueCellBackground = 0xFFEDD9;

} // namespace

QColor PaintValueCell(QPainter &painter, const QRect &cell)
{
    const QColor background = ToQColor(valueCellBackground);
    painter.fillRect(cell, background);
    return background;
}

void PaintCurrentFrame(QPainter &painter, const QRect &cell, const QPalette &palette)
{
    painter.setPen(palette.color(QPalette::Highlight));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
}

} // namespace kz
