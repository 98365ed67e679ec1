#pragma once

#include <QDate>
#include <QString>

namespace kz {

// Where a cell of a grid (a day, a month, a year) stands in a period.
enum class SpanPart { Outside, Inside, Start, End, StartAndEnd };

// A period a pop-up's grid paints over its cells: a band from the start's cell to the end's,
// both ends marked; with no end, the start alone. The cells whose last day lies after
// lastChoosable (when valid) are disabled, as the ones outside the range.
struct GridSpan
{
    QDate start, end;
    QDate lastChoosable;

    // The part of the cell from first to last, both counted.
    SpanPart PartOf(QDate first, QDate last) const;
    bool Refuses(QDate last) const { return lastChoosable.isValid() && last > lastChoosable; }
};

// What a screen reader hears of the part besides the cell's name: "開始日", "終了日",
// "期間内", or nothing outside.
QString SpanDescription(SpanPart part);

} // namespace kz
