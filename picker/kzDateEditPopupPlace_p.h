#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kz {

// Where a pop-up of a size stands for a control at a rectangle of the screen: below it when
// it fits on the control's screen, else with its bottom edge on the control's top edge; its
// left edge on the control's, moved in to keep it on the screen.
QPoint PopupPlace(const QRect &control, const QSize &popup);

} // namespace kz
