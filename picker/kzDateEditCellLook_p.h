#pragma once

class QColor;
class QPainter;
class QPalette;
class QRect;

namespace kz {

// The look the pop-up's grids share for the cell of the value: a pale background, on which
// red, blue and black text keep a contrast of at least 3:1. Gives the background.
QColor PaintValueCell(QPainter &painter, const QRect &cell);
// The frame of the cell the keyboard is on, in the palette's highlight colour.
void PaintCurrentFrame(QPainter &painter, const QRect &cell, const QPalette &palette);

} // namespace kz
