#pragma once

#include <kzDateEdit/platform/kzColor.h>

class QPainter;
class QRect;
class QString;

namespace kz {

// The captions' light grey.
inline constexpr TColor captionColor = 0xE4E4E4;

// A caption as a date edit shows it: its text centred in a flat frame on its background.
void paintCaption(QPainter &Painter, const QRect &Rect, const QString &Text, TColor Color);

} // namespace kz
