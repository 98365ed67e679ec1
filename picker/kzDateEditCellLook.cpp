/*
 * Paints the backgrounds and frames of grid cells. A background painter fills the whole cell and
 * returns the colour it used, which the caller hands on to the span and today frames so that they
 * can pick a colour that shows on it. The background therefore comes first: filled later, it would
 * also cover the frames.
 */
#include "kzDateEditCellLook_p.h"

#include <kzDateEdit/platform/kzColor.h>

#include <QPainter>
#include <QPalette>

namespace kz {

namespace {

// Red 217, green 237, blue 255.
constexpr TColor valueCellBackground = 0xFFEDD9;
// How much of the highlight colour the band takes over the base.
constexpr qreal bandStrength = 0.35;
// The keyboard's frame stands out from a background by this contrast at least.
constexpr double frameContrast = 3;

void frame(QPainter &painter, const QRect &cell, const QColor &colour, int inset)
{
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect reach one pixel past the rectangle's width and height, hence
    // the extra -1: a 20-pixel cell at inset 0 is outlined on pixels 0 and 19.
    painter.drawRect(cell.adjusted(inset, inset, -1 - inset, -1 - inset));
}

} // namespace

QColor PaintValueCell(QPainter &painter, const QRect &cell)
{
    const QColor background = ToQColor(valueCellBackground);
    painter.fillRect(cell, background);
    return background;
}

void PaintCurrentFrame(QPainter &painter, const QRect &cell, const QPalette &palette)
{
    frame(painter, cell, palette.color(QPalette::Highlight), 0);
}

QColor PaintSpanCell(QPainter &painter, const QRect &cell, const QPalette &palette, SpanPart part)
{
    const QColor base = palette.color(QPalette::Base), highlight = palette.color(QPalette::Highlight);
    QColor background = base;
    if (part == SpanPart::Inside) {
        // Works per channel: base 1.0 and highlight 0.2 give 1.0 - 0.8 * 0.35 = 0.72.
        const auto mix = [](qreal under, qreal over) { return under + (over - under) * bandStrength; };
        background = QColor::fromRgbF(mix(base.redF(), highlight.redF()), mix(base.greenF(), highlight.greenF()),
                                      mix(base.blueF(), highlight.blueF()));
    } else if (part != SpanPart::Outside) {
        background = highlight;
    }
    painter.fillRect(cell, background);
    return background;
}

void PaintSpanCurrentFrame(QPainter &painter, const QRect &cell, const QPalette &palette, const QColor &background)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const bool standsOut = ContrastRatio(highlight, background) >= frameContrast;
    frame(painter, cell, standsOut ? highlight : ReadableTextColor(background, palette.color(QPalette::Text)), 0);
}

void PaintTodayFrame(QPainter &painter, const QRect &cell, const QPalette &palette, const QColor &background)
{
    // Inset 2 leaves a one-pixel gap to the keyboard's frame at inset 0, so both show on one cell.
    frame(painter, cell, ReadableTextColor(background, palette.color(QPalette::Text)), 2);
}

} // namespace kz
