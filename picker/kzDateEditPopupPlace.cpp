/*
 * Computes a pop-up's top-left corner: the control's corner picks the screen, whose available area
 * then decides between below and above and limits the left edge.
 */
#include "kzDateEditPopupPlace_p.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace kz {

namespace {

// The screen whose area is nearest to a point.
QScreen *screenNearest(const QPoint &point)
{
    if (QScreen *screen = QGuiApplication::screenAt(point))
        return screen;
    QScreen *nearest = QGuiApplication::primaryScreen();
    qint64 best = -1;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        // Zero within the screen's horizontal span, else the pixels to the nearer edge: x = -30
        // against 0 to 1919 gives 30.
        const qint64 dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
        const qint64 dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
        if (best < 0 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    return nearest;
}

} // namespace

QPoint PopupPlace(const QRect &control, const QSize &popup)
{
    const QPoint corner = control.topLeft();
    const QRect area = screenNearest(corner)->availableGeometry();
    const int areaBottom = area.y() + area.height(); // edges as exclusive coordinates
    const int areaRight = area.x() + area.width();
    const int below = corner.y() + control.height();
    // With the area ending at 1080, a control at y 1000, 24 high, and a pop-up 232 high, 1256
    // passes 1080, so top is 768.
    const int top = below + popup.height() <= areaBottom ? below : corner.y() - popup.height();
    int left = corner.x();
    if (corner.x() < area.x())
        left = area.x();
    else if (corner.x() + popup.width() > areaRight)
        left = areaRight - popup.width();
    return {left, top};
}

} // namespace kz
