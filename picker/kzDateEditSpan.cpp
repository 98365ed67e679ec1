/*
 * Compares a cell's first and last day with a period's ends, whatever the cell's length, and words
 * the result.
 */
#include "kzDateEditSpan_p.h"

namespace kz {

SpanPart GridSpan::PartOf(QDate first, QDate last) const
{
    if (!start.isValid())
        return SpanPart::Outside;
    const QDate finish = end.isValid() ? end : start;
    const bool holdsStart = start >= first && start <= last;
    const bool holdsEnd = end.isValid() && finish >= first && finish <= last;
    if (holdsStart)
        return holdsEnd ? SpanPart::StartAndEnd : SpanPart::Start;
    if (holdsEnd)
        return SpanPart::End;
    // Neither end lies in the cell here: for 10 March to 5 May, April is Inside. Without an end,
    // finish equals start and this cannot hold.
    return first > start && last < finish ? SpanPart::Inside : SpanPart::Outside;
}

QString SpanDescription(SpanPart part)
{
    switch (part) {
    case SpanPart::Start:
        return QStringLiteral("開始日");
    case SpanPart::End:
        return QStringLiteral("終了日");
    case SpanPart::StartAndEnd:
        return QStringLiteral("開始日\n終了日");
    case SpanPart::Inside:
        return QStringLiteral("期間内");
    case SpanPart::Outside:
        break;
    }
    return {};
}

} // namespace kz
