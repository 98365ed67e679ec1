#pragma once

#include "kzDateEditSpan_p.h"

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

// The look of a period over a grid's cells: inside it the highlight colour at reduced
// strength over the base, at its ends the full highlight colour, elsewhere the base. Gives
// the background.
QColor PaintSpanCell(QPainter &painter, const QRect &cell, const QPalette &palette, SpanPart part);
// The keyboard's frame on a cell of a period: in the highlight colour, or where that does not
// stand out from the cell's background (an end), in a text colour that does.
void PaintSpanCurrentFrame(QPainter &painter, const QRect &cell, const QPalette &palette, const QColor &background);
// Today's frame, inside the keyboard's, in a text colour readable on the cell's background.
void PaintTodayFrame(QPainter &painter, const QRect &cell, const QPalette &palette, const QColor &background);

} // namespace kz
